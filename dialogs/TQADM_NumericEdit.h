// The numeric edit field: a spin box whose text is a number with units, kept in step with its value
// by a DimensionController, with arrow and wheel stepping and clamping to its limits.
#pragma once

#include <QAbstractSpinBox>

#include "dialogs/DimensionController.h"
#include "dialogs/TQADM_EditTextTarget.h"
#include "dialogs/TQADM_Item.h"
#include "dialogs/TQADM_QMetaObjectProxy.h"

namespace qTQADM {

class TQADM_NumericEdit : public TQADM_QMetaObjectProxy<TQADM_Item, QAbstractSpinBox>,
                          public internal::TQADM_EditTextTarget,
                          public internal::TQADM_ModifiedFlag {
    Q_OBJECT

public:
    // Minimum and maximum in points; a precision < 0 comes from the increment (or is automatic).
    TQADM_NumericEdit(TQADM_ItemParent* parent, bool immediate, int precision, double minimum, double maximum,
                      double increment);

    void SetUnits(ADMUnits units);
    ADMUnits GetUnits() const { return fUnits; }
    void SetPrecision(int precision) { fController.SetPrecision(precision); }
    double GetValue(ADMUnits units) const;
    // The value in the given units, shown in the field's own units; kADMNoUnits means points.
    void SetValue(ADMUnits units, double value);
    void SetMaxTextLength(int n);
    int GetMaxTextLength() const { return fTextLength; }
    void SetAllowEmpty(bool on);
    void ShowSpinButtons(bool on);
    bool IsModified() const;
    void SetModified(bool modified);
    void SetEditText(const QString& text, bool reactNow);
    void SetIncrement(double increment) { fIncrement = increment; }
    double GetIncrement() const { return fIncrement; }
    DimensionController& GetController() { return fController; }
    QLineEdit* GetLineEdit() const { return lineEdit(); }

    void SetEditTextFromItem(const QString& text) override;
    bool TakeModified() override;

    QSize sizeHint() const override;
    void stepBy(int steps) override;

    // The keyboard modifiers that scale a step (Qt's current ones unless a test sets a source).
    typedef Qt::KeyboardModifiers (*ModifierSource)();
    static void SetModifierSource(ModifierSource source);

public slots:
    void ParseAndNotify(bool forceFullParse = false);
    void ParseAndCallOnNumericTextEditChanged(bool forceFullParse = false) { ParseAndNotify(forceFullParse); }

protected:
    StepEnabled stepEnabled() const override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    int EffectivePrecision() const { return fController.GetPrecision(); }
    void Step(int steps);

    ADMUnits fUnits = kADMNoUnits;
    bool fAllowEmpty = false;
    bool fImmediate;
    double fIncrement;
    int32_t fTextLength = -1;
    QString fFocusInText;
    DimensionController fController;
};

}  // namespace qTQADM
