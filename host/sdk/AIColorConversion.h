// AI Color Conversion Suite: converts one colour sample between colour spaces.
#pragma once

#include "SPTypes.h"

constexpr const char* kAIColorConversionSuite = "AI Color Conversion Suite";

// Sample colour spaces. Gray samples are lightness (0 black .. 1 white); the others 0 .. 1 per
// component, Lab as L 0 .. 100 and a, b about -128 .. 127.
enum AIColorConversionSpace : int32_t {
    kAIGrayColorSpace = 1,
    kAIRGBColorSpace = 2,
    kAICMYKColorSpace = 4,
    kAILabColorSpace = 6,
};

struct AIColorConversionSuite {
    // Converts the sample (1, 3 or 4 floats by space) into the destination space. options may be 0;
    // inGamut may be null.
    AIErr (*ConvertSampleColor)(int32_t srcSpace, const float* srcColor, int32_t dstSpace, float* dstColor,
                                int32_t options, AIBoolean* inGamut);
};
