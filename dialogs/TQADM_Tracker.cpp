/*
 * A tracker carries one mouse or key action together with its modifiers, key code and position.
 * Copies share a reference-counted State holding a handled flag, which IsHandled reads, so every
 * copy sees the same flag.
 */
#include "dialogs/TQADM_Tracker.h"

#include <QKeyEvent>

namespace qTQADM {

TQADM_Tracker::TQADM_Tracker(int32_t action, int32_t modifiers, int32_t key, int32_t x, int32_t y)
    : fAction(action), fModifiers(modifiers), fKey(key), fX(x), fY(y), fState(new State{1, false}) {}

TQADM_Tracker::TQADM_Tracker(const TQADM_Tracker& other)
    : fAction(other.fAction),
      fModifiers(other.fModifiers),
      fKey(other.fKey),
      fX(other.fX),
      fY(other.fY),
      fState(other.fState) {
    if (fState) ++fState->references;
}

TQADM_Tracker& TQADM_Tracker::operator=(const TQADM_Tracker& other) {
    if (this == &other) return *this;
    // The new reference is taken before Release, so a state shared by both trackers is never freed
    // in between.
    if (other.fState) ++other.fState->references;
    Release();
    fAction = other.fAction;
    fModifiers = other.fModifiers;
    fKey = other.fKey;
    fX = other.fX;
    fY = other.fY;
    fState = other.fState;
    return *this;
}

TQADM_Tracker::~TQADM_Tracker() { Release(); }

void TQADM_Tracker::Release() {
    // The last tracker to release the state deletes it.
    if (fState && --fState->references == 0) delete fState;
    fState = nullptr;
}

bool TQADM_Tracker::IsHandled() const { return fState && fState->handled; }

// Maps a few Qt keys to fixed codes, and the keypad 0 gets its own code. Any other key, or a null
// event, gives 0.
int32_t TQADM_Tracker::KeyCode(const QKeyEvent* event) {
    if (!event) return 0;
    switch (event->key()) {
        case Qt::Key_Space:
            return 32;
        case Qt::Key_0:
            return (event->modifiers() & Qt::KeypadModifier) ? 224 : 48;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Shift:
            return 241;
        case Qt::Key_Control:
            return 244;
        default:
            return 0;
    }
}

}  // namespace qTQADM
