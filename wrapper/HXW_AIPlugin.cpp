/*
 * The constructor fetches the access handle, marks the base suites, names the plug-in and builds
 * the four registries and the lifecycle notifiers, all while one suite scope is open. Dispatch
 * then opens a scope for each host message and offers the message to the menu, notifier, timer and
 * tool registries in turn. Dialogs listed through AddDialog are committed on save-user-data, and
 * are committed and deleted in TearDownDialogs, which also disposes of the cursor manager.
 * Start-up actions wait in a queue with a notifier of their own. The registries are deleted on the
 * interface shut-down message, or else in the destructor.
 */
#include "wrapper/HXW_AIPlugin.h"

#include <QWidget>
#include <cstring>

#include "AIFolders.h"
#include "AIMenu.h"
#include "AINotifier.h"
#include "AIRuntime.h"
#include "AIUser.h"
#include "SPAccess.h"
#include "SPBasic.h"
#include "SPErrors.h"
#include "SPMessages.h"
#include "SPPlugins.h"
#include "localisation/Locale.h"
#include "localisation/LocalizationClient.h"
#include "wrapper/HXW_AIMenu.h"
#include "wrapper/HXW_AIMenuHandler.h"
#include "wrapper/HXW_Paths.h"
#include "wrapper/HXW_AINotifierHandler.h"
#include "wrapper/HXW_AISuiteManager.h"
#include "wrapper/HXW_AITimerHandler.h"
#include "wrapper/HXW_Environment.h"
#include "wrapper/HXW_AIToolHandler.h"
#include "wrapper/HXW_ErrorCodes.h"
#include "wrapper/HXW_HostVersion.h"
#include "wrapper/HXW_LifecycleNotifiers.h"
#include "wrapper/HXW_Suites.h"

namespace {

// The access handle comes from the SP Access Suite, acquired and released at once through the
// message's own basic suite.
SPAccessRef FetchAccess(SPMessageData* message) {
    SPAccessRef access = nullptr;
    const void* suite = nullptr;
    if (message->basic->AcquireSuite(kSPAccessSuite, kSPAccessSuiteVersion, &suite) == 0 && suite) {
        // If no access handle comes back, access stays null, and the constructor treats that as a
        // failed start-up.
        static_cast<const SPAccessSuite*>(suite)->GetPluginAccess(message->self, &access);
        message->basic->ReleaseSuite(kSPAccessSuite, kSPAccessSuiteVersion);
    }
    sSPAccess = nullptr;
    return access;
}

}  // namespace

HXW_AIPlugin::HXW_AIPlugin(SPMessageData* message) {
    fSuiteManager = HXW_AISuiteManager::GetInstance();
    fPluginRef = message->self;

    fAccess = FetchAccess(message);
    if (!fAccess) {
        // Without an access handle there are no registries; the start-up must fail, not go on.
        fStartupError = kErrNoAccess;
        return;
    }

    // The manager is shared, so Reset first clears every suite pointer and mark left by an earlier
    // plug-in object; only the suites marked from here on are acquired.
    fSuiteManager->Reset();
    fSuiteManager->SetBasic(message->basic);
    // Any version (-1) of each base suite is marked. The notifier suite must be among them,
    // because the lifecycle notifiers below register through it.
    for (const char* name : {kAINotifierSuite, "AI Folders Suite", "AI File Path Suite", "AI Unicode String Suite",
                             "SP Blocks Suite", "AI Command Manager Suite", kSPPluginsSuite}) {
        fSuiteManager->MarkSuite(name, -1);
    }

    // The marks above were made with the nesting count at zero, so nothing has been acquired yet.
    // This scope acquires the marked suites for the rest of the constructor, where the notifier
    // constructors use them.
    const HXW_SuiteScope suites(fSuiteManager);
    // The name is set only when no marked suite failed to be acquired.
    if (suites.Result() == 0 && sSPPlugins) sSPPlugins->SetPluginName(fPluginRef, PluginName());

    fMenuHandler = new HXW_AIMenuHandler();
    fNotifierHandler = new HXW_AINotifierHandler();
    fTimerHandler = new HXW_AITimerHandler();
    fToolHandler = new HXW_AIToolHandler();
    fStarted = false;

    // Each notifier is created and then handed to the notifier registry, which deletes it when the
    // registry is deleted.
    fStartupNotifier = new AppStartupNotifier(this);
    AddNotifier(fStartupNotifier);
    fShutdownNotifier = new AppShutdownNotifier(this);
    AddNotifier(fShutdownNotifier);
    // Only host 25 and later get the save-user-data notifier.
    if (HXW_HostVersion() >= 25) {
        fSaveUserDataNotifier = new SaveUserDataNotifier(this);
        AddNotifier(fSaveUserDataNotifier);
    }
}

