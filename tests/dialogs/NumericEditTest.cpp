// Numeric edits as the user drives them: one step per wheel event, steps that stop at the limits
// (and arrows that show it), and values set by the dialog in the field's own unit.
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QWheelEvent>

#include "dialogs/TQADM_NumericEdit.h"
#include "tests/dialogs/DialogTestFixture.h"

namespace dialogtest {
namespace {

using namespace qTQADM;

Qt::KeyboardModifiers sModifiers = Qt::NoModifier;
Qt::KeyboardModifiers Modifiers() { return sModifiers; }

// A numeric edit whose step state can be read as the spin box's arrows read it.
class InspectedEdit : public TQADM_NumericEdit {
public:
    using TQADM_NumericEdit::TQADM_NumericEdit;
    using TQADM_NumericEdit::stepEnabled;
    QAbstractSpinBox::StepEnabled ArrowsEnabled() const {
        QStyleOptionSpinBox option;
        initStyleOption(&option);
        return option.stepEnabled;
    }
};

class NumericEditInput : public ::testing::Test {
protected:
    void SetUp() override { TQADM_NumericEdit::SetModifierSource(Modifiers); }
    void TearDown() override {
        TQADM_NumericEdit::SetModifierSource(nullptr);
        sModifiers = Qt::NoModifier;
    }
    // A field of points from 0 to 100 in steps of 1, focused in a shown dialog.
    InspectedEdit* ShowEdit() {
        auto* edit = new InspectedEdit(&fDialog, false, -1, 0, 100, 1);
        edit->SetUnits(kADMPointUnits);
        edit->Move(20, 20);
        fDialog.resize(300, 200);
        fDialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&fDialog));
        fDialog.activateWindow();
        edit->setFocus();
        Settle();
        EXPECT_TRUE(edit->hasFocus());
        fDialog.ClearRecords();
        return edit;
    }
    static bool Wheel(QWidget* widget, QPoint angleDelta) {
        const QPoint inside(5, 5);
        QWheelEvent wheel(QPointF(inside), QPointF(widget->mapToGlobal(inside)), QPoint(), angleDelta, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        wheel.setAccepted(false);
        QApplication::sendEvent(widget, &wheel);
        return wheel.isAccepted();
    }
    TestDialog fDialog;
};

struct WheelCase {
    const char* name;
    QPoint delta;
    Qt::KeyboardModifiers modifiers;
    double value;  // from 10
};

TEST_F(NumericEditInput, OneWheelEventIsOneStep) {
    InspectedEdit* edit = ShowEdit();
    const WheelCase cases[] = {
        {"a fine wheel's small delta", {0, 15}, Qt::NoModifier, 11},
        {"small delta down", {0, -15}, Qt::NoModifier, 9},
        {"one notch", {0, 120}, Qt::NoModifier, 11},
        {"a fast turn of two notches", {0, 240}, Qt::NoModifier, 11},
        {"the larger component: horizontal", {-240, 30}, Qt::NoModifier, 9},
        {"the larger component: vertical", {30, -60}, Qt::NoModifier, 9},
        {"no movement", {0, 0}, Qt::NoModifier, 10},
        {"shift scales the step", {0, 30}, Qt::ShiftModifier, 20},
        {"command halves it", {0, -30}, Qt::ControlModifier, 9.5},
    };
    for (const WheelCase& c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetValue(kADMPointUnits, 10);
        sModifiers = c.modifiers;
        EXPECT_TRUE(Wheel(edit, c.delta));
        sModifiers = Qt::NoModifier;
        EXPECT_DOUBLE_EQ(edit->GetValue(kADMPointUnits), c.value);
    }
    // A series of small deltas steps on every one of them.
    edit->SetValue(kADMPointUnits, 10);
    for (int i = 0; i < 4; ++i) Wheel(edit, {0, 30});
    EXPECT_DOUBLE_EQ(edit->GetValue(kADMPointUnits), 14);

    // Without the focus the wheel scrolls what lies beneath.
    edit->clearFocus();
    EXPECT_FALSE(Wheel(edit, {0, 120}));
    EXPECT_DOUBLE_EQ(edit->GetValue(kADMPointUnits), 14);
}

struct LimitCase {
    const char* name;
    double value;
    bool readOnly;
    QAbstractSpinBox::StepEnabled enabled;
};

// The field steps only where it can go: the arrows show it, and a key or the wheel towards a limit
// the value already has changes nothing, not even the field's modified state.
TEST_F(NumericEditInput, StepsStopAtTheLimits) {
    InspectedEdit* edit = ShowEdit();
    edit->ShowSpinButtons(true);
    const LimitCase cases[] = {
        {"at the minimum", 0, false, QAbstractSpinBox::StepUpEnabled},
        {"just above it", 0.5, false, QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled},
        {"in between", 50, false, QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled},
        {"at the maximum", 100, false, QAbstractSpinBox::StepDownEnabled},
        {"read-only", 50, true, QAbstractSpinBox::StepNone},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        edit->setReadOnly(c.readOnly);
        edit->SetValue(kADMPointUnits, c.value);
        EXPECT_EQ(edit->stepEnabled(), c.enabled);
        // A style that disables the arrows at the limits draws them as the field steps; the host
        // look draws both arrows whatever the value.
        if (edit->style()->styleHint(QStyle::SH_SpinControls_DisableOnBounds, nullptr, edit)) {
            EXPECT_EQ(edit->ArrowsEnabled(), c.enabled);
        }
    }
    edit->setReadOnly(false);

    for (const bool down : {true, false}) {
        SCOPED_TRACE(down ? "down at the minimum" : "up at the maximum");
        edit->SetValue(kADMPointUnits, down ? 0 : 100);
        const QString text = edit->text();
        edit->SetModified(false);
        fDialog.ClearRecords();
        QTest::keyClick(edit, down ? Qt::Key_Down : Qt::Key_Up);
        Wheel(edit, {0, down ? -120 : 120});
        EXPECT_EQ(edit->text(), text);
        EXPECT_FALSE(edit->IsModified());
        EXPECT_TRUE(fDialog.notified.empty());
    }
}

// A value given without a unit is in points; the field keeps showing its own unit.
TEST_F(NumericEditInput, AValueWithoutAUnitIsShownInTheFieldsUnit) {
    auto* millimetres = new TQADM_NumericEdit(&fDialog, false, -1, 0, 1000, 1);
    millimetres->SetUnits(kADMMillimeterUnits);
    millimetres->SetValue(kADMNoUnits, 72);
    EXPECT_EQ(millimetres->GetUnits(), kADMMillimeterUnits);
    EXPECT_EQ(millimetres->text(), "25.4 mm");
    EXPECT_DOUBLE_EQ(millimetres->GetValue(kADMInchUnits), 1);
    EXPECT_DOUBLE_EQ(millimetres->GetValue(kADMPointUnits), 72);
    millimetres->stepBy(1);
    EXPECT_EQ(millimetres->text(), "26 mm") << "it steps in its own unit";
    millimetres->SetValue(kADMInchUnits, 2);
    EXPECT_EQ(millimetres->text(), "50.8 mm");

    auto* plain = new TQADM_NumericEdit(&fDialog, false, -1, 0, 1000, 1);
    plain->SetValue(kADMNoUnits, 7);
    EXPECT_EQ(plain->text(), "7");
    EXPECT_DOUBLE_EQ(plain->GetValue(kADMNoUnits), 7);
}

// A dialog destroyed while a field of it has the focus (its owner deletes it while it is shown, or
// the application goes while it is open) is not called back from its own destruction.
TEST(NumericEditFocus, ADialogDestroyedWhileAFieldHasTheFocusIsNotCalledBack) {
    auto* dialog = new TestDialog;
    auto* edit = new TQADM_NumericEdit(dialog, false, -1, 0, 100, 1);
    edit->SetUnits(kADMPointUnits);
    dialog->resize(200, 100);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    dialog->activateWindow();
    edit->setFocus();
    Settle();
    ASSERT_TRUE(edit->hasFocus());
    edit->GetLineEdit()->setText("42");
    edit->SetModified(true);
    delete dialog;  // hiding it takes the focus away from the field
    Settle();
}

}  // namespace
}  // namespace dialogtest
