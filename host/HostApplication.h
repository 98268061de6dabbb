// The host application's side of the window system: its main (document) window, a palette window,
// the modal window it may run, whether it is active, and its Edit menu's undo and redo reached by
// action. Registered with the platform stand-in while a host exists; what the plug-in's side asks
// of it is written to the host log.
#pragma once

#include <cstdint>
#include <string>

#include "platform/NativeEvents.h"

namespace dh {

class Host;

struct HostWindow {
    std::string name;
};

struct HostApplicationState {
    HostWindow mainWindow{"document"};
    HostWindow paletteWindow{"palette"};
    HostWindow modalWindow{"modal"};
    bool modalWindowOpen = false;
    bool active = true;
    int undoCount = 0;
    int redoCount = 0;
};

HostApplicationState& Application();

// Registers the host's side with the platform (state reset) and removes it again.
void InstallHostApplication();
void RemoveHostApplication();

// The user presses, repeats or releases a key, or changes a modifier key, while the host's main
// window has the keyboard (its canvas, not a text field). The application's key monitors see it.
void UserKeyEvent(Host& host, const platform::NativeEvent& event);

// The user clicks in the host's palette window at a point on the screen (system coordinates,
// y up from the bottom of the first screen). The event passes the application's native event
// filters. `type` is a mouse-down type of platform/NativeEvents.h.
void UserClickInHostWindow(Host& host, platform::NativePoint point, uint32_t type, uint32_t modifierFlags);

}  // namespace dh
