// AI User Suite: cursors and alerts (every alert is recorded with its kind and text).
#include "AIUser.h"
#include "SPErrors.h"
#include "host/Host.h"
#include "host/suites/CoreSuites.h"
#include "host/suites/DialogSuites.h"

namespace dh {
namespace {

AIErr CreateCursorResourceMgr(SPPluginRef, AIResourceManagerHandle* manager) {
    // Each manager is the next counter value cast to a handle (1, 2, 3, ...), shared across all
    // callers; handles are never null and never reused.
    static int sManagers = 0;
    *manager = reinterpret_cast<AIResourceManagerHandle>(static_cast<intptr_t>(++sManagers));
    Host::Current()->Log().Write("cursor-manager create");
    return kNoErr;
}

AIErr SetCursor(int32_t cursorId, AIResourceManagerHandle manager) {
    // Only a null manager is refused; any other value, including one that was already disposed, is
    // accepted.
    if (!manager) return kSPBadParameterError;
    Host::Current()->Log().Write("cursor " + std::to_string(cursorId));
    return kNoErr;
}

AIErr DisposeCursorResourceMgr(AIResourceManagerHandle) {
    Host::Current()->Log().Write("cursor-manager dispose");
    return kNoErr;
}

AIErr Alert(const char* kind, const char* message) {
    if (!message) return kSPBadParameterError;
    Host* host = Host::Current();
    // Each alert is kept in Alerts() with its kind so a test can inspect it, and also goes to the
    // log.
    host->Alerts().push_back(HostAlert{kind, message});
    host->Log().Write(std::string("alert ") + kind + " " + message);
    return kNoErr;
}

// Both wrappers fix the kind, so "error" and "warning" are the only kinds recorded.
AIErr ErrorAlert(const char* message) { return Alert("error", message); }
AIErr WarningAlert(const char* message) { return Alert("warning", message); }


// The picker answers as the script or test queued; with nothing queued the user cancels.
AIBoolean EditInColorPicker(AIPoint position, const AIRGBColor& in, AIRGBColor* out) {
    Host* host = Host::Current();
    host->Log().Write("color-picker at " + std::to_string(position.h) + "," + std::to_string(position.v) + " with " +
                      std::to_string(in.red) + "," + std::to_string(in.green) + "," + std::to_string(in.blue));
    // The request is logged before this check, so a cancel is logged too; an empty queue or a null
    // out gives false and leaves any queued answer in place.
    if (host->PickerAnswers().empty() || !out) return false;
    const PickerAnswer answer = host->PickerAnswers().front();
    host->PickerAnswers().pop_front();
    // A declined answer is still consumed, but *out is left untouched.
    if (answer.confirm) *out = answer.color;
    return answer.confirm;
}

AIErr GetUIScaleFactor(double* factor) {
    if (!factor) return kSPBadParameterError;
    *factor = Host::Current()->Options().uiScaleFactor;
    return kNoErr;
}

// The number conversions come from UserNumberSuite.cpp; the order must match the suite's fields.
const AIUserSuite kSuite = {CreateCursorResourceMgr, SetCursor, DisposeCursorResourceMgr, ErrorAlert, WarningAlert,
                           EditInColorPicker, UserNumberToText, UserTextToNumber, GetUIScaleFactor};

}  // namespace

const void* UserSuite() { return &kSuite; }

}  // namespace dh
