// The input record handed to every Track hook: action and key codes, modifier bits, the point and a
// handled flag shared by all copies.
#pragma once

#include <cstdint>

#include "dialogs/TQADM_Types.h"

class QKeyEvent;

namespace qTQADM {

class TQADM_Tracker {
public:
    enum Action : int32_t {
        kMouseMovedDown = 1,
        kMouseMovedUp = -1,
        kLeftPressed = 2,
        kOtherPressed = 3,
        kRightPressed = 4,
        kLeftReleased = -2,
        kOtherReleased = -3,
        kRightReleased = -4,
        kWheel = 12,
        kKeyEvent = -15,
        kSpaceReleased = -9,
        kDoubleClick = 1000,
        kToolTip = 1001,
    };

    TQADM_Tracker(int32_t action, int32_t modifiers, int32_t key, int32_t x, int32_t y);
    TQADM_Tracker(const TQADM_Tracker& other);
    TQADM_Tracker& operator=(const TQADM_Tracker& other);
    ~TQADM_Tracker();

    int32_t GetAction() const { return fAction; }
    int32_t GetModifiers() const { return fModifiers; }
    int32_t GetKey() const { return fKey; }
    bool IsDoubleClick() const { return fAction == kDoubleClick; }
    bool IsMouseDown() const { return fAction == kDoubleClick || fAction == kLeftPressed; }
    bool IsMouseUp() const { return fAction == kDoubleClick || fAction == kLeftReleased; }
    ADMPoint GetPoint() const { return {fX, fY}; }
    bool IsHandled() const;

    // The tracker key code of a key event (32 space, 224 keypad 0, 48 zero, 27 Esc, 241 Shift,
    // 244 Control, else 0).
    static int32_t KeyCode(const QKeyEvent* event);

private:
    struct State {
        int32_t references;
        bool handled;
    };
    void Release();

    int32_t fAction;
    int32_t fModifiers;
    int32_t fKey;
    int32_t fX;
    int32_t fY;
    State* fState;
};

}  // namespace qTQADM
