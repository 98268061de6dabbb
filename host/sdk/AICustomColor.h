// AI Custom Color Suite: the document's named colours. Names are unique in a document.
#pragma once

#include "AIColor.h"
#include "AIUnicodeString.h"

constexpr const char* kAICustomColorSuite = "AI Custom Color Suite";

struct AICustomColorSuite {
    // Fails (and gives null) when the name is already in use.
    AIErr (*NewCustomColor)(const AICustomColor* color, const ai::UnicodeString& name, AICustomColorHandle* handle);
    AIErr (*DeleteCustomColor)(AICustomColorHandle handle);
    AIErr (*GetCustomColor)(AICustomColorHandle handle, AICustomColor* color);
    AIErr (*SetCustomColor)(AICustomColorHandle handle, const AICustomColor* color);
    AIErr (*GetCustomColorName)(AICustomColorHandle handle, ai::UnicodeString* name);
    AIErr (*SetCustomColorName)(AICustomColorHandle handle, const ai::UnicodeString& name);
    AIErr (*CountCustomColors)(int32_t* count);
    AIErr (*GetNthCustomColor)(int32_t n, AICustomColorHandle* handle);
    AIErr (*GetCustomColorByName)(const ai::UnicodeString& name, AICustomColorHandle* handle);
    AIBoolean (*ValidateCustomColor)(AICustomColorHandle handle);
    // True for a live custom colour that is a spot colour (its definition's flag has
    // kCustomSpotColor); false for a process colour and for a handle that is not a live colour.
    AIBoolean (*IsSpotColor)(AICustomColorHandle handle);
};
