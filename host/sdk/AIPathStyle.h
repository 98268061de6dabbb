// AI Path Style Suite: the fill and stroke of paths and compound paths.
#pragma once

#include "AIColor.h"

constexpr const char* kAIPathStyleSuite = "AI Path Style Suite";

constexpr int kMaxDashComponents = 6;

struct AIDashStyle {
    int16_t length;  // used entries of array
    AIReal offset;
    AIReal array[kMaxDashComponents];
};

struct AIFillStyle {
    AIColor color;
    AIBoolean overprint;
};

struct AIStrokeStyle {
    AIColor color;
    AIBoolean overprint;
    AIReal width;
    AIDashStyle dash;
    int32_t cap;   // 0 butt, 1 round, 2 projecting
    int32_t join;  // 0 miter, 1 round, 2 bevel
    AIReal miterLimit;
};

struct AIPathStyle {
    AIBoolean fillPaint;
    AIBoolean strokePaint;
    AIFillStyle fill;
    AIStrokeStyle stroke;
    AIBoolean clip;
    AIBoolean lockClip;
    AIBoolean evenodd;
    AIReal resolution;
};

struct AIPathStyleSuite {
    AIErr (*GetPathStyle)(AIArtHandle art, AIPathStyle* style, AIBoolean* hasAdvancedFill);
    AIErr (*SetPathStyle)(AIArtHandle art, const AIPathStyle* style);
};
