/*
 * Sets up the plug-in object in the host. The constructor declares and acquires the host suites,
 * hands the basic suite and the plug-in reference to the dialog layer, finds resources, loads the
 * localisation and then creates the two register-mark tools and the menus. Any failing step
 * records its error and skips the rest. The palette and the notifiers are created later, in
 * ApplicationStarted, and the palette pointer is dropped in ApplicationShutdown. A file-level
 * pointer gives GetInstance the one object from resource loading until its destruction.
 */
#include "linetypes/CutPlugin.h"

#include <string_view>

#include "AIPreference.h"
#include "AITool.h"
#include "SPMessages.h"
#include "dialogs/ResourcePictures.h"
#include "dialogs/TQADM_AppContext.h"
#include "dialogs/TQADM_TeardownHooks.h"
#include "linetypes/CutLayerDialog.h"
#include "linetypes/FyrnelLayerMenu.h"
#include "linetypes/FyrnelLegalNoticesMenu.h"
#include "linetypes/FyrnelPreferencesMenu.h"
#include "linetypes/LineTypeNotifiers.h"
#include "localisation/LocalizationClient.h"
#include "qtmanager/QtManager.h"
#include "regmarks/CutTool.h"
#include "regmarks/FyrnelMenu.h"
#include "wrapper/HXW_AIMenu.h"
#include "wrapper/HXW_HostVersion.h"
#include "wrapper/HXW_Suites.h"

namespace {

// This is set only once the constructor has got past resource loading, and only that same object's
// destructor clears it.
CutPlugin* sCutPlugin = nullptr;

// The suites the plug-in uses, in the order it declares them.
const char* const kUsedSuites[] = {
    "AI Art Suite", "AI Menu Suite", "AI Layer Suite", "AI Path Suite", "AI Path Style Suite", "AI Runtime Suite",
    "AI User Suite", "SP Basic Suite", "SP Suites Suite", "AI Custom Color Suite", "AI Tag Suite",
    "AI Real Math Suite", "AI Real Bezier Suite", "AI Transform Art Suite", "AI Preference Suite",
    "AI Notifier Suite", "AI Tool Suite", "AI Art Set Suite", "AI Matching Art Suite", "AI MdMemory Suite",
    "AI Cloud Document Suite", "AI Cursor Snap Suite", "AI Document View Suite", "AI Document Suite",
    "AI Document List Suite", "AI Annotator Suite", "AI Swatch List Suite", "AI Swatch Libraries Suite",
    "AI Swatch Group Suite", "AI Folders Suite", "AI Color Conversion Suite", "AI Text Frame Suite",
    "AI Font Suite", "AI Plugin Group Suite", "AI Dictionary Suite", "AI UID Suite", "AI UIDREF Suite",
    "AI UID Utils Suite", "AI Expand Suite", "AI Placed Suite", "ATE DocumentTextResources Suite",
    "ATE Font Suite", "ATE Story Suite", "ATE CharFeatures Suite", "ATE ParaFeatures Suite",
    "ATE TextFrame Suite", "ATE TextFramesIterator Suite", "ATE TextRange Suite", "ATE TextRanges Suite",
    "ATE TextRangesIterator Suite", "ATE TextLine Suite", "ATE TextLinesIterator Suite",
    "ATE TextRunsIterator Suite", "ATE Paragraph Suite", "ATE ParagraphsIterator Suite", "AIATE Paint Suite",
    "AI Paint Style Suite", "ATE ApplicationPaint Suite", "ATE ArrayApplicationPaintRef Suite",
    "AI Action Manager Suite",
};

// These suites are declared after the annotator drawer suite, whose version depends on the host.
const char* const kUsedSuitesAfterAnnotatorDrawer[] = {
    "AI Shape Construction Suite", "SP Access Suite", "AI Context Suite", "AI Hit Test Suite", "AI Artboard Suite",
};

}  // namespace

const char* PluginName() { return "fyrnel"; }

HXW_AIPlugin* NewCutPlugin(SPMessageData* message) { return new CutPlugin(message); }

CutPlugin* CutPlugin::GetInstance() { return sCutPlugin; }

CutPlugin::CutPlugin(SPMessageData* message) : HXW_AIPlugin(message) {
    // An error already set by the base constructor stops set-up before any suite is declared.
    if (GetStartupError()) return;

    DeclareSuites();
    if (ASErr error = AcquireSuites()) {
        SetStartupError(error);
        return;
    }
    // The Qt manager and the dialog layer get the basic suite, the plug-in reference and the
    // resource reader before any palette or dialog is built.
    TQADMQtManager::QtManager::SetSPBasicSuite(sSPBasic);
    qTQADM::SetPluginRef(GetPluginRef());
    qTQADM::SetResourceReader(qTQADM::ReadPluginImageResource);
    SetDialogTeardownHooks(qTQADM::DialogTeardownHooks());
    if (ASErr error = InitResourcesPath()) {
        SetStartupError(error);
        return;
    }
    LoadLocalization("fyrnel");
    // This is set before the tools and menus are created, so GetInstance already returns this
    // object while they are built.
    sCutPlugin = this;
    CreateTools();
    CreateMenus();
    // Reaching this line means every step succeeded, so any earlier error is cleared.
    SetStartupError(0);
}

CutPlugin::~CutPlugin() {
    // The pointer is cleared only when it names this object. A plug-in whose set-up stopped before
    // the assignment leaves the pointer alone.
    if (sCutPlugin == this) sCutPlugin = nullptr;
    // The Qt manager keeps no suite of a host the plug-in has left.
    TQADMQtManager::QtManager::SetSPBasicSuite(nullptr);
}