HXW_AIPlugin::~HXW_AIPlugin() {
    // After a normal shut-down the registries are gone already; after a failed start-up they are
    // deleted here so that nothing is left registered.
    DeleteRegistries();
    Locale_Shutdown();
    // Suites asked for outside the table belong to this host session.
    ForgetUserInteractionSuite();
    HXW_ForgetDocumentScaleSuite();
}

ASErr HXW_AIPlugin::ApplicationStarted() { return 0; }
ASErr HXW_AIPlugin::ApplicationShutdown() { return 0; }

void HXW_AIPlugin::SaveUserData() {
    // Null entries are skipped, and without a commit hook nothing is committed.
    for (QWidget* dialog : fDialogs) {
        if (dialog && fDialogHooks.commitItems) fDialogHooks.commitItems(dialog);
    }
}

namespace {

// Fills folder with the host folder of the given kind. A null folder gives kErrParameter and a
// missing folders suite gives kSPSuiteNotFoundError; otherwise the host's own result is returned.
ASErr FindHostFolder(int32_t kind, ai::FilePath* folder) {
    if (!folder) return kErrParameter;
    if (!sAIFolders) return kSPSuiteNotFoundError;
    return sAIFolders->FindFolder(kind, false, folder);
}

// Any error from the lookup is returned before the buffer is written.
ASErr FindHostFolderPath(int32_t kind, char* buffer, int32_t size) {
    ai::FilePath folder;
    if (ASErr error = FindHostFolder(kind, &folder)) return error;
    return HXW_FilePathToPOSIX(folder, buffer, size);
}

}  // namespace

// The plain variants use the preferences folder kind and the 24 variants use the user-support
// kind.
ASErr HXW_AIPlugin::GetFolderPath(char* buffer, int32_t size) {
    return FindHostFolderPath(kAIPreferencesFolderType, buffer, size);
}
ASErr HXW_AIPlugin::GetFolderFilePath(ai::FilePath* filePath) {
    return FindHostFolder(kAIPreferencesFolderType, filePath);
}
ASErr HXW_AIPlugin::GetFolderPath24(char* buffer, int32_t size) {
    return FindHostFolderPath(kAIUserSupportFolderType, buffer, size);
}
ASErr HXW_AIPlugin::GetFolderFilePath24(ai::FilePath* filePath) {
    return FindHostFolder(kAIUserSupportFolderType, filePath);
}

ASErr HXW_AIPlugin::AddHelpMenu(const char* itemGroupName) {
    static const char kHelpGroup[] = "Morvane  ";
    // The result of adding the group is not checked, so AddHelpMenu always answers 0.
    HXW_AddMenuGroupSimple(fPluginRef, kHelpGroup, kHelpMenuGroup, 1);
    // Only this exact name adds the custom group, nested inside the help group; any other name, or
    // null, adds nothing more.
    if (itemGroupName && std::strcmp(itemGroupName, "MorvaneHelpCustom") == 0) {
        HXW_AddPlainMenuGroup("MorvaneHelpCustom", 1, kHelpGroup, nullptr);
    }
    return 0;
}

// Marks any version of the suite; inside an open suite scope the suite is acquired at once.
ASErr HXW_AIPlugin::UseSuite(const char* name) { return fSuiteManager->MarkSuite(name, -1); }

