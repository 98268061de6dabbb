// AI Swatch Group Suite: named groups of swatches. A null list is the current document's.
#pragma once

#include "AIColor.h"
#include "AIUnicodeString.h"

constexpr const char* kAISwatchGroupSuite = "AI Swatch Group Suite";

struct AISwatchGroupSuite {
    AIErr (*CountSwatchGroups)(AISwatchListRef list, int32_t* count);
    AIErr (*GetNthSwatchGroup)(AISwatchListRef list, int32_t n, AISwatchGroupRef* group);
    // A missing group gives null and no error.
    AIErr (*GetSwatchGroupByName)(AISwatchListRef list, const ai::UnicodeString& name, AISwatchGroupRef* group);
    // position -1: after the last group.
    AIErr (*NewSwatchGroup)(AISwatchListRef list, int32_t position, AISwatchGroupRef* group);
    AIErr (*GetSwatchGroupName)(AISwatchGroupRef group, ai::UnicodeString* name);
    AIErr (*SetSwatchGroupName)(AISwatchGroupRef group, const ai::UnicodeString& name);
    AIErr (*CountSwatches)(AISwatchGroupRef group, int32_t* count);
    AIErr (*GetNthSwatch)(AISwatchGroupRef group, int32_t n, AISwatchRef* swatch);
    // A new unnamed swatch of the colour at the position in the group (-1: at the end).
    AIErr (*NewSwatch)(AISwatchGroupRef group, const AIColor* color, int32_t position, AISwatchRef* swatch);
    // Removes the group with its swatches (the document's general group cannot be removed).
    AIErr (*RemoveSwatchGroup)(AISwatchListRef list, AISwatchGroupRef group);
};
