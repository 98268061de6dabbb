/*
 * Turns native key events into InputHandlerManager's compact key codes and decides whether they
 * are delivered. It keeps no state of its own: the remembered space bar and last modifiers belong
 * to the caller and are passed by reference. ClassifyKeyEvent looks modifier keys up in one table
 * and named keys in another, and falls back to the typed character for Command-0 and Y.
 * ShouldDeliverKey then filters by focus, and ReleaseReport covers modifier releases on events
 * that were not delivered.
 */
#include "qtmanager/KeyboardInputRouting.h"

namespace TQADMQtManager {
namespace {

using IHM = InputHandlerManager;

// Hardware key codes of the host platform's keyboards.
enum HardwareKey : uint16_t {
    kHwReturn = 36,
    kHwSpace = 49,
    kHwDelete = 51,
    kHwEscape = 53,
    kHwRightCommand = 54,
    kHwCommand = 55,
    kHwShift = 56,
    kHwOption = 58,
    kHwControl = 59,
    kHwRightShift = 60,
    kHwRightOption = 61,
    kHwRightControl = 62,
    kHwKeypadEnter = 76,
    kHwHome = 115,
    kHwPageUp = 116,
    kHwForwardDelete = 117,
    kHwEnd = 119,
    kHwPageDown = 121,
    kHwLeftArrow = 123,
    kHwRightArrow = 124,
    kHwDownArrow = 125,
    kHwUpArrow = 126,
};

// One row per physical modifier key: its hardware code, the key code it shares with its other-hand
// twin, the modifier flag that is set while it is down, and whether it is the right-hand key.
struct ModifierKey {
    uint16_t hardware;
    IHM::KeyCode code;
    uint32_t flag;
    bool rightHand;
};

// Left and right keys give the same key code; only kRightHandKey tells them apart.
constexpr ModifierKey kModifierKeys[] = {
    {kHwCommand, IHM::kCommandKey, platform::kCommandKeyFlag, false},
    {kHwRightCommand, IHM::kCommandKey, platform::kCommandKeyFlag, true},
    {kHwShift, IHM::kShiftKey, platform::kShiftKeyFlag, false},
    {kHwRightShift, IHM::kShiftKey, platform::kShiftKeyFlag, true},
    {kHwOption, IHM::kOptionKey, platform::kOptionKeyFlag, false},
    {kHwRightOption, IHM::kOptionKey, platform::kOptionKeyFlag, true},
    {kHwControl, IHM::kControlKey, platform::kControlKeyFlag, false},
    {kHwRightControl, IHM::kControlKey, platform::kControlKeyFlag, true},
};

struct NamedKey {
    uint16_t hardware;
    IHM::KeyCode code;
    IHM::KeyboardInputClass inputClass;
};

// Return and keypad enter both give kReturnKey, so handlers cannot tell them apart.
constexpr NamedKey kNamedKeys[] = {
    {kHwReturn, IHM::kReturnKey, IHM::kConfirmCancelDelete},
    {kHwKeypadEnter, IHM::kReturnKey, IHM::kConfirmCancelDelete},
    {kHwDelete, IHM::kDeleteKey, IHM::kConfirmCancelDelete},
    {kHwEscape, IHM::kEscapeKey, IHM::kConfirmCancelDelete},
    {kHwForwardDelete, IHM::kForwardDeleteKey, IHM::kConfirmCancelDelete},
    {kHwHome, IHM::kHomeKey, IHM::kNavigationKeys},
    {kHwPageUp, IHM::kPageUpKey, IHM::kNavigationKeys},
    {kHwEnd, IHM::kEndKey, IHM::kNavigationKeys},
    {kHwPageDown, IHM::kPageDownKey, IHM::kNavigationKeys},
    {kHwLeftArrow, IHM::kLeftArrowKey, IHM::kNavigationKeys},
    {kHwRightArrow, IHM::kRightArrowKey, IHM::kNavigationKeys},
    {kHwDownArrow, IHM::kDownArrowKey, IHM::kNavigationKeys},
    {kHwUpArrow, IHM::kUpArrowKey, IHM::kNavigationKeys},
};

// Places the key code above the state bits; e.g. kDownArrowKey (19) with kKeyDown (0x100) gives
// 0x130100.
constexpr IHM::KeyboardInput WithKeyCode(IHM::KeyboardInput bits, IHM::KeyCode code) {
    return bits | (static_cast<IHM::KeyboardInput>(code) << IHM::kKeyCodeShift);
}

}  // namespace

// The space bar is never among these bits; callers add kSpaceHeld from their own remembered state.
IHM::KeyboardInput ModifierBitsOf(uint32_t modifierFlags) {
    IHM::KeyboardInput bits = 0;
    if (modifierFlags & platform::kShiftKeyFlag) bits |= IHM::kShiftHeld;
    if (modifierFlags & platform::kOptionKeyFlag) bits |= IHM::kOptionHeld;
    if (modifierFlags & platform::kControlKeyFlag) bits |= IHM::kControlHeld;
    if (modifierFlags & platform::kCommandKeyFlag) bits |= IHM::kCommandHeld;
    return bits;
}

std::optional<KeyboardReport> ClassifyKeyEvent(const platform::NativeEvent& event, bool& spaceHeld) {
    const bool keyDown = event.type == platform::kKeyDown;
    // Modifier events carry no down or up type, so whether the key went down is read from its own
    // flag in the new modifier flags.
    if (event.type == platform::kFlagsChanged) {
        for (const ModifierKey& key : kModifierKeys) {
            if (key.hardware != event.keyCode) continue;
            IHM::KeyboardInput input = ModifierBitsOf(event.modifierFlags) | (spaceHeld ? IHM::kSpaceHeld : 0);
            if (event.modifierFlags & key.flag) input |= IHM::kKeyDown;
            if (key.rightHand) input |= IHM::kRightHandKey;
            return KeyboardReport{IHM::kModifierKeys, WithKeyCode(input, key.code)};
        }
        return std::nullopt;  // caps lock, function key and the like
    }
    // Only key-down and key-up events get past this point.
    if (!keyDown && event.type != platform::kKeyUp) return std::nullopt;

    // Auto-repeated space key-downs are dropped before the state changes, so holding the bar gives
    // one report. Its key-up clears spaceHeld first, so that report lacks kSpaceHeld.
    if (event.keyCode == kHwSpace) {
        if (keyDown && event.isARepeat) return std::nullopt;
        spaceHeld = keyDown;
    }
    IHM::KeyboardInput input = ModifierBitsOf(event.modifierFlags) | (spaceHeld ? IHM::kSpaceHeld : 0);
    if (keyDown) input |= IHM::kKeyDown;
    if (keyDown && event.isARepeat) input |= IHM::kAutoRepeat;

    // The space bar is reported in the modifier class, not as a named key.
    if (event.keyCode == kHwSpace) return KeyboardReport{IHM::kModifierKeys, WithKeyCode(input, IHM::kSpaceKey)};
    for (const NamedKey& key : kNamedKeys) {
        if (key.hardware == event.keyCode) return KeyboardReport{key.inputClass, WithKeyCode(input, key.code)};
    }
    // Named keys were matched first, so these two are reached only for other keys and go by the
    // event's character rather than its hardware code; Command-0 needs Command, while Y matches
    // with any modifiers.
    if (event.character == '0' && (event.modifierFlags & platform::kCommandKeyFlag)) {
        return KeyboardReport{IHM::kCommandZero, WithKeyCode(input, IHM::kZeroKey)};
    }
    if (event.character == 'y' || event.character == 'Y') {
        return KeyboardReport{IHM::kYKey, WithKeyCode(input, IHM::kLetterYKey)};
    }
    return std::nullopt;
}

// The checks run in order and the first that applies decides. E.g. a key in a text view of a
// secondary window while the focus type is 1 is held back, but Command-0 in the same place still
// goes.
bool ShouldDeliverKey(const platform::NativeEvent& event, platform::NativeWindow hostMainWindow,
                      const KeyboardReport& report, int focusedQtWidgetType) {
    if (!event.window || !event.hasFirstResponder) return true;
    if (event.window == hostMainWindow) return true;
    if (!event.firstResponderIsTextInput) return true;
    // Command-0 passes even into another window's text input.
    if (IHM::KeyCodeOf(report.input) == IHM::kZeroKey) return true;
    // 2 is GetFocusedQtWidgetType's "focus widget without strong focus"; 0 and 1 hold the key
    // back.
    return focusedQtWidgetType == 2;
}

// Example: last 0x9 (Shift and Command) and current 0x8 give 0x9 & ~0x8 = 0x1, so lastModifiers
// becomes 0x8 and 0x8 is reported. A later 0x8 reports nothing, because bits only ever drop here.
std::optional<IHM::KeyboardInput> ReleaseReport(IHM::KeyboardInput currentBits, IHM::KeyboardInput& lastModifiers) {
    // Masking removes the state bits and the key code, so a release report carries bare modifiers
    // with kNoKey.
    currentBits &= IHM::kModifierBits;
    // Only a lost bit matters; modifiers pressed since are not added to lastModifiers here.
    if ((lastModifiers & ~currentBits) == 0) return std::nullopt;
    lastModifiers &= currentBits;
    return lastModifiers;
}

}  // namespace TQADMQtManager