ASErr HXW_AIPlugin::UseSuiteVersion(const char* name, int32_t version) {
    return fSuiteManager->MarkSuite(name, version);
}

ASErr HXW_AIPlugin::UsePanelSuites() {
    ASErr result = 0;
    for (const char* name : {"AI Panel Suite", "AI Panel Flyout Menu Suite", "AI User Interface Theme Suite",
                             "AI Context Suite", "AI User Suite", "AI Modal Parent Suite", "AI Data Filter Suite"}) {
        // Each mark overwrites result, so the answer is that of the last suite marked, or of the
        // runtime suite on host 25.
        result = UseSuite(name);
    }
    if (HXW_HostVersion() == 25) result = UseSuite(kAIRuntimeSuite);
    return result;
}

ASErr HXW_AIPlugin::AcquireSuites() { return fSuiteManager->AcquireAll(); }

// Once the registries are gone, after shut-down or a failed start-up, these calls answer an error
// code instead.
ASErr HXW_AIPlugin::AddMenu(HXW_AIMenu* menu) { return fMenuHandler ? fMenuHandler->Add(menu) : kErrParameter; }
ASErr HXW_AIPlugin::RemoveMenu(HXW_AIMenu* menu) {
    return fMenuHandler ? fMenuHandler->Remove(menu) : kErrRemoveMenu;
}
ASErr HXW_AIPlugin::AddNotifier(HXW_AINotifier* notifier) {
    return fNotifierHandler ? fNotifierHandler->Add(notifier) : kErrParameter;
}
ASErr HXW_AIPlugin::RemoveNotifier(HXW_AINotifier* notifier) {
    return fNotifierHandler ? fNotifierHandler->Remove(notifier) : kErrRemoveNotifier;
}
ASErr HXW_AIPlugin::AddTool(HXW_AITool* tool) { return fToolHandler ? fToolHandler->Add(tool) : kErrAddTool; }
ASErr HXW_AIPlugin::RemoveTool(HXW_AITool* tool) {
    return fToolHandler ? fToolHandler->Remove(tool) : kErrRemoveTool;
}

ASErr HXW_AIPlugin::AddDialog(QWidget* dialog) {
    fDialogs.push_back(dialog);
    return 0;
}

void HXW_AIPlugin::AddStartupAction(StartupAction action, void* argument) {
    // The first queued action registers one start-up-action notifier, and later actions share it.
    if (fStartupActions.empty()) AddNotifier(new HXW_StartupActionNotifier(this));
    fStartupActions.emplace_back(action, argument);
}

void HXW_AIPlugin::RunStartupActions() {
    // An action may queue another: read the list afresh on every step.
    for (size_t i = 0; i < fStartupActions.size(); ++i) {
        // The pair is copied out of the vector because a queued action may grow the vector and
        // move its storage.
        auto [action, argument] = fStartupActions[i];
        action(argument);
    }
    // The queue is cleared only after every action has run once, including the actions queued
    // during the run.
    fStartupActions.clear();
}

void HXW_AIPlugin::TearDownDialogs() {
    if (!fDialogs.empty()) {
        // The count is raised once before the first deletion and lowered once after the last.
        if (fDialogHooks.increaseDialogCount) fDialogHooks.increaseDialogCount();
        for (QWidget*& dialog : fDialogs) {
            if (!dialog) continue;
            bool commit = false;
            // Host 24 always commits. Host 25 commits unless the runtime suite asks to skip
            // commits at shut-down, and also commits when that suite is missing. Any other host
            // only deletes the dialogs.
            if (HXW_HostVersion() == 24) {
                commit = true;
            } else if (HXW_HostVersion() == 25) {
                commit = !sAIRuntime || sAIRuntime->GetSkipDialogCommitAtShutdown() == 0;
            }
            if (commit && fDialogHooks.commitItems) fDialogHooks.commitItems(dialog);
            // The slot is nulled before the delete, so code reached from the dialog's destructor
            // finds no stale entry.
            QWidget* doomed = dialog;
            dialog = nullptr;
            delete doomed;
        }
        if (fDialogHooks.decreaseDialogCount) fDialogHooks.decreaseDialogCount();
        fDialogs.clear();
    }
    // The handle is nulled so that a later SetCursor makes a new cursor manager.
    if (fCursorHandle) {
        if (sAIUser) sAIUser->DisposeCursorResourceMgr(fCursorHandle);
        fCursorHandle = nullptr;
    }
}

