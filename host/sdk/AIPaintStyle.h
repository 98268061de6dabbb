// AI Paint Style Suite: the host's paint services. Operations are added here as the plug-in comes
// to call them.
#pragma once

#include "AIColor.h"

constexpr const char* kAIPaintStyleSuite = "AI Paint Style Suite";

struct AIPaintStyleSuite {
    // The host's colour dialog opened on *color, offering the swatches of the list (null: none).
    // True when the user confirmed, with the chosen colour in *result; false when the user
    // cancelled, *result untouched.
    AIBoolean (*ShowColorDialog)(const AIColor* color, AISwatchListRef swatches, AIColor* result);
};