void CutPlugin::DeclareSuites() {
    UsePanelSuites();
    // On hosts older than version 25 the cloud document suite is not declared; every other listed
    // suite is.
    const bool hasCloudDocuments = HXW_HostVersion() >= 25;
    for (const char* name : kUsedSuites) {
        if (!hasCloudDocuments && std::string_view(name) == "AI Cloud Document Suite") continue;
        UseSuite(name);
    }
    // Hosts of version 26 and later are asked for version 1008 of the drawer suite, older ones for
    // 1007.
    UseSuiteVersion("AI Annotator Drawer Suite", HXW_HostVersion() >= 26 ? 1008 : 1007);
    for (const char* name : kUsedSuitesAfterAnnotatorDrawer) UseSuite(name);
}

// Only indices 0 and 1 reach the array, so -1 or 2 gives null. A slot whose tool was never created
// also gives null.
CutTool* CutPlugin::GetTool(int32_t index) const { return index == 0 || index == 1 ? fTools[index] : nullptr; }

CutTool* CutPlugin::GetToolAt(const int32_t* index) const { return index ? GetTool(*index) : nullptr; }

void CutPlugin::ResetToolPaint() {
    // Empty slots are skipped, so this can run before the tools exist.
    for (CutTool* tool : fTools) {
        if (tool) tool->ResetDefaultPaint();
    }
}

void CutPlugin::CreateTools() {
    // The document position the tools report while the cursor is tracked.
    static const int32_t kInfoVars[] = {15, 16, -1};
    static const char* const kRoundTool = "kelvo Register Round Mark Tool";
    static const char* const kCrossTool = "kelvo Register Cross Mark Tool";

    AIAddToolData data;
    fTools[0] = new CutTool(this, kRoundTool, 16201, &data, 0);
    AddTool(fTools[0]);
    // The info variables are set only when the tool suite is present and the tool has a handle.
    if (sAITool && fTools[0]->GetHandle()) sAITool->SetToolInfoVars(fTools[0]->GetHandle(), kInfoVars);

    // The cross tool shares the round tool's group and toolset.
    data = AIAddToolData();
    AIToolHandle round = nullptr;
    int16_t number = kNoTool;
    // The round tool is looked up by name and its number is used for both group and toolset. If
    // any lookup fails, the cross tool is added with the reset data, outside the round tool's
    // group.
    if (sAITool && sAITool->GetToolHandleFromName(kRoundTool, &round) == 0 && round &&
        sAITool->GetToolNumberFromHandle(round, &number) == 0) {
        data.sameGroupAs = number;
        data.sameToolsetAs = number;
    }
    fTools[1] = new CutTool(this, kCrossTool, 16203, &data, 1);
    AddTool(fTools[1]);
    if (sAITool && fTools[1]->GetHandle()) sAITool->SetToolInfoVars(fTools[1]->GetHandle(), kInfoVars);
}

void CutPlugin::CreateMenus() {
    // Group names are the host's keys, trailing blanks included.
    const char* const submenu = HXW_HostVersion() >= 26 ? "fyrnel" : "fyrnel ";
    HXW_AddMenuGroupSimple(GetPluginRef(), "Morvane", "Tool Palettes", 1);
    HXW_AddMenuGroup(GetPluginRef(), submenu, "Morvane", &fSubmenuItem, 0, nullptr);
    // This group name carries a trailing blank and is the parent under which the preferences menu
    // is added.
    HXW_AddMenuGroupSimple(GetPluginRef(), "Morvane ", "Preferences", 1);
    fLayerMenu = new FyrnelLayerMenu(this, submenu);
    AddMenu(fLayerMenu);
    fRegmarkMenu = new FyrnelMenu(this, submenu);
    AddMenu(fRegmarkMenu);
    fPreferencesMenu = new FyrnelPreferencesMenu(this, "Morvane ");
    AddMenu(fPreferencesMenu);
    AddHelpMenu("MorvaneHelpCustom");
    // The legal notices item goes under the help group that the previous line adds.
    fLegalNoticesMenu = new FyrnelLegalNoticesMenu(this, "MorvaneHelpCustom");
    AddMenu(fLegalNoticesMenu);
}

void CutPlugin::SelectSavedTool(void* argument) {
    auto* plugin = static_cast<CutPlugin*>(argument);
    if (!plugin || !sAITool) return;
    void* token = nullptr;
    // A failed acquire leaves no token, so nothing is released afterwards.
    if (sAITool->AcquireToolSelectionToken(&token) != 0) token = nullptr;
    // Only the index of one of the two tools selects anything.
    CutTool* tool = plugin->GetTool(ReadSelectedTool());
    // A tool is selected only when it has a handle.
    if (tool && tool->GetHandle()) sAITool->SetSelectedTool(tool->GetHandle());
    if (token) sAITool->ReleaseToolSelectionToken(token);
}

ASErr CutPlugin::ApplicationStarted() {
    // The palette and the notifiers are made only once the application has started, so
    // GetLayerDialog returns null before this point.
    fLayerDialog = new CutLayerDialog();
    AddDialog(fLayerDialog);
    fDocumentChangedNotifier = new DocumentChangedNotifier(this);
    AddNotifier(fDocumentChangedNotifier);
    fSelectedLineTypesNotifier = new SelectedLineTypesUpdateNotifier(this);
    AddNotifier(fSelectedLineTypesNotifier);
    fColorSchemeNotifier = new UIColorSchemeNotifier(this);
    AddNotifier(fColorSchemeNotifier);
    // The round tool is the host's first choice anyway.
    if (ReadSelectedTool() > 0) AddStartupAction(SelectSavedTool, this);
    return 0;
}

ASErr CutPlugin::ApplicationShutdown() {
    // The dialog list deletes the palette next; nothing may reach it after this.
    fLayerDialog = nullptr;
    return 0;
}
