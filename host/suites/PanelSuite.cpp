// AI Panel Suite and AI Panel Flyout Menu Suite: the host's panels. Sizes are kept within each
// panel's minimum and maximum; size and visibility changes are told to the plug-in's procedures
// synchronously; the panel's native view is a plain record that holds no widget.
#include <algorithm>
#include <cstring>
#include <string>

#include "AIPanel.h"
#include "SPErrors.h"
#include "host/Host.h"
#include "host/PanelViewDrawing.h"
#include "host/suites/HostUISuites.h"
#include "host/suites/Panels.h"

namespace dh {

// Function-local static, built on first use and shared by both panel suites and the user-action
// functions below, so every panel and flyout lives in this one PanelHost.
PanelHost& Panels() {
    static PanelHost sPanels;
    return sPanels;
}

// A panel handle is the record's own address, so the lookup is a linear scan comparing addresses;
// a handle that matches no live record yields null and is never dereferenced.
PanelRecord* FindPanel(AIPanelRef panel) {
    for (const auto& record : Panels().panels) {
        if (reinterpret_cast<AIPanelRef>(record.get()) == panel) return record.get();
    }
    return nullptr;
}

// Ids are unique among live panels because Create refuses an id already in use, so the first match
// is the only one.
PanelRecord* FindPanel(const std::string& id) {
    for (const auto& record : Panels().panels) {
        if (record->id == id) return record.get();
    }
    return nullptr;
}

namespace {

// Records are held by unique_ptr, so growing or erasing the vector never moves a record and this
// address stays a valid handle until Destroy.
AIPanelRef Ref(PanelRecord& record) { return reinterpret_cast<AIPanelRef>(&record); }

// Does nothing when no host is current.
void Log(const std::string& line) {
    if (Host* host = Host::Current()) host->Log().Write(line);
}

// Failure keys are prefixed with the suite name, e.g. "AI Panel Suite/SetSize"; unlike the shared
// helper in SuiteHelpers.h this one writes no "fail" line, and it answers false when no host is
// current.
bool Failing(const char* operation) {
    Host* host = Host::Current();
    return host && host->ShouldFail((std::string("AI Panel Suite/") + operation).c_str());
}

// Joins the ids with commas, e.g. {3, 7} gives "3,7", and an empty list gives an empty string;
// callers must have checked that ids is non-null when count is positive.
std::string IdList(const AIPanelIconIDs* list) {
    std::string text;
    for (int32_t i = 0; i < list->count; ++i) text += (i ? "," : "") + std::to_string(list->ids[i]);
    return text;
}

// Formats as "WIDTHxHEIGHT", each number in std::to_string's form.
std::string SizeText(const AIPanelSize& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// Stores the size within the limits; tells the plug-in when it changed.
void ApplySize(PanelRecord& record, AIPanelSize wanted) {
    // Clamps each axis to the panel's limits. With minimum 100 and maximum 400, a wanted 50
    // becomes 100 and a wanted 500 becomes 400. The minimum is applied last, so if the minimum
    // exceeds the maximum, the minimum wins.
    AIPanelSize size;
    size.width = std::max(record.minimum.width, std::min(record.maximum.width, wanted.width));
    size.height = std::max(record.minimum.height, std::min(record.maximum.height, wanted.height));
    // An unchanged size neither logs nor calls the plug-in, so a request that clamps to the
    // current size causes no notification.
    if (size.width == record.size.width && size.height == record.size.height) return;
    record.size = size;
    Log("panel-size " + record.id + " " + SizeText(size));
    // The size is stored before the callback, so GetSize inside sizeProc already returns the new
    // value.
    if (record.sizeProc) record.sizeProc(Ref(record));
}

// Any non-null handle passes validation. For a handle that matches no live panel, the ids are
// still logged and kNoErr is returned, but nothing is stored.
AIErr SetIconResourceID(AIPanelRef panel, const AIPanelIconIDs* lightIds, const AIPanelIconIDs* darkIds) {
    if (!panel || !lightIds || !darkIds || (lightIds->count > 0 && !lightIds->ids) ||
        (darkIds->count > 0 && !darkIds->ids)) {
        return kSPBadParameterError;
    }
    // The injected failure is checked only after the parameters, so bad arguments report
    // kSPBadParameterError even when a failure is queued.
    if (Failing("SetIconResourceID")) return kAIInjectedFailureErr;
    Log("panel-icon light " + IdList(lightIds) + " dark " + IdList(darkIds));
    if (PanelRecord* record = FindPanel(panel)) {
        record->lightIcons.assign(lightIds->ids, lightIds->ids + lightIds->count);
        record->darkIcons.assign(darkIds->ids, darkIds->ids + darkIds->count);
    }
    return kNoErr;
}

// states must be 1 or 2.
AIErr Create(SPPluginRef plugin, const char* id, const char* title, int32_t states, AIPanelSize minimumSize,
             AIBoolean resizable, AIPanelFlyoutMenuRef flyout, void* userData, AIPanelRef* panel) {
    if (!id || !title || !panel || states < 1 || states > 2) return kSPBadParameterError;
    if (Failing("Create")) return kAIInjectedFailureErr;
    // A second panel with an id already in use is refused, after the injected-failure check.
    if (FindPanel(std::string(id))) return kSPBadParameterError;
    auto record = std::make_unique<PanelRecord>();
    record->plugin = plugin;
    record->id = id;
    record->title = title;
    record->states = states;
    record->resizable = resizable;
    record->flyout = flyout;
    record->userData = userData;
    // The panel starts at its minimum size and hidden. Its maximum keeps PanelRecord's default,
    // and no plug-in procedure is called at creation.
    record->minimum = minimumSize;
    record->size = minimumSize;
    *panel = Ref(*record);
    Log("panel-create " + record->id + " title " + record->title + " states " + std::to_string(states) + " min " +
        SizeText(minimumSize) + (resizable ? " resizable" : " fixed"));
    Panels().panels.push_back(std::move(record));
    ++Panels().created;
    return kNoErr;
}

// find_if is used instead of FindPanel because erase needs the iterator. Erasing frees the record,
// so the handle and any view pointer from GetPlatformView become invalid, and no visibility
// procedure is called.
AIErr Destroy(AIPanelRef panel) {
    auto& panels = Panels().panels;
    const auto it = std::find_if(panels.begin(), panels.end(),
                                 [&](const std::unique_ptr<PanelRecord>& r) { return Ref(*r) == panel; });
    if (it == panels.end()) return kSPBadParameterError;
    Log("panel-destroy " + (*it)->id);
    panels.erase(it);
    ++Panels().destroyed;
    return kNoErr;
}

AIErr Show(AIPanelRef panel, AIBoolean show) {
    PanelRecord* record = FindPanel(panel);
    if (!record) return kSPBadParameterError;
    // The plug-in's request takes the same path as a user's action, so the plug-in's own
    // visibilityProc and sizeProc are called back synchronously from inside this call.
    UserShowPanel(*record, show);
    return kNoErr;
}

AIErr IsShown(AIPanelRef panel, AIBoolean* shown) {
    PanelRecord* record = FindPanel(panel);
    if (!record || !shown) return kSPBadParameterError;
    *shown = record->shown;
    return kNoErr;
}

AIErr GetUserData(AIPanelRef panel, void** userData) {
    PanelRecord* record = FindPanel(panel);
    if (!record || !userData) return kSPBadParameterError;
    // The failure check runs only after the handle and the out pointer are validated.
    if (Failing("GetUserData")) return kAIInjectedFailureErr;
    *userData = record->userData;
    return kNoErr;
}

AIErr SetTitle(AIPanelRef panel, const char* title) {
    PanelRecord* record = FindPanel(panel);
    if (!record || !title) return kSPBadParameterError;
    // Stored without a log line or notification.
    record->title = title;
    return kNoErr;
}

AIErr GetTitle(AIPanelRef panel, char* title, int32_t size) {
    PanelRecord* record = FindPanel(panel);
    if (!record || !title || size <= 0) return kSPBadParameterError;
    // At most size-1 bytes are copied, leaving room for the terminator.
    size_t n = std::min(record->title.size(), static_cast<size_t>(size) - 1);
    while (n > 0 && n < record->title.size() && (static_cast<unsigned char>(record->title[n]) & 0xC0) == 0x80) --n;
    std::memcpy(title, record->title.data(), n);
    title[n] = '\0';
    return kNoErr;
}

AIErr SetSVGResourceIDs(AIPanelRef panel, uint32_t lightId, uint32_t darkId) {
    PanelRecord* record = FindPanel(panel);
    if (!record) return kSPBadParameterError;
    record->lightSvgIcon = lightId;
    record->darkSvgIcon = darkId;
    // The log line names only the ids, not the panel.
    Log("panel-svg-icon light " + std::to_string(lightId) + " dark " + std::to_string(darkId));
    return kNoErr;
}

AIErr GetPlatformView(AIPanelRef panel, AIPanelPlatformView** view) {
    PanelRecord* record = FindPanel(panel);
    if (!record || !view) return kSPBadParameterError;
    // The plug-in attaches its widget to the view next; while the panel is hidden it is not drawn.
    KeepHiddenPanelViewsFromDrawing();
    *view = &record->view;
    return kNoErr;
}

AIErr GetSize(AIPanelRef panel, AIPanelSize* size) {
    PanelRecord* record = FindPanel(panel);
    if (!record || !size) return kSPBadParameterError;
    *size = record->size;
    return kNoErr;
}

AIErr SetSize(AIPanelRef panel, AIPanelSize size) {
    PanelRecord* record = FindPanel(panel);
    if (!record) return kSPBadParameterError;
    if (Failing("SetSize")) return kAIInjectedFailureErr;
    // The call is counted and logged even when it clamps to the current size. With maximum 400,
    // two SetSize calls of 500 give setSizeCalls 2 and two panel-set-size lines, but only the
    // first changes the size and calls sizeProc.
    ++record->setSizeCalls;
    Log("panel-set-size " + record->id + " " + SizeText(size));
    ApplySize(*record, size);
    return kNoErr;
}

AIErr GetMinimumSize(AIPanelRef panel, AIPanelSize* size) {
    PanelRecord* record = FindPanel(panel);
    if (!record || !size) return kSPBadParameterError;
    if (Failing("GetMinimumSize")) return kAIInjectedFailureErr;
    *size = record->minimum;
    return kNoErr;
}

AIErr SetMinimumSize(AIPanelRef panel, AIPanelSize size) {
    PanelRecord* record = FindPanel(panel);
    if (!record) return kSPBadParameterError;
    // The limits are not checked against each other. The current size is re-clamped at once, which
    // may call sizeProc.
    record->minimum = size;
    ApplySize(*record, record->size);
    return kNoErr;
}

AIErr GetMaximumSize(AIPanelRef panel, AIPanelSize* size) {
    PanelRecord* record = FindPanel(panel);
    if (!record || !size) return kSPBadParameterError;
    if (Failing("GetMaximumSize")) return kAIInjectedFailureErr;
    *size = record->maximum;
    return kNoErr;
}

AIErr SetMaximumSize(AIPanelRef panel, AIPanelSize size) {
    PanelRecord* record = FindPanel(panel);
    if (!record) return kSPBadParameterError;
    // As with the minimum, the current size is re-clamped and sizeProc may run.
    record->maximum = size;
    ApplySize(*record, record->size);
    return kNoErr;
}

AIErr SetVerticalResizeStep(AIPanelRef panel, double step) {
    PanelRecord* record = FindPanel(panel);
    if (!record) return kSPBadParameterError;
    // Only stored; ApplySize does not round to this step.
    record->verticalStep = step;
    return kNoErr;
}

AIErr SetFlyoutMenu(AIPanelRef panel, AIPanelFlyoutMenuRef flyout) {
    PanelRecord* record = FindPanel(panel);
    if (!record) return kSPBadParameterError;
    // The flyout handle is not checked against the live flyout set.
    record->flyout = flyout;
    return kNoErr;
}

AIErr Move(AIPanelRef panel, int32_t x, int32_t y) {
    PanelRecord* record = FindPanel(panel);
    if (!record) return kSPBadParameterError;
    // The position is stored and logged; no plug-in procedure is told.
    record->x = x;
    record->y = y;
    Log("panel-move " + record->id + " " + std::to_string(x) + "," + std::to_string(y));
    return kNoErr;
}

// One instantiation per notification field, selected by pointer-to-member; a null proc clears the
// field so that notification is no longer sent.
template <typename Proc, Proc PanelRecord::*Field>
AIErr SetProc(AIPanelRef panel, Proc proc) {
    PanelRecord* record = FindPanel(panel);
    if (!record) return kSPBadParameterError;
    record->*Field = proc;
    return kNoErr;
}

// Aggregate initialisation is positional, so the entries must follow AIPanelSuite's member order.
const AIPanelSuite kSuite = {
    SetIconResourceID,
    Create,
    Destroy,
    Show,
    IsShown,
    GetUserData,
    SetTitle,
    GetTitle,
    SetSVGResourceIDs,
    GetPlatformView,
    GetSize,
    SetSize,
    GetMinimumSize,
    SetMinimumSize,
    GetMaximumSize,
    SetMaximumSize,
    SetVerticalResizeStep,
    SetFlyoutMenu,
    Move,
    SetProc<AIPanelSizeChangedProc, &PanelRecord::sizeProc>,
    SetProc<AIPanelVisibilityChangedProc, &PanelRecord::visibilityProc>,
    SetProc<AIPanelStateChangedProc, &PanelRecord::stateProc>,
    SetProc<AIPanelFlyoutMenuItemProc, &PanelRecord::flyoutProc>,
    SetProc<AIPanelFlyoutMenuPreVisibilityProc, &PanelRecord::flyoutPreVisibilityProc>,
};

AIErr CreateFlyout(AIPanelFlyoutMenuRef* flyout) {
    if (!flyout) return kSPBadParameterError;
    // Flyout handles are counter values 1, 2, 3 … cast to pointers and never dereferenced. The
    // first is 1, so a handle is never null, and the counter never goes back, so a destroyed
    // handle is not reused.
    static intptr_t sNext = 0;
    *flyout = reinterpret_cast<AIPanelFlyoutMenuRef>(++sNext);
    Panels().flyouts.insert(*flyout);
    return kNoErr;
}

AIErr DestroyFlyout(AIPanelFlyoutMenuRef flyout) {
    // Destroying an unknown or already destroyed flyout finds nothing to erase and is refused.
    if (Panels().flyouts.erase(flyout) == 0) return kSPBadParameterError;
    ++Panels().flyoutsDestroyed;
    return kNoErr;
}

const AIPanelFlyoutMenuSuite kFlyoutSuite = {CreateFlyout, DestroyFlyout};

}  // namespace

// Same clamping and notification as SetSize, but it neither counts in setSizeCalls nor logs a
// panel-set-size line.
void UserResizePanel(PanelRecord& panel, double width, double height) { ApplySize(panel, {width, height}); }

void UserShowPanel(PanelRecord& panel, bool show) {
    // Showing a shown panel or hiding a hidden one does nothing, not even logging.
    if (panel.shown == show) return;
    panel.shown = show;
    Log(std::string(show ? "panel-show " : "panel-hide ") + panel.id);
    // shown is updated before the callback, so IsShown inside visibilityProc reports the new
    // state.
    if (panel.visibilityProc) panel.visibilityProc(Ref(panel), show);
    // A panel that appears lays its contents out at its size.
    if (show && panel.sizeProc && FindPanel(Ref(panel))) panel.sizeProc(Ref(panel));
    // The FindPanel checks make the steps after a plug-in callback run only if the record is still
    // live.
    if (FindPanel(Ref(panel))) PanelViewVisibilityChanged(panel);
}

void UserChooseFlyoutItem(PanelRecord& panel, uint32_t itemId) {
    // Logged even when the plug-in installed no flyoutProc.
    Log("panel-flyout " + panel.id + " " + std::to_string(itemId));
    if (panel.flyoutProc) panel.flyoutProc(Ref(panel), itemId);
}

void UserOpenFlyoutMenu(PanelRecord& panel) {
    if (panel.flyoutPreVisibilityProc) panel.flyoutPreVisibilityProc(Ref(panel));
}

void UserChangePanelState(PanelRecord& panel, int32_t state) {
    // The state is passed only to the plug-in's stateProc; the record keeps no state.
    if (panel.stateProc) panel.stateProc(Ref(panel), state);
}

const void* PanelSuite() { return &kSuite; }
const void* PanelFlyoutMenuSuite() { return &kFlyoutSuite; }

}  // namespace dh
