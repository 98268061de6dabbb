/*
 * Forwards each query to callbacks the host registers, falling back to null, false or nothing when
 * there are no callbacks.
 */
#include "platform/HostApplication.h"

namespace platform {
namespace {

// Borrowed, not owned; the caller keeps it alive while registered.
const HostApplicationProcs* sProcs = nullptr;

}  // namespace

void SetHostApplication(const HostApplicationProcs* procs) { sProcs = procs; }

NativeWindow HostMainWindow() { return sProcs && sProcs->mainWindow ? sProcs->mainWindow() : nullptr; }

NativeWindow HostModalWindow() { return sProcs && sProcs->modalWindow ? sProcs->modalWindow() : nullptr; }

// Each wrapper checks the registration and the single member, so a partly filled struct is
// allowed.
bool IsHostApplicationActive() { return sProcs && sProcs->isActive && sProcs->isActive(); }

void MakeKeyWindow(NativeWindow window) {
    if (window && sProcs && sProcs->makeKeyWindow) sProcs->makeKeyWindow(window);
}

bool SendApplicationAction(const char* action) {
    return action && sProcs && sProcs->sendAction && sProcs->sendAction(action);
}

}  // namespace platform
