// AI Real Math Suite: rectangle and point arithmetic.
#pragma once

#include "AITypes.h"

constexpr const char* kAIRealMathSuite = "AI Real Math Suite";

struct AIRealMathSuite {
    // True when inner lies within outer, edges included.
    AIBoolean (*AIRealRectInAIRealRect)(const AIRealRect* inner, const AIRealRect* outer);
    AIBoolean (*AIRealPointInAIRealRect)(const AIRealPoint* point, const AIRealRect* rect);
    void (*AIRealRectUnion)(const AIRealRect* a, const AIRealRect* b, AIRealRect* result);
};
