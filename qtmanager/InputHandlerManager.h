// Keyboard handlers fed from the application's key monitor: a handler asks for classes of keys
// and receives each such key as a compact code. Nothing in the plug-in registers one; the
// functions are part of the library's interface.
#pragma once

#include <cstdint>

#include "qtmanager/TQADMExport.h"

namespace TQADMQtManager {

class InputHandlerManager {
public:
    // Classes of keys (a bit mask).
    enum KeyboardInputClass : uint32_t {
        kModifierKeys = 1,         // modifier keys and the space bar
        kNavigationKeys = 2,       // arrows, page up, page down, home, end
        kConfirmCancelDelete = 4,  // return, keypad enter, escape, delete, forward delete
        kYKey = 8,
        kCommandZero = 16,
    };

    // A key: modifier bits, state bits and the key code in bits 16 and up.
    using KeyboardInput = uint32_t;

    static constexpr KeyboardInput kShiftHeld = 0x1;
    static constexpr KeyboardInput kOptionHeld = 0x2;
    static constexpr KeyboardInput kControlHeld = 0x4;
    static constexpr KeyboardInput kCommandHeld = 0x8;
    static constexpr KeyboardInput kSpaceHeld = 0x10;
    static constexpr KeyboardInput kModifierBits = 0x1F;
    static constexpr KeyboardInput kKeyDown = 0x100;  // for a modifier key: the modifier is now down
    static constexpr KeyboardInput kAutoRepeat = 0x200;
    static constexpr KeyboardInput kRightHandKey = 0x400;
    static constexpr int kKeyCodeShift = 16;

    enum KeyCode : uint32_t {
        kNoKey = 0,
        kShiftKey = 1,
        kControlKey = 2,
        kOptionKey = 3,
        kCommandKey = 4,
        kSpaceKey = 5,
        kLeftArrowKey = 16,
        kRightArrowKey = 17,
        kUpArrowKey = 18,
        kDownArrowKey = 19,
        kPageUpKey = 20,
        kPageDownKey = 21,
        kHomeKey = 22,
        kEndKey = 23,
        kEscapeKey = 32,
        kReturnKey = 33,  // return or keypad enter
        kForwardDeleteKey = 34,
        kDeleteKey = 35,  // backspace
        kLetterYKey = 36,
        kZeroKey = 37,  // with Command
    };

    static constexpr KeyCode KeyCodeOf(KeyboardInput input) { return static_cast<KeyCode>(input >> kKeyCodeShift); }

    using KeyboardInputHandler = void (*)(KeyboardInputClass inputClass, KeyboardInput input, void* userData);

    InputHandlerManager() = delete;

    // Appends the handler (the same pair may be registered more than once) and installs the key
    // monitor if there is none. True when a monitor is installed.
    TQADM_API static bool RegisterKeyboardInputHandler(unsigned int classMask, KeyboardInputHandler callback,
                                                       void* userData);
    // Removes every entry with that callback and user data; the monitor goes with the last entry.
    // True when something was removed.
    TQADM_API static bool UnregisterKeyboardInputHandler(KeyboardInputHandler callback, void* userData);

    // Library-internal.
    // Calls, in registration order, every handler whose class mask shares a bit with the class.
    // Handlers registered or removed meanwhile do not change this delivery.
    static void HandleKeyboardInput(KeyboardInputClass inputClass, KeyboardInput input);
    // 0: no application or no focus widget; 1: the focus widget takes strong focus; 2: another.
    static int GetFocusedQtWidgetType();
};

}  // namespace TQADMQtManager
