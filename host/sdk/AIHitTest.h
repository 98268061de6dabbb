// AI Hit Test Suite: what art lies at a point.
#pragma once

#include "AITypes.h"

constexpr const char* kAIHitTestSuite = "AI Hit Test Suite";

constexpr int32_t kAllHitRequest = 7;

struct AIHitTestSuite {
    // art null: any art of the document. Hits are art on visible layers whose bounds hold the point
    // (edges included).
    AIErr (*HitTest)(AIArtHandle art, const AIRealPoint* point, int32_t request, AIHitRef* hit);
    AIBoolean (*IsHit)(AIHitRef hit);
    AIArtHandle (*GetHitArt)(AIHitRef hit);
    AIErr (*Release)(AIHitRef hit);
};
