// AI Path Suite: the segments of a path.
#pragma once

#include "AITypes.h"

constexpr const char* kAIPathSuite = "AI Path Suite";

struct AIPathSegment {
    AIRealPoint p;
    AIRealPoint in;
    AIRealPoint out;
    AIBoolean corner;
};

struct AIPathSuite {
    AIErr (*GetPathSegmentCount)(AIArtHandle path, int16_t* count);
    AIErr (*SetPathSegmentCount)(AIArtHandle path, int16_t count);
    AIErr (*GetPathSegments)(AIArtHandle path, int16_t segNumber, int16_t count, AIPathSegment* segments);
    // Setting segments past the end grows the path.
    AIErr (*SetPathSegments)(AIArtHandle path, int16_t segNumber, int16_t count, const AIPathSegment* segments);
    AIErr (*GetPathClosed)(AIArtHandle path, AIBoolean* closed);
    AIErr (*SetPathClosed)(AIArtHandle path, AIBoolean closed);
};
