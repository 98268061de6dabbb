// One line type: a named colour that stands for one kind of tool path on a cutting table, and a
// group of line types as the definition files list them.
#pragma once

#include <string>
#include <vector>

#include "AIColor.h"
#include "AIUnicodeString.h"

class LineType {
public:
    LineType() { colour.color = AIColor{}; }

    // The colour as a host colour: a custom definition becomes four-colour, three-colour (Lab
    // through the colour conversion) or none; a host colour is returned unchanged.
    AIColor ToAIColor() const;

    // true: colour.custom holds a custom-colour definition; false: colour.color a host colour.
    bool isCustomDataModel = false;
    ai::UnicodeString name;
    union Colour {
        AIColor color;
        AICustomColor custom;
    } colour;
};

struct LineTypeGroup {
    std::string name;  // UTF-8: "Standard", "Custom" or a group of the definition file
    std::vector<LineType> lineTypes;
};

// Lab values converted to a three-colour host colour; the conversion's error is not looked at.
AIColor LabToColor(double l, double a, double b);

// The most characters a line-type name may have.
constexpr size_t kMaxLineTypeNameLength = 31;
