// The look of one register mark as the generators and the placement see it, and the lengths that
// follow from it.
#pragma once

#include <cstdint>

#include "AIColor.h"

// Mark shapes.
enum RegmarkShape : int32_t {
    kRegmarkRound = 0,
    kRegmarkCross = 1,
};

constexpr double kOneMillimetre = 2.8346456692913384;   // in points
constexpr double kSixMillimetres = 17.007874015748033;  // in points

struct RegmarkStyle {
    int32_t shape;  // kRegmarkRound, kRegmarkCross; any other value makes no mark
    double size;    // diameter of a round mark, tip-to-tip length of a cross
    double strokeWeight;
    AIColor fillColor;
    AIColor strokeColor;
};

// A cross with no stroke weight gets 1 mm, so that its bar shows.
void EnsureCrossStrokeWeight(RegmarkStyle& style);

// The side of the square a mark occupies: size + weight for a round mark, size for a cross without
// fill, size + 2 x weight for a cross on its backing square, 0 for any other shape.
double GetMarkExtent(const RegmarkStyle& style);
