/*
 * Turns host colours into RGB for display, with each component from 0 to 1. CMYK, Lab and grey go
 * through the host's colour-conversion suite, and RGB values are taken as they are. A custom
 * colour is first fetched by its handle, and its tint scales the CMYK inks. The 16-bit forms go
 * through the same float path, then scale each component with ToColorComponent16. The display form
 * also sends RGB values to CMYK and back, so that they look as they would print.
 */
#include "linetypes/LineTypeColors.h"

#include <cmath>

#include "AIColorConversion.h"
#include "AICustomColor.h"
#include "wrapper/HXW_Suites.h"

namespace {

// Returns kErrNotImplemented when the conversion suite is not acquired, so every converter below
// reports an error instead of calling through a null suite.
ASErr Convert(int32_t from, const float* in, int32_t to, float* out) {
    if (!sAIColorConversion) return kErrNotImplemented;
    return sAIColorConversion->ConvertSampleColor(from, in, to, out, 0, nullptr);
}

ASErr ConvertToRGB(int32_t from, const float* in, LineTypeRGB* rgb) {
    float out[3] = {0, 0, 0};
    const ASErr error = Convert(from, in, kAIRGBColorSpace, out);
    // The output is written only on success, so on an error the caller's rgb keeps its old value.
    if (error == 0) *rgb = {out[0], out[1], out[2]};
    return error;
}

// Each ink is scaled by factor before the conversion. For example, with tint 0.3 the factor is
// 0.7, so a cyan of 1 is converted as 0.7, which gives a lighter colour.
ASErr CMYKToRGB(const AIFourColorStyle& f, double factor, LineTypeRGB* rgb) {
    const float cmyk[4] = {static_cast<float>(f.cyan * factor), static_cast<float>(f.magenta * factor),
                           static_cast<float>(f.yellow * factor), static_cast<float>(f.black * factor)};
    return ConvertToRGB(kAICMYKColorSpace, cmyk, rgb);
}

ASErr LabToRGB(const AILabColorStyle& lab, LineTypeRGB* rgb) {
    const float values[3] = {static_cast<float>(lab.l), static_cast<float>(lab.a), static_cast<float>(lab.b)};
    return ConvertToRGB(kAILabColorSpace, values, rgb);
}

LineTypeRGB ThreeColor(const AIThreeColorStyle& c) {
    return {static_cast<float>(c.red), static_cast<float>(c.green), static_cast<float>(c.blue)};
}

// The custom colour's definition, or false when the handle is not valid or cannot be read.
bool FetchCustom(AICustomColorHandle handle, AICustomColor* custom) {
    return sAICustomColor && handle && sAICustomColor->ValidateCustomColor(handle) &&
           sAICustomColor->GetCustomColor(handle, custom) == 0;
}

// RGB to CMYK and back, as the colour would print; the conversions' errors are not looked at.
void PrintRoundTrip(LineTypeRGB* rgb) {
    const float in[3] = {rgb->red, rgb->green, rgb->blue};
    float cmyk[4] = {0, 0, 0, 0};
    Convert(kAIRGBColorSpace, in, kAICMYKColorSpace, cmyk);
    float out[3] = {in[0], in[1], in[2]};
    Convert(kAICMYKColorSpace, cmyk, kAIRGBColorSpace, out);
    *rgb = {out[0], out[1], out[2]};
}

AIRGBColor To16(const LineTypeRGB& rgb) {
    return {ToColorComponent16(rgb.red), ToColorComponent16(rgb.green), ToColorComponent16(rgb.blue)};
}

}  // namespace

uint16_t ToColorComponent16(float component) {
    // The negated comparison also catches NaN, because every comparison with NaN is false. So NaN,
    // 0 and negative values all give 0.
    if (!(component > 0.0f)) return 0;  // also not a number
    if (component >= 1.0f) return 65535;
    // The value is truncated, not rounded: 0.5 gives 32767.5, which is stored as 32767.
    return static_cast<uint16_t>(static_cast<double>(component) * 65535.0);
}

