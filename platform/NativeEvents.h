// Native input events of the host platform, as a small record, and the application's local event
// monitors (the stand-in for the system's "add local monitor for events" call). The simulated host
// builds the records; the Qt manager library reads them.
#pragma once

#include <cstdint>

#include "platform/KeyModifiers.h"

namespace platform {

// Event types (the system's numbers).
enum NativeEventType : uint32_t {
    kLeftMouseDown = 1,
    kRightMouseDown = 3,
    kKeyDown = 10,
    kKeyUp = 11,
    kFlagsChanged = 12,
    kOtherMouseDown = 25,
};

// The event mask bit of an event type.
constexpr uint64_t EventMaskOf(uint32_t type) { return uint64_t{1} << type; }

// Modifier flags of an event, in the system's layout.
constexpr uint32_t kShiftKeyFlag = 1u << 17;
constexpr uint32_t kControlKeyFlag = 1u << 18;
constexpr uint32_t kOptionKeyFlag = 1u << 19;
constexpr uint32_t kCommandKeyFlag = 1u << 20;

// A point in the system's screen coordinates: origin at the bottom left of the first screen, y up.
struct NativePoint {
    double x = 0;
    double y = 0;
};

// A window of the host platform, opaque. Null is no window.
using NativeWindow = void*;

struct NativeEvent {
    uint32_t type = 0;
    uint16_t keyCode = 0;        // hardware key code (key and modifier events)
    uint32_t modifierFlags = 0;  // the modifier keys held, kShiftKeyFlag ... kCommandKeyFlag
    bool isARepeat = false;      // an auto-repeated key-down
    uint32_t character = 0;      // the first typed character (Unicode), 0 when none
    NativeWindow window = nullptr;
    // Where the event happened on the screen (the system converts the location in the window);
    // not used for an event without a window.
    NativePoint location;
    // The window's first responder: whether there is one, and whether it is a text-input client.
    bool hasFirstResponder = false;
    bool firstResponderIsTextInput = false;
};

// A local monitor's handler: returns the event to hand on (null swallows it).
using LocalEventMonitorHandler = NativeEvent* (*)(NativeEvent* event, void* userData);

// Adds a local monitor for the event types of the mask; returns its token (never null).
FYRNEL_PLATFORM_API void* AddLocalMonitorForEvents(uint64_t mask, LocalEventMonitorHandler handler, void* userData);
// Removes a monitor; an unknown or null token does nothing.
FYRNEL_PLATFORM_API void RemoveMonitor(void* monitor);
FYRNEL_PLATFORM_API int InstalledMonitorCount();

// The application receives a key, key-up or modifier event: the monitors installed for its type
// see it in the order they were added (monitors added or removed meanwhile do not change this
// round). Returns the event as the monitors hand it on, null when one swallowed it.
FYRNEL_PLATFORM_API NativeEvent* FeedKeyEvent(NativeEvent* event);

// The mouse position right now, in screen coordinates.
FYRNEL_PLATFORM_API NativePoint CurrentMouseLocation();
FYRNEL_PLATFORM_API void SetCurrentMouseLocation(NativePoint location);

}  // namespace platform
