/*
 * Gives a cross a visible stroke weight and measures the square each shape occupies.
 */
#include "regmarks/RegmarkStyle.h"

void EnsureCrossStrokeWeight(RegmarkStyle& style) {
    if (style.shape == kRegmarkCross && style.strokeWeight == 0) style.strokeWeight = kOneMillimetre;
}

double GetMarkExtent(const RegmarkStyle& style) {
    switch (style.shape) {
    case kRegmarkRound: return style.size + style.strokeWeight;
    case kRegmarkCross:
        // Example: size 17, weight 2.83 gives about 22.67 with a fill, 17 without.
        return style.fillColor.kind == kNoneColor ? style.size : style.size + 2 * style.strokeWeight;
    default: return 0;
    }
}
