/*
 * Keeps a Dimension in step with a text field reached only through three callbacks: one reads the
 * text, one writes it at once, one writes it otherwise. Every Assign clamps the value to the
 * minimum and maximum in points, and text is written only when the formatted value differs from
 * what is shown. Parsing reads the field in the current units and keeps the current value when the
 * text does not parse; Parse, ParseImmediate and Step then emit Parsed.
 */
#include "dialogs/DimensionController.h"

#include <cmath>
#include <limits>

namespace qTQADM {

DimensionController::DimensionController(TextGetter getText, TextSetter setTextNow, TextSetter setText,
                                         const Dimension& initial)
    : fGetText(std::move(getText)),
      fSetTextNow(std::move(setTextNow)),
      fSetText(std::move(setText)),
      fReferenceValue([](ADMUnits) { return 0.0; }),
      fMaximum(std::numeric_limits<double>::max()),
      fMinimum(std::numeric_limits<double>::min()) {
    // A zero value only has its text written at once with automatic precision and does not pass
    // through Assign.
    if (initial.value != 0) {
        Assign(initial);
    } else {
        fSetTextNow(FormatDimension(initial, -1));
    }
}

void DimensionController::SetValue(const Dimension& d) {
    // A value without units counts as already in the current units; any other is converted, so 1
    // inch into a millimetre controller becomes 25.4 mm.
    if (d.units == kADMNoUnits || d.units == fCurrent.units) {
        Assign(d);
    } else {
        Assign(d.ConvertTo(fCurrent.units));
    }
}

void DimensionController::SetUnits(ADMUnits units) { Assign(fCurrent.ConvertTo(units)); }

// A negative precision means the automatic one, such as 4 digits for inches.
int DimensionController::GetPrecision() const { return fPrecision >= 0 ? fPrecision : AutomaticPrecision(fCurrent.units); }

bool DimensionController::IsTextValid() {
    return ParseDimension(fGetText(), fCurrent.units, 0).units != kADMParseFailed;
}

Dimension DimensionController::Clamped(const Dimension& d) const {
    const double points = d.ToPoints();
    Dimension r = d;
    // The bounds are in points and go back into the value's own units: a minimum of 72 points with
    // inch units gives 1 inch.
    if (fMinimum > points) {
        r.value = fMinimum / PointsPerUnit(d.units);
    } else if (fMaximum < points) {
        r.value = fMaximum / PointsPerUnit(d.units);
    }
    return r;
}

void DimensionController::Assign(const Dimension& d, bool noText) {
    fCurrent = Clamped(d);
    if (noText) return;
    const QString text = FormatDimension(fCurrent, fPrecision);
    if (text != fGetText()) fSetText(text);
}

Dimension DimensionController::ParseText() {
    return ParseDimension(fGetText(), fCurrent.units, fReferenceValue ? fReferenceValue(fCurrent.units) : 0.0);
}

void DimensionController::Parse() {
    const Dimension r = ParseText();
    Assign(r.units == kADMParseFailed ? fCurrent : r);
    emit Parsed();
}

void DimensionController::ParseImmediate() {
    const Dimension r = ParseText();
    // Unlike Parse, the text is left as typed; FormatImmediate writes it.
    fCurrent = Clamped(r.units == kADMParseFailed ? fCurrent : r);
    emit Parsed();
}

void DimensionController::FormatImmediate() { fSetTextNow(FormatDimension(fCurrent, fPrecision)); }

void DimensionController::Step(double delta) {
    if (std::fabs(delta) < 1e-10) return;
    const double c = fCurrent.value;
    const double s = std::fabs(delta);
    // Moves to the next multiple of the step in its direction, or one step further when already on
    // one. With a step of 0.5: 2.3 goes to 2.5 and 2.5 goes to 3.0; with a step of -0.5, 2.3 goes
    // to 2.0.
    double target = delta > 0 ? std::ceil(c / s) * s : std::floor(c / s) * s;
    if (std::fabs(target - c) < 1e-10) target += delta;
    // The new value goes through the text and is parsed back, so it is rounded to the shown
    // precision and clamped as typed text would be.
    const QString text = FormatDimension({target, fCurrent.units}, fPrecision);
    if (text != fGetText()) fSetText(text);
    const Dimension r = ParseText();
    Assign(r.units == kADMParseFailed ? fCurrent : r);
    emit Parsed();
}

}  // namespace qTQADM
