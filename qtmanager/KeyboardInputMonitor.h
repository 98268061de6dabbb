// The application's key monitor that feeds the keyboard handlers of InputHandlerManager.
#pragma once

#include "platform/NativeEvents.h"

namespace TQADMQtManager {

// The monitor's handler: classifies the event, delivers it or a release report, and hands the
// event on unchanged.
platform::NativeEvent* CocoaInputHandler(platform::NativeEvent* event, void* userData);

// Adds or removes the local monitor for key-down, key-up and modifier-change events.
void InstallInputHandler();
void UninstallInputHandler();
bool IsInputHandlerInstalled();

// Back to the state at load: no handlers, no monitor, no modifiers or space bar remembered.
void ResetKeyboardInputState();

}  // namespace TQADMQtManager
