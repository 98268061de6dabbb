/*
 * A spin-box field for numbers with units: the text lives in the line edit, while fController
 * parses it, formats it, clamps it to the limits and converts it between units. Typing, the spin
 * buttons, the arrow keys and the wheel all reach fController, then the dialog hears of the change
 * through InvokeDialogSlot("OnNumericTextEditChanged"). An immediate field parses on each
 * keystroke, and any other field parses when editing finishes. When empty text is allowed, an
 * empty field is kept empty across changes of unit and focus.
 */
#include "dialogs/TQADM_NumericEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "dialogs/TQADM_QtEntry.h"
#include "qtmanager/QtManager.h"

namespace qTQADM {

namespace {

Qt::KeyboardModifiers ApplicationModifiers() { return QGuiApplication::keyboardModifiers(); }
// Step reads the modifier keys through this pointer, so they can be supplied from outside;
// SetModifierSource with null restores the application's own keys.
TQADM_NumericEdit::ModifierSource sModifierSource = ApplicationModifiers;

}  // namespace

void TQADM_NumericEdit::SetModifierSource(ModifierSource source) {
    sModifierSource = source ? source : ApplicationModifiers;
}

TQADM_NumericEdit::TQADM_NumericEdit(TQADM_ItemParent* parent, bool immediate, int precision, double minimum,
                                     double maximum, double increment)
    : TQADM_QMetaObjectProxy(parent, kTypeTextEdit),
      fImmediate(immediate),
      fIncrement(increment),
      fController([this] { return text(); }, [this](const QString& t) { SetEditText(t, true); },
                  [this](const QString& t) { SetEditText(t, false); }, Dimension{0, kADMPointUnits}) {
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    SetUnits(kADMNoUnits);
    fController.SetMinimum(minimum);
    fController.SetMaximum(maximum);
    // With no precision given, an increment below 1 sets it: 0.25 gives floor(-0.602 + 0.0001) =
    // -1, so 1 digit; 0.01 gives 2. The 0.0001 keeps a log just under a whole number from adding a
    // digit.
    if (precision < 0) {
        if (increment > 0 && increment < 1) {
            fController.SetPrecision(static_cast<int>(-std::floor(std::log10(increment) + 0.0001)));
        }
    } else {
        fController.SetPrecision(precision);
        // Width in digits. For minimum -100, maximum 50 and precision 2: the sign adds 1 to both,
        // 100 gives 2 + 1 = 3, 50 gives 1 + 1 = 2, so n = 3 and the length is 3 + 2 + 1 = 6.
        const int sign = minimum < 0 ? 1 : 0;
        int n = 0;
        if (std::fabs(minimum) >= 10) n = std::max(0, static_cast<int>(std::log10(std::fabs(minimum))) + sign);
        if (std::fabs(maximum) >= 10) n = std::max(n, static_cast<int>(std::log10(std::fabs(maximum))) + sign);
        SetMaxTextLength(n + precision + 1);
    }
    SetFont(0);
    // Lets the controller ask for the current value in any unit, through GetValue.
    fController.SetReferenceValueFunction([this](ADMUnits units) { return GetValue(units); });
    fController.FormatImmediate();
    // textEdited fires only for user typing, not for setText, so text written by SetEditText does
    // not parse twice.
    if (immediate) {
        connect(this, SIGNAL(editingFinished()), &fController, SLOT(FormatImmediate()));
        connect(lineEdit(), SIGNAL(textEdited(const QString&)), this, SLOT(ParseAndCallOnNumericTextEditChanged()));
    } else {
        connect(this, SIGNAL(editingFinished()), this, SLOT(ParseAndCallOnNumericTextEditChanged()));
    }
    setFocusPolicy(Qt::StrongFocus);
}

// fUnits is kept for the suffix in sizeHint. Changing units reformats the text, which would fill
// an empty field; that emptiness is put back with the edit's signals blocked.
void TQADM_NumericEdit::SetUnits(ADMUnits units) {
    fUnits = units;
    if (!fAllowEmpty) {
        fController.SetUnits(units);
        return;
    }
    const bool wasEmpty = text().isEmpty();
    fController.SetUnits(units);
    if (wasEmpty && !text().isEmpty()) {
        const QSignalBlocker blocker(lineEdit());
        lineEdit()->setText(QString());
    }
}

double TQADM_NumericEdit::GetValue(ADMUnits units) const { return fController.GetValue().ConvertTo(units).value; }

void TQADM_NumericEdit::SetValue(ADMUnits units, double value) {
    // A value given without a unit is in points, as the limits are; the field keeps the unit it
    // shows and gets the value converted into it (a field without a unit takes it as it is).
    fController.SetValue({value, units == kADMNoUnits ? kADMPointUnits : units});
}

// Clearing the special value text makes the spin box measure itself again, so the resize uses the
// new length.
void TQADM_NumericEdit::SetMaxTextLength(int n) {
    fTextLength = std::max(n, 1);
    setSpecialValueText(QString());
    resize(sizeHint());
}

void TQADM_NumericEdit::SetAllowEmpty(bool on) {
    const bool wasOn = fAllowEmpty;
    fAllowEmpty = on;
    // Turning empty text off applies the current unit again, so a blank field shows the formatted
    // value.
    if (wasOn && !on) fController.SetUnits(fController.GetValue().units);
}

void TQADM_NumericEdit::ShowSpinButtons(bool on) {
    // Does nothing when the buttons are already as asked; unpolish and polish make the style
    // measure the field again with or without arrows.
    if ((buttonSymbols() != QAbstractSpinBox::NoButtons) == on) return;
    style()->unpolish(this);
    setButtonSymbols(on ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
    setSpecialValueText(QString());
    style()->polish(this);
    resize(sizeHint());
}

bool TQADM_NumericEdit::IsModified() const { return lineEdit()->isModified(); }
void TQADM_NumericEdit::SetModified(bool modified) { lineEdit()->setModified(modified); }

// Reads the user-edit flag and clears it in one step.
bool TQADM_NumericEdit::TakeModified() {
    const bool modified = IsModified();
    SetModified(false);
    return modified;
}

// Text set by the program does not count as the user's edit.
void TQADM_NumericEdit::SetEditTextFromItem(const QString& t) {
    SetEditText(t, true);
    SetModified(false);
}

// Signals are blocked so that setting the text does not start another parse, and the modified flag
// is restored because setText clears it. An immediate field tells the dialog only when there is
// one. A focused field selects all; an unfocused one shows its start.
void TQADM_NumericEdit::SetEditText(const QString& t, bool reactNow) {
    if (t != text()) {
        QLineEdit* edit = lineEdit();
        {
            const QSignalBlocker blocker(edit);
            const bool modified = edit->isModified();
            edit->setText(t);
            edit->setModified(modified);
        }
        if (fImmediate) {
            if (reactNow) fController.ParseImmediate();
            if (GetDialog()) InvokeDialogSlot("OnNumericTextEditChanged");
        }
    }
    if (hasFocus()) {
        selectAll();
    } else {
        lineEdit()->setCursorPosition(0);
    }
}

void TQADM_NumericEdit::ParseAndNotify(bool forceFullParse) {
    internal::GuardQtEntry("NumericEdit", [&] {
        // A forced or deferred parse is a full one; an immediate field otherwise parses as the
        // user types.
        if (forceFullParse || !fImmediate) {
            fController.Parse();
        } else {
            fController.ParseImmediate();
        }
        InvokeDialogSlot("OnNumericTextEditChanged");
    });
}

void TQADM_NumericEdit::stepBy(int steps) {
    if (steps == 0) return;
    internal::GuardQtEntry("NumericEditStep", [&] { Step(steps); });
}

// The typed text is parsed first, so the step starts from it. Ctrl halves the step and Shift
// multiplies it by 10: with increment 1 and Shift, one step down is -10, and both keys together
// give 5.
void TQADM_NumericEdit::Step(int steps) {
    fController.ParseImmediate();
    const double old = fController.GetValue().ToPoints();
    SetModified(true);
    double delta = steps * fIncrement;
    const Qt::KeyboardModifiers modifiers = sModifierSource();
    if (modifiers & Qt::ControlModifier) delta *= 0.5;
    if (modifiers & Qt::ShiftModifier) delta *= 10;
    fController.Step(delta);
    // A deferred field notifies only when the value in points moved; a step at a limit tells it
    // nothing.
    if (!fImmediate && fController.GetValue().ToPoints() != old) InvokeDialogSlot("OnNumericTextEditChanged");
}

// The comparison is in points, the unit of the limits: at the minimum only the up step is enabled,
// and a read-only field has none.
QAbstractSpinBox::StepEnabled TQADM_NumericEdit::stepEnabled() const {
    if (isReadOnly()) return StepNone;
    const double v = fController.GetValue().ToPoints();
    StepEnabled enabled = StepNone;
    if (v > fController.GetMinimum()) enabled |= StepDownEnabled;
    if (v < fController.GetMaximum()) enabled |= StepUpEnabled;
    return enabled;
}

QSize TQADM_NumericEdit::sizeHint() const {
    const QSize base = QAbstractSpinBox::sizeHint();
    const int frame = style()->pixelMetric(QStyle::PM_SpinBoxFrameWidth, nullptr, this);
    int w = std::max(base.width(), lineEdit()->sizeHint().width() + 2 * frame);
    const int h = std::max(base.height(), lineEdit()->minimumSizeHint().height() + 2 * frame);
    // The edit area is widened or narrowed to fit fTextLength zeros, a point when there are
    // decimals, the unit suffix and a space when asked, plus 5 pixels.
    if (fTextLength > 0) {
        QStyleOptionSpinBox option;
        initStyleOption(&option);
        option.rect = QRect(0, 0, w, h);
        bool blank = false;
        const QString suffix = GetUnitSuffix(fUnits, &blank);
        QString sample(fTextLength, QLatin1Char('0'));
        if (EffectivePrecision() > 0) sample += QLatin1Char('.');
        sample += suffix;
        if (blank) sample += QLatin1Char(' ');
        const QRect field = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, this);
        w = w - field.width() + option.fontMetrics.horizontalAdvance(sample) + 5;
    }
    return QSize(w, h);
}

void TQADM_NumericEdit::focusInEvent(QFocusEvent* e) {
    // Focus moving to or from a popup leaves text and flags alone.
    if (e->reason() == Qt::PopupFocusReason) {
        QAbstractSpinBox::focusInEvent(e);
        return;
    }
    // The text at focus-in is kept, so invalid text can be undone when focus leaves. A full parse
    // reformats the text, and the field counts as modified only if that changed it.
    if (fAllowEmpty) fFocusInText = text();
    QAbstractSpinBox::focusInEvent(e);
    if (fAllowEmpty && text().isEmpty()) {
        SetModified(false);
        return;
    }
    const QString before = text();
    fController.Parse();
    SetModified(text() != before);
}

void TQADM_NumericEdit::focusOutEvent(QFocusEvent* e) {
    if (e->reason() == Qt::PopupFocusReason) {
        QAbstractSpinBox::focusOutEvent(e);
        return;
    }
    bool emptyAfter = false;
    // Invalid text goes back to the focus-in text; if that was empty, the field is emptied after
    // the base handler, which may have filled it in.
    if (fAllowEmpty && !fController.IsTextValid()) {
        if (!fFocusInText.isEmpty()) {
            const QSignalBlocker blocker(lineEdit());
            lineEdit()->setText(fFocusInText);
        } else {
            emptyAfter = true;
        }
    }
    QAbstractSpinBox::focusOutEvent(e);
    if (emptyAfter) {
        const QSignalBlocker blocker(lineEdit());
        lineEdit()->setText(QString());
    }
    if (e->reason() != Qt::ActiveWindowFocusReason) lineEdit()->setCursorPosition(0);
}

void TQADM_NumericEdit::keyPressEvent(QKeyEvent* e) {
    if (isReadOnly()) return;
    const int key = e->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        // One step per key; the Command and Shift keys scale it in stepBy alone (the style's own
        // step modifier would multiply it again).
        const int steps = key == Qt::Key_Up ? 1 : -1;
        if (stepEnabled() & (steps > 0 ? StepUpEnabled : StepDownEnabled)) stepBy(steps);
        e->accept();
        return;
    }
    const bool nonModal = TQADMQtManager::QtManager::IsOnNonModalDialog(this);
    if (!(key == Qt::Key_Return || key == Qt::Key_Enter || (key == Qt::Key_Escape && nonModal))) {
        QAbstractSpinBox::keyPressEvent(e);
        return;
    }
    // Blocking this widget's signals keeps editingFinished from the base handler from starting a
    // second parse; the modified flag from before the key is kept.
    const QSignalBlocker blocker(this);
    const Dimension typed = ParseDimension(text(), fController.GetValue().units, 0);
    const bool modified = IsModified();
    QAbstractSpinBox::keyPressEvent(e);
    if (nonModal) {
        e->accept();
        clearFocus();
    }
    SetModified(modified);
    internal::GuardQtEntry("NumericEditReturn", [&] {
        fController.Parse();
        InvokeDialogSlot("OnNumericTextEditChanged");
    });
    // In a modal dialog the key goes on to the dialog (ignored) only when the parsed value matches
    // what was typed within half of the last digit, e.g. 0.005 at precision 2. A value that was
    // clamped or reformatted keeps the key, so the first press only commits.
    if (!nonModal) {
        const double tolerance = 0.5 * std::pow(0.1, EffectivePrecision());
        if (typed.units != kADMParseFailed && std::fabs(typed.value - fController.GetValue().value) < tolerance) {
            e->ignore();
        } else {
            e->accept();
        }
    }
}

void TQADM_NumericEdit::wheelEvent(QWheelEvent* e) {
    if (isReadOnly()) return;
    // The wheel steps only a focused field under the pointer; any other wheel event is ignored so
    // that an outer view can scroll.
    if (hasFocus() && rect().contains(e->position().toPoint())) {
        // One step per wheel event, up or down by the larger of the two components, whatever its
        // size: this Qt's spin box would add the deltas up and step once per 120, so that a fine
        // wheel or a trackpad never stepped and a fast turn stepped twice. The Command and Shift
        // keys scale the step in stepBy alone, as for the arrow keys.
        const QPoint delta = e->angleDelta();
        const int larger = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
        if (larger != 0) {
            const int steps = larger > 0 ? 1 : -1;
            if (stepEnabled() & (steps > 0 ? StepUpEnabled : StepDownEnabled)) stepBy(steps);
        }
        e->accept();
        return;
    }
    e->ignore();
}

}  // namespace qTQADM
