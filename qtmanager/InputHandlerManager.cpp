/*
 * Watches the host's key events and passes them to registered keyboard handlers. Registering the
 * first handler installs a local event monitor, and removing the last one uninstalls it. The
 * monitor classifies each key event; when the event should be delivered, it calls every handler
 * whose class mask matches and remembers the modifier bits sent. An event that is not delivered
 * can still produce a modifier release report against those remembered bits. All this state lives
 * at file scope, and ResetKeyboardInputState clears it.
 */
#include "qtmanager/InputHandlerManager.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <exception>
#include <string>

#include "platform/HostApplication.h"
#include "platform/SystemLog.h"
#include "qtmanager/KeyboardInputMonitor.h"
#include "qtmanager/KeyboardInputRouting.h"

namespace TQADMQtManager {
namespace {

struct KeyboardInputHandlerData {
    unsigned int classMask = 0;
    InputHandlerManager::KeyboardInputHandler callback = nullptr;
    void* userData = nullptr;
};

// Kept in registration order, which is also the call order; the same callback may be registered
// more than once.
std::deque<KeyboardInputHandlerData> sKeyboardInputHandlers;
void* sInputHandler = nullptr;
// Modifier bits of the last delivered report, compared with the current bits to report releases.
InputHandlerManager::KeyboardInput lastModifiers = 0;
// Passed to the classifier and added as kSpaceHeld to the current bits when nothing is delivered;
// only a reset sets it here.
bool sSpaceHeld = false;

// Key-down, key-up and modifier-change events.
constexpr uint64_t kKeyEventMask =
    platform::EventMaskOf(platform::kKeyDown) | platform::EventMaskOf(platform::kKeyUp) |
    platform::EventMaskOf(platform::kFlagsChanged);

}  // namespace

platform::NativeEvent* CocoaInputHandler(platform::NativeEvent* event, void*) {
    // A null event is returned unchanged and no state is touched.
    if (!event) return event;
    bool delivered = false;
    if (const std::optional<KeyboardReport> report = ClassifyKeyEvent(*event, sSpaceHeld)) {
        if (ShouldDeliverKey(*event, platform::HostMainWindow(), *report, InputHandlerManager::GetFocusedQtWidgetType())) {
            InputHandlerManager::HandleKeyboardInput(report->inputClass, report->input);
            // Only the modifier part of a delivered report is remembered.
            lastModifiers = report->input & InputHandlerManager::kModifierBits;
            delivered = true;
        }
    }
    if (!delivered) {
        const InputHandlerManager::KeyboardInput current =
            ModifierBitsOf(event->modifierFlags) | (sSpaceHeld ? InputHandlerManager::kSpaceHeld : 0);
        // Compares the current modifiers with those last delivered; any release report goes to the
        // handlers under the modifier class.
        if (const auto release = ReleaseReport(current, lastModifiers)) {
            InputHandlerManager::HandleKeyboardInput(InputHandlerManager::kModifierKeys, *release);
        }
    }
    // The event is always returned, so the host still processes it.
    return event;
}

void InstallInputHandler() {
    // Installing twice does nothing; a null handle from the platform leaves it uninstalled, so a
    // later call tries again.
    if (!sInputHandler) sInputHandler = platform::AddLocalMonitorForEvents(kKeyEventMask, CocoaInputHandler, nullptr);
}

void UninstallInputHandler() {
    if (!sInputHandler) return;
    platform::RemoveMonitor(sInputHandler);
    sInputHandler = nullptr;
}

bool IsInputHandlerInstalled() { return sInputHandler != nullptr; }

void ResetKeyboardInputState() {
    // Returns to the starting state: no handlers, no monitor, no remembered modifiers and space
    // not held.
    sKeyboardInputHandlers.clear();
    UninstallInputHandler();
    lastModifiers = 0;
    sSpaceHeld = false;
}

bool InputHandlerManager::RegisterKeyboardInputHandler(unsigned int classMask, KeyboardInputHandler callback,
                                                       void* userData) {
    // Duplicates are not checked. The result only tells whether a monitor is running, and the
    // handler stays registered even when it is false.
    sKeyboardInputHandlers.push_back(KeyboardInputHandlerData{classMask, callback, userData});
    if (!sInputHandler) InstallInputHandler();
    return sInputHandler != nullptr;
}

bool InputHandlerManager::UnregisterKeyboardInputHandler(KeyboardInputHandler callback, void* userData) {
    const auto before = sKeyboardInputHandlers.size();
    sKeyboardInputHandlers.erase(
        std::remove_if(sKeyboardInputHandlers.begin(), sKeyboardInputHandlers.end(),
                       [&](const KeyboardInputHandlerData& each) {
                           // Every entry with the same callback and user data is removed,
                           // duplicates included.
                           return each.callback == callback && each.userData == userData;
                       }),
        sKeyboardInputHandlers.end());
    const bool removed = sKeyboardInputHandlers.size() != before;
    // Only a removal that empties the list uninstalls; a pair that is not found leaves the monitor
    // as it was.
    if (removed && sKeyboardInputHandlers.empty()) UninstallInputHandler();
    return removed;
}

void InputHandlerManager::HandleKeyboardInput(KeyboardInputClass inputClass, KeyboardInput input) {
    // Over a copy: a handler may register or remove handlers while it is called.
    const std::deque<KeyboardInputHandlerData> handlers = sKeyboardInputHandlers;
    for (const KeyboardInputHandlerData& handler : handlers) {
        // The mask is tested with a bitwise AND, so one handler can take several classes; null
        // callbacks are skipped.
        if (!(handler.classMask & inputClass) || !handler.callback) continue;
        // The key comes from the host's event handling: nothing thrown by a handler may reach it.
        try {
            handler.callback(inputClass, input, handler.userData);
        } catch (const std::exception& error) {
            platform::WriteSystemLog(std::string("A keyboard input handler failed: ") + error.what());
        } catch (...) {
            platform::WriteSystemLog("A keyboard input handler failed.");
        }
    }
}

int InputHandlerManager::GetFocusedQtWidgetType() {
    if (!qApp) return 0;
    const QWidget* focus = QApplication::focusWidget();
    if (!focus) return 0;
    // 1 when the focus widget takes both tab and click focus, else 2; 0 with no application or no
    // focus widget.
    return (focus->focusPolicy() & Qt::StrongFocus) == Qt::StrongFocus ? 1 : 2;
}

}  // namespace TQADMQtManager