ASErr AIColorToRGB(const AIColor& color, bool ignoreTint, LineTypeRGB* rgb) {
    switch (color.kind) {
    case kCustomColor: {
        AICustomColor custom{};
        if (!FetchCustom(color.c.color, &custom)) return kErrNotImplemented;
        switch (custom.kind) {
        case kCustomFourColor:
            // With ignoreTint the inks keep full strength. Otherwise tint 0 keeps them as they are
            // and tint 1 scales them to nothing. Only CMYK custom colours take the tint; RGB and
            // Lab ones are returned at full strength.
            return CMYKToRGB(custom.c.f, ignoreTint ? 1.0 : 1.0 - color.c.tint, rgb);
        case kCustomThreeColor:
            *rgb = ThreeColor(custom.c.rgb);
            return 0;
        case kCustomLabColor:
            return LabToRGB(custom.c.lab, rgb);
        default:
            return kErrNotImplemented;
        }
    }
    case kGrayColor: {
        // The host's grey is an amount of black, so it is flipped into lightness for the grey
        // colour space: a gray of 0.25 becomes 0.75.
        const float lightness = static_cast<float>(1.0 - color.g.gray);
        return ConvertToRGB(kAIGrayColorSpace, &lightness, rgb);
    }
    case kFourColor:
        return CMYKToRGB(color.f, 1.0, rgb);
    case kThreeColor:
        *rgb = ThreeColor(color.rgb);
        return 0;
    case kNoneColor:
        *rgb = {1, 1, 1};
        return 0;
    default:
        *rgb = {0, 0, 0};
        return 0;
    }
}

ASErr CustomColorToRGB(const AICustomColor& custom, double tint, LineTypeRGB* rgb) {
    switch (custom.kind) {
    case kCustomFourColor:
        // There is no ignore flag here, so a caller that wants full strength passes tint 0, as
        // CustomColorToAIRGBColor does.
        return CMYKToRGB(custom.c.f, 1.0 - tint, rgb);
    case kCustomThreeColor:
        *rgb = ThreeColor(custom.c.rgb);
        return 0;
    case kCustomLabColor:
        return LabToRGB(custom.c.lab, rgb);
    default:
        return kErrNotImplemented;
    }
}

void CustomColorToAIRGBColor(const AICustomColor& custom, AIRGBColor* rgb) {
    LineTypeRGB value;
    if (rgb && CustomColorToRGB(custom, 0.0, &value) == 0) *rgb = To16(value);
}

void AIColorToAIRGBColor(const AIColor& color, bool ignoreTint, AIRGBColor* rgb) {
    LineTypeRGB value;
    if (rgb && AIColorToRGB(color, ignoreTint, &value) == 0) *rgb = To16(value);
}

ASErr AIColorToDisplayRGB(const AIColor& color, AIRGBColor* rgb) {
    LineTypeRGB value;
    ASErr error = 0;
    // Custom colours are resolved here rather than in AIColorToRGB, so that an RGB custom colour
    // can also take the print round trip.
    if (color.kind == kCustomColor) {
        AICustomColor custom{};
        if (!FetchCustom(color.c.color, &custom)) return kErrNotImplemented;
        switch (custom.kind) {
        case kCustomFourColor:
            error = CMYKToRGB(custom.c.f, 1.0 - color.c.tint, &value);
            break;
        case kCustomThreeColor:
            value = ThreeColor(custom.c.rgb);
            PrintRoundTrip(&value);
            break;
        case kCustomLabColor:
            error = LabToRGB(custom.c.lab, &value);
            break;
        default:
            return kErrNotImplemented;
        }
    } else {
        error = AIColorToRGB(color, false, &value);
        // Only plain RGB results take the round trip; grey and CMYK results already come from the
        // conversion suite.
        if (error == 0 && color.kind == kThreeColor) PrintRoundTrip(&value);
    }
    if (error == 0 && rgb) *rgb = To16(value);
    return error;
}
