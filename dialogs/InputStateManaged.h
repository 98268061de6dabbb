// Records the mouse buttons, keyboard modifiers and space bar of the last input event of an
// owner-drawn widget and offers a hook per event before the widget's own handling.
#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cstdint>

namespace qTQADM {

// Qt's modifier bits in the tracker's encoding: 0x20 Shift, 0x40 Control, 0x80 Alt, 0x100 Meta.
inline int32_t ModifierBits(Qt::KeyboardModifiers modifiers) {
    // Qt's Shift, Control, Alt and Meta flags are 0x02000000 to 0x10000000; shifting right by 20
    // gives 0x20 to 0x100, and the mask drops every other flag. For example Shift plus Control,
    // 0x06000000, gives 0x60.
    return static_cast<int32_t>((static_cast<uint32_t>(modifiers) >> 20) & 0x1E0);
}

// Mouse-button bits: 4 left, 8 middle, 16 right.
inline int32_t MouseButtonBits(Qt::MouseButtons buttons) {
    // Buttons other than left, middle and right add no bit.
    int32_t bits = 0;
    if (buttons & Qt::LeftButton) bits |= 4;
    if (buttons & Qt::MiddleButton) bits |= 8;
    if (buttons & Qt::RightButton) bits |= 16;
    return bits;
}

// Sits above the modifier mask 0x1E0 and the button bits, so all three can be OR-ed without
// overlap.
constexpr int32_t kSpaceBarBit = 0x200;

// Derives from the Qt widget class and inherits its constructors, so any widget type can record
// its input state.
template <typename QtWidgetClass>
class InputStateManaged : public QtWidgetClass {
public:
    using QtWidgetClass::QtWidgetClass;

    int32_t GetModifiers() const { return fModifiers; }
    int32_t GetMouseButtons() const { return fMouseButtons; }
    int32_t GetKeyState() const { return fKeyState; }

protected:
    // The hooks do nothing by default. Each runs after the state is stored and before the base
    // class handles the event.
    virtual void DoubleClickHook(QMouseEvent*) {}
    virtual void MousePressHook(QMouseEvent*) {}
    virtual void MouseReleaseHook(QMouseEvent*) {}
    virtual void MouseMoveHook(QMouseEvent*) {}
    virtual void KeyPressHook(QKeyEvent*) {}
    virtual void KeyReleaseHook(QKeyEvent*) {}
    virtual void WheelHook(QWheelEvent*) {}

    void mousePressEvent(QMouseEvent* event) override {
        // Qt's buttons() gives the buttons held after the event, so releasing the only pressed
        // button stores 0.
        Store(event->buttons(), event->modifiers());
        MousePressHook(event);
        QtWidgetClass::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        Store(event->buttons(), event->modifiers());
        MouseReleaseHook(event);
        QtWidgetClass::mouseReleaseEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        Store(event->buttons(), event->modifiers());
        DoubleClickHook(event);
        QtWidgetClass::mouseDoubleClickEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        Store(event->buttons(), event->modifiers());
        MouseMoveHook(event);
        QtWidgetClass::mouseMoveEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override {
        Store(event->buttons(), event->modifiers());
        WheelHook(event);
        QtWidgetClass::wheelEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        // Only the space key changes fKeyState: a press sets the bit, a release clears it, and
        // auto-repeated presses just set it again.
        if (event->key() == Qt::Key_Space) fKeyState |= kSpaceBarBit;
        // Key events update the modifiers only; the mouse buttons keep their value from the last
        // mouse event.
        fModifiers = ModifierBits(event->modifiers());
        KeyPressHook(event);
        QtWidgetClass::keyPressEvent(event);
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Space) fKeyState &= ~kSpaceBarBit;
        fModifiers = ModifierBits(event->modifiers());
        KeyReleaseHook(event);
        QtWidgetClass::keyReleaseEvent(event);
    }

private:
    void Store(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
        fMouseButtons = MouseButtonBits(buttons);
        fModifiers = ModifierBits(modifiers);
    }

    int32_t fModifiers = 0;
    int32_t fMouseButtons = 0;
    int32_t fKeyState = 0;
};

}  // namespace qTQADM
