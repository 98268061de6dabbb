// How the key monitor turns a native key event into a keyboard input and decides whether the
// handlers get it. Pure decisions; the monitor in InputHandlerManager.cpp applies them.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/NativeEvents.h"
#include "qtmanager/InputHandlerManager.h"

namespace TQADMQtManager {

struct KeyboardReport {
    InputHandlerManager::KeyboardInputClass inputClass;
    InputHandlerManager::KeyboardInput input;
};

// Modifier bits 0 to 3 of the event's modifier flags.
InputHandlerManager::KeyboardInput ModifierBitsOf(uint32_t modifierFlags);

// Classifies a key-down, key-up or modifier event. `spaceHeld` is the remembered space bar state:
// a space key-down sets it and its key-up clears it, before the report is made. Nothing for a key
// that is not reported.
std::optional<KeyboardReport> ClassifyKeyEvent(const platform::NativeEvent& event, bool& spaceHeld);

// Whether a classified key goes to the handlers: unless a text-input view of a window other than
// the host's main window has the keyboard and no Qt widget without strong focus is focused.
bool ShouldDeliverKey(const platform::NativeEvent& event, platform::NativeWindow hostMainWindow,
                      const KeyboardReport& report, int focusedQtWidgetType);

// For an event the handlers did not get: when the current modifier bits lack one that was last
// reported, `lastModifiers` drops to what both have and that is the release report to send.
std::optional<InputHandlerManager::KeyboardInput> ReleaseReport(InputHandlerManager::KeyboardInput currentBits,
                                                                InputHandlerManager::KeyboardInput& lastModifiers);

}  // namespace TQADMQtManager
