/*
 * Builds the default register-mark options and copies the mark style fields between a CutOption
 * and a RegmarkStyle. For placement, it converts the lengths into artwork units.
 */
#include "regmarks/CutOption.h"

#include "regmarks/RegmarkDensity.h"
#include "wrapper/HXW_Environment.h"

AIColor RegmarkBlack() {
    AIColor color{};
    color.kind = kFourColor;
    // The four values are cyan, magenta, yellow and black, so this is solid black ink only.
    color.f = AIFourColorStyle{0, 0, 0, 1.0};
    return color;
}

AIColor RegmarkNoColor() {
    AIColor color{};
    color.kind = kNoneColor;
    return color;
}

CutOption::CutOption()
    : count(RegmarkCountFromSliderValue(0.5)), fillColor(RegmarkBlack()), strokeColor(RegmarkNoColor()) {}

CutOption::~CutOption() = default;

void CutOption::GetMarkStyle(RegmarkStyle& style) const {
    style = RegmarkStyle{shape, size, strokeWeight, fillColor, strokeColor};
}

void CutOption::SetMarkStyle(const RegmarkStyle& style) {
    shape = style.shape;
    size = style.size;
    strokeWeight = style.strokeWeight;
    fillColor = style.fillColor;
    strokeColor = style.strokeColor;
}

void CutOption::ToPlacementParams(RegmarkStyle& style) const {
    const double u = HXW_GetDocumentScaleFactor();
    // For example, with a scale factor of 2, a 17 pt size becomes 8.5 artwork units.
    style = RegmarkStyle{shape, size / u, strokeWeight / u, fillColor, strokeColor};
}
