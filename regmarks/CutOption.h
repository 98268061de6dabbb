// The register-mark options that the register-marks dialog edits and the command and the tools use,
// kept in the host's preferences under "Fyrnel". Lengths are in points.
#pragma once

#include <cstdint>

#include "AIColor.h"
#include "regmarks/RegmarkStyle.h"

// What the dialog's OK does.
enum RegmarkAction : int32_t {
    kRegmarksManually = 0,
    kRegmarksAtCorners = 1,
    kRegmarksAutomatic = 2,
};

class CutOption {
public:
    // Defaults: a round 6 mm mark with a 1 mm stroke weight, filled black, no stroke, corner marks,
    // the middle density of the current document. Make one only inside a host call.
    CutOption();
    virtual ~CutOption();

    void GetMarkStyle(RegmarkStyle& style) const;
    void SetMarkStyle(const RegmarkStyle& style);
    // The style with its lengths in artwork units: divided by the document scale.
    void ToPlacementParams(RegmarkStyle& style) const;

    // Reads "Size", "StrokeWeight", "sliderrealvalue", "Shape" and "Action" under "Fyrnel"; an
    // absent key keeps the field, a value out of range gives the field's default.
    void LoadPreferences();
    // Writes the same keys in the same order. The colours are never stored.
    void SavePreferences();

    int32_t shape = kRegmarkRound;
    int32_t action = kRegmarksAtCorners;
    int64_t count;
    double size = kSixMillimetres;
    double strokeWeight = kOneMillimetre;
    AIColor fillColor;
    AIColor strokeColor;
};

// Four-colour black and no colour.
AIColor RegmarkBlack();
AIColor RegmarkNoColor();
