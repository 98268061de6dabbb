// The host application object as the system shows it to code running in the host's process: its
// main window, the modal window it runs, whether it is the active application, and its responder
// chain. The simulated host registers its side; without one, there is no main or modal window, the
// application is not active and no action is handled.
#pragma once

#include "platform/NativeEvents.h"

namespace platform {

struct HostApplicationProcs {
    NativeWindow (*mainWindow)();
    NativeWindow (*modalWindow)();
    bool (*isActive)();
    // Makes the window the key window.
    void (*makeKeyWindow)(NativeWindow window);
    // Sends a standard action ("undo:", "redo:") along the responder chain; true when something
    // performed it.
    bool (*sendAction)(const char* action);
};

// Registers the host's side (null removes it). The procs must stay valid while registered.
FYRNEL_PLATFORM_API void SetHostApplication(const HostApplicationProcs* procs);

FYRNEL_PLATFORM_API NativeWindow HostMainWindow();
FYRNEL_PLATFORM_API NativeWindow HostModalWindow();
FYRNEL_PLATFORM_API bool IsHostApplicationActive();
FYRNEL_PLATFORM_API void MakeKeyWindow(NativeWindow window);
FYRNEL_PLATFORM_API bool SendApplicationAction(const char* action);

}  // namespace platform
