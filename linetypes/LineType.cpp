/*
 * Converts a line type's colour into a host colour; Lab custom colours pass through the host's
 * colour conversion into RGB.
 */
#include "linetypes/LineType.h"

#include "AIColorConversion.h"
#include "wrapper/HXW_Suites.h"

AIColor LineType::ToAIColor() const {
    if (!isCustomDataModel) return colour.color;
    const AICustomColor& custom = colour.custom;
    AIColor result{};
    switch (custom.kind) {
    case kCustomFourColor:
        result.kind = kFourColor;
        result.f = custom.c.f;
        break;
    case kCustomThreeColor:
        result.kind = kThreeColor;
        result.rgb = custom.c.rgb;
        break;
    case kCustomLabColor:
        result = LabToColor(custom.c.lab.l, custom.c.lab.a, custom.c.lab.b);
        break;
    default:
        result.kind = kNoneColor;
        break;
    }
    return result;
}

AIColor LabToColor(double l, double a, double b) {
    float values[3] = {static_cast<float>(l), static_cast<float>(a), static_cast<float>(b)};
    if (sAIColorConversion) {
        // Converted in place; without the conversion suite the Lab numbers are kept as they are,
        // so Lab (50, 20, -10) would become rgb {50, 20, -10}.
        sAIColorConversion->ConvertSampleColor(kAILabColorSpace, values, kAIRGBColorSpace, values, 0, nullptr);
    }
    AIColor result{};
    result.kind = kThreeColor;
    result.rgb = {values[0], values[1], values[2]};
    return result;
}
