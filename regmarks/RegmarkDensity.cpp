#include "regmarks/RegmarkDensity.h"

#include <algorithm>
#include <cmath>

#include "regmarks/ArtworkBounds.h"
#include "wrapper/HXW_Environment.h"

namespace {

constexpr int64_t kLimitWithoutArt = 12;
constexpr int64_t kMinimumLimit = 10;
// Far beyond any artwork a host can hold; keeps the conversion to an integer defined.
constexpr double kLargestLimit = 1e12;
// A fraction computed as (c - 2) / a can come back a hair below c - 2 when multiplied by a.
constexpr double kRoundTripTolerance = 1e-9;

}  // namespace

int64_t RegmarkLimitFromBounds(ASErr boundsResult, const AIRealRect& b, double u) {
    if (boundsResult) return kLimitWithoutArt;
    const double extent = std::max(b.right - b.left, b.top - b.bottom);
    const double steps = extent / (144 / u);  // in this order: it truncates differently from extent * u / 144
    if (!(steps > 0)) return kMinimumLimit;
    const int64_t k = static_cast<int64_t>(std::min(steps, kLargestLimit));
    return std::max(kMinimumLimit, k);
}

int64_t RegmarkCountFromSliderValue(double t, int64_t limit) {
    const double a = static_cast<double>(limit - 2);
    const double steps = a * t + kRoundTripTolerance;
    // Out-of-range fractions never come from the slider; keep the conversion defined all the same.
    if (!(steps > -1)) return 2;
    return static_cast<int64_t>(std::min(steps, kLargestLimit)) + 2;
}

double SliderValueFromRegmarkCount(int64_t count, int64_t limit) {
    return static_cast<double>(count - 2) / static_cast<double>(limit - 2);
}

namespace {

int64_t CurrentLimit() {
    AIRealRect bounds{};
    const ASErr result = GetArtworkBounds(&bounds);
    return RegmarkLimitFromBounds(result, bounds, HXW_GetDocumentScaleFactor());
}

}  // namespace

int64_t GetAutoRegmarkLimit() { return CurrentLimit(); }
int64_t RegmarkCountFromSliderValue(double t) { return RegmarkCountFromSliderValue(t, CurrentLimit()); }
double SliderValueFromRegmarkCount(int64_t count) { return SliderValueFromRegmarkCount(count, CurrentLimit()); }