ASErr HXW_AIPlugin::InitResourcesPath() {
    // The bundle's path must fit 256 bytes with "Contents/Resources" appended; a path that does
    // not fit is refused rather than cut.
    char path[256];
    if (ASErr error = HXW_GetPluginPath(fPluginRef, path, sizeof(path))) return error;
    const size_t length = std::strlen(path);
    const bool needsSlash = length > 0 && path[length - 1] != '/';
    static const char kResources[] = "Contents/Resources";
    // Example: "/p/X" is 4 bytes and needs a slash, so 4 + 1 + 19 (the suffix with its terminator)
    // = 24 bytes, which fits in 256 and gives "/p/X/Contents/Resources".
    if (length + (needsSlash ? 1 : 0) + sizeof(kResources) > sizeof(path)) return kErrBufferTooSmall;
    size_t end = length;
    if (needsSlash) path[end++] = '/';
    std::memcpy(path + end, kResources, sizeof(kResources));

    // The path is at most 256 bytes, so it fits the 2048-byte field.
    std::memcpy(fResourcesPath, path, std::strlen(path) + 1);
    // The locale environment points at the bundle's catalogues before anything is translated.
    return InitLocalization(fResourcesPath);
}

ASErr HXW_AIPlugin::SetCursor(int32_t resourceId) {
    // Inside an open suite scope, marking acquires the user suite at once; if it is still missing,
    // the call fails with kErrParameter.
    if (!sAIUser) UseSuite(kAIUserSuite);
    if (!sAIUser) return kErrParameter;
    // The cursor manager is created on first use and reused until TearDownDialogs disposes of it.
    if (!fCursorHandle) sAIUser->CreateCursorResourceMgr(fPluginRef, &fCursorHandle);
    return sAIUser->SetCursor(resourceId, fCursorHandle);
}

// Each pointer is nulled after its delete, so a second call, such as the destructor's after
// shut-down, deletes nothing twice.
void HXW_AIPlugin::DeleteRegistries() {
    delete fMenuHandler;
    fMenuHandler = nullptr;
    delete fNotifierHandler;
    fNotifierHandler = nullptr;
    delete fTimerHandler;
    fTimerHandler = nullptr;
    delete fToolHandler;
    fToolHandler = nullptr;
}

ASErr HXW_AIPlugin::Dispatch(const char* caller, const char* selector, void* message) {
    auto* msg = static_cast<SPMessageData*>(message);
    // The message's basic suite is stored first because the scope below acquires through it and
    // sSPBasic does the comparisons.
    fSuiteManager->SetBasic(msg->basic);
    // Released on every path: an exception from a handler still goes back through PluginMain.
    const HXW_SuiteScope suites(fSuiteManager);

    ASErr result = 0;
    // The interface shut-down message deletes the registries and is offered to none of them.
    if (sSPBasic->IsEqual(caller, kSPInterfaceCaller) && sSPBasic->IsEqual(selector, kSPInterfaceShutdownSelector)) {
        DeleteRegistries();
    } else {
        // Each registry answers 0 to callers it does not serve, so a message passes down the chain
        // until one registry returns an error.
        if (fMenuHandler) result = fMenuHandler->Dispatch(caller, selector, message);
        if (!result && fNotifierHandler) result = fNotifierHandler->Dispatch(caller, selector, message);
        if (!result && fTimerHandler) result = fTimerHandler->Dispatch(caller, selector, message);
        if (!result && fToolHandler) result = fToolHandler->Dispatch(caller, selector, message);
    }
    return result;
}
