// The system's selection colours, sampled as the platform draws them (its primary highlight and
// its dialog text colour). A stand-in whose answer tests can set; by default sampling fails, and
// callers keep their own defaults.
#pragma once

#include "platform/KeyModifiers.h"

namespace platform {

struct RgbColor {
    unsigned char red;
    unsigned char green;
    unsigned char blue;
};

// False when the system colours could not be sampled (the outputs are then untouched).
FYRNEL_PLATFORM_API bool SampleSystemHighlight(RgbColor* background, RgbColor* text);
FYRNEL_PLATFORM_API void SetSystemHighlight(RgbColor background, RgbColor text);
FYRNEL_PLATFORM_API void ClearSystemHighlight();

}  // namespace platform
