// Line-type colours as RGB for display: the palette's row swatch, the colour patch of the new
// line type dialog and the register-marks dialog's swatches.
#pragma once

#include "AIColor.h"
#include "SPTypes.h"

struct LineTypeRGB {
    float red = 0, green = 0, blue = 0;  // 0 .. 1
};

// 0, "!IMP" (an invalid custom colour or an unknown custom kind) or the colour conversion's error.
ASErr AIColorToRGB(const AIColor& color, bool ignoreTint, LineTypeRGB* rgb);
ASErr CustomColorToRGB(const AICustomColor& custom, double tint, LineTypeRGB* rgb);

// The 16-bit forms; the output is left as it was on an error.
void CustomColorToAIRGBColor(const AICustomColor& custom, AIRGBColor* rgb);
void AIColorToAIRGBColor(const AIColor& color, bool ignoreTint, AIRGBColor* rgb);
// Three-colour values are shown as they would print: through CMYK and back.
ASErr AIColorToDisplayRGB(const AIColor& color, AIRGBColor* rgb);

// One component in 16 bits: component × 65535 truncated, components outside 0 .. 1 (or not a
// number) held to the nearest end first.
uint16_t ToColorComponent16(float component);

constexpr ASErr kErrNotImplemented = FourCharCode("!IMP");
