// AI Swatch List Suite: the document's swatches as one flat list (all groups in order). A null list
// is the current document's.
#pragma once

#include "AIColor.h"
#include "AIUnicodeString.h"

constexpr const char* kAISwatchListSuite = "AI Swatch List Suite";

struct AISwatchListSuite {
    AIErr (*GetSwatchList)(AIDocumentHandle document, AISwatchListRef* list);
    int32_t (*CountSwatches)(AISwatchListRef list);
    AISwatchRef (*GetNthSwatch)(AISwatchListRef list, int32_t n);
    // The first swatch of that name whose colour is of that kind (AIColorTag), or null.
    AISwatchRef (*GetSwatchByNameAndType)(AISwatchListRef list, const ai::UnicodeString& name, int32_t kind);
    AIErr (*GetAIColor)(AISwatchRef swatch, AIColor* color);
    AIErr (*SetAIColor)(AISwatchRef swatch, const AIColor* color);
    AIErr (*GetSwatchName)(AISwatchRef swatch, ai::UnicodeString* name);
    AIErr (*SetSwatchName)(AISwatchRef swatch, const ai::UnicodeString& name);
    AIErr (*RemoveSwatch)(AISwatchListRef list, AISwatchRef swatch);
};
