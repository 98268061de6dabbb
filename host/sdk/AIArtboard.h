// AI Artboard Suite: the document's artboards, one of them active.
#pragma once

#include "AITypes.h"
#include "AIUnicodeString.h"

constexpr const char* kAIArtboardSuite = "AI Artboard Suite";

// Each operation names an artboard by its index among CountArtboards; the active artboard is read
// and set by that same index.
struct AIArtboardSuite {
    AIErr (*CountArtboards)(int32_t* count);
    AIErr (*GetActiveArtboardIndex)(int32_t* index);
    AIErr (*SetActiveArtboardIndex)(int32_t index);
    AIErr (*GetArtboardBounds)(int32_t index, AIRealRect* bounds);
    AIErr (*SetArtboardBounds)(int32_t index, const AIRealRect* bounds);
    AIErr (*GetArtboardName)(int32_t index, ai::UnicodeString* name);
    // Takes the bounds and a name and gives the new artboard's index through index.
    AIErr (*AddArtboard)(const AIRealRect* bounds, const ai::UnicodeString& name, int32_t* index);
    AIErr (*DeleteArtboard)(int32_t index);
};
