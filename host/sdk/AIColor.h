// Colours as the host stores them in paint, swatches and custom colours.
#pragma once

#include "AITypes.h"

enum AIColorTag : int32_t {
    kGrayColor = 0,
    kFourColor = 1,
    kPattern = 2,
    kCustomColor = 3,
    kGradient = 4,
    kThreeColor = 5,
    kNoneColor = 6,
};

struct AIGrayColorStyle {
    AIReal gray;  // 0 white .. 1 black
};
struct AIFourColorStyle {
    AIReal cyan, magenta, yellow, black;  // 0 .. 1
};
struct AIThreeColorStyle {
    AIReal red, green, blue;  // 0 .. 1
};
struct AICustomColorStyle {
    AICustomColorHandle color;
    AIReal tint;  // 0 full colour .. 1 white
};

struct AIColor {
    int32_t kind;  // AIColorTag
    union {
        AIGrayColorStyle g;
        AIFourColorStyle f;
        AIThreeColorStyle rgb;
        AICustomColorStyle c;
    };
};

// The definition of a named custom colour.
enum AICustomColorTag : int32_t {
    kCustomFourColor = 0,
    kCustomThreeColor = 1,
    kCustomLabColor = 2,
};
struct AILabColorStyle {
    AIReal l, a, b;
};
constexpr int16_t kCustomSpotColor = 0x1;  // AICustomColor::flag: a spot colour

struct AICustomColor {
    int32_t kind;  // AICustomColorTag
    union {
        AIFourColorStyle f;
        AIThreeColorStyle rgb;
        AILabColorStyle lab;
    } c;
    int16_t flag;
};

// 16-bit RGB, as the colour picker takes it.
struct AIRGBColor {
    uint16_t red, green, blue;
};
