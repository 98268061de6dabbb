// The "Few" to "Many" density scale of automatic marks. The scale's length follows the artwork:
// one step per 2 inches of its larger side, at least 10 (12 when there is no artwork).
#pragma once

#include <cstdint>

#include "AITypes.h"

// The limit from the result and the rectangle of GetArtworkBounds and the document scale u.
int64_t RegmarkLimitFromBounds(ASErr boundsResult, const AIRealRect& bounds, double u);
// Count from slider fraction t (0 "Few" .. 1 "Many") and back, against a limit. A fraction made
// from a count gives that count back exactly.
int64_t RegmarkCountFromSliderValue(double t, int64_t limit);
double SliderValueFromRegmarkCount(int64_t count, int64_t limit);

// The same against the current document's artwork; each walks the artwork afresh.
int64_t GetAutoRegmarkLimit();
int64_t RegmarkCountFromSliderValue(double t);
double SliderValueFromRegmarkCount(int64_t count);
