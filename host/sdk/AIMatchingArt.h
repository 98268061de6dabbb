// AI Matching Art Suite: the selection.
#pragma once

#include "AITypes.h"

constexpr const char* kAIMatchingArtSuite = "AI Matching Art Suite";

struct AIMatchingArtSuite {
    // The selected art objects, top layer first, in paint order. *matches points at the host's copy,
    // valid until the next call.
    AIErr (*GetSelectedArt)(AIArtHandle** matches, int32_t* count);
    AIErr (*DeselectAll)(void);
};
