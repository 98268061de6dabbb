// CutOption's preferences. Stored values come from outside (a user-edited file, another version of
// the plug-in): each is checked against the range the dialog allows before it is used.
#include <cmath>

#include "AIPreference.h"
#include "regmarks/CutOption.h"
#include "regmarks/RegmarkDensity.h"
#include "wrapper/HXW_Suites.h"

namespace {

// Every key in this file is read and written under this prefix. CutTool.cpp stores its selected
// tool under the same prefix string.
constexpr const char* kPrefix = "Fyrnel";
constexpr const char* kSizeKey = "Size";
constexpr const char* kStrokeWeightKey = "StrokeWeight";
constexpr const char* kSliderKey = "sliderrealvalue";
constexpr const char* kShapeKey = "Shape";
constexpr const char* kActionKey = "Action";

// The dialog's ranges, in points.
constexpr double kMinSize = 0.01;
constexpr double kMaxLength = 10000;
constexpr double kDefaultSliderValue = 0.5;

// isfinite makes NaN and infinite stored values count as out of range, so they fall back to the
// default.
bool InRange(double value, double low, double high) { return std::isfinite(value) && value >= low && value <= high; }

// value is seeded with current and the call's result is not checked. Whatever the call leaves in
// value is returned, so current comes back when the call writes nothing.
double ReadReal(const char* key, double current) {
    AIReal value = current;
    sAIPreference->GetRealPreference(kPrefix, key, &value);
    return value;
}

int32_t ReadInteger(const char* key, int32_t current) {
    int32_t value = current;
    sAIPreference->GetIntegerPreference(kPrefix, key, &value);
    return value;
}

}  // namespace

void CutOption::LoadPreferences() {
    if (!sAIPreference) return;
    const double storedSize = ReadReal(kSizeKey, size);
    size = InRange(storedSize, kMinSize, kMaxLength) ? storedSize : kSixMillimetres;

    const double storedWeight = ReadReal(kStrokeWeightKey, strokeWeight);
    strokeWeight = InRange(storedWeight, 0, kMaxLength) ? storedWeight : kOneMillimetre;

    // The slider's fraction is stored, not the count. The count is rebuilt against the current
    // artwork's limit. Example: with limit 12 and fraction 0.5, the count is 10 × 0.5 truncated,
    // plus 2, which is 7.
    const double storedSlider = ReadReal(kSliderKey, kDefaultSliderValue);
    count = RegmarkCountFromSliderValue(InRange(storedSlider, 0, 1) ? storedSlider : kDefaultSliderValue);

    // Shape and action are stored one up.
    const int32_t storedShape = ReadInteger(kShapeKey, shape + 1);
    // Stored 1 and 2 map to 0 and 1. Anything else, such as 0 or 3, gives kRegmarkRound.
    shape = storedShape >= 1 && storedShape <= 2 ? storedShape - 1 : kRegmarkRound;

    const int32_t storedAction = ReadInteger(kActionKey, action + 1);
    // Stored 1..3 map to 0..2. Anything else gives kRegmarksAtCorners.
    action = storedAction >= 1 && storedAction <= 3 ? storedAction - 1 : kRegmarksAtCorners;
}

// Writes the same one-up shape and action that LoadPreferences expects. The count is turned back
// into a fraction against the current artwork's limit.
void CutOption::SavePreferences() {
    if (!sAIPreference) return;
    sAIPreference->PutRealPreference(kPrefix, kSizeKey, size);
    sAIPreference->PutRealPreference(kPrefix, kStrokeWeightKey, strokeWeight);
    sAIPreference->PutRealPreference(kPrefix, kSliderKey, SliderValueFromRegmarkCount(count));
    sAIPreference->PutIntegerPreference(kPrefix, kShapeKey, shape + 1);
    sAIPreference->PutIntegerPreference(kPrefix, kActionKey, action + 1);
}
