// AI User Interface Theme Suite: the colours of the host's own panels in the current colour scheme.
#pragma once

#include "SPTypes.h"

constexpr const char* kAIUserInterfaceThemeSuite = "AI User Interface Theme Suite";
constexpr int32_t kAIUserInterfaceThemeSuiteVersion = 1002;

// A colour with components from 0 to 1.
struct AIUIThemeColor {
    AIReal alpha;
    AIReal red;
    AIReal green;
    AIReal blue;
};

// Components and items of GetUIComponentColor.
constexpr int32_t kAIUIComponentPanel = 0;
constexpr int32_t kAIUIItemPanelBackground = 0;
constexpr int32_t kAIUIItemPanelText = 1;

struct AIUserInterfaceThemeSuite {
    // The colour of an item of a user-interface component; a failure leaves the colour untouched.
    AIErr (*GetUIComponentColor)(int32_t component, int32_t item, AIUIThemeColor* color);
};
