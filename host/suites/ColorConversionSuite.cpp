// AI Color Conversion Suite: fixed, simple formulas so that tests can predict every result. Gray is
// lightness; CMYK and RGB convert naively; Lab goes to sRGB under D65. Each conversion is logged as
// "color-conversion SRC DST" with the spaces' numbers.
#include <algorithm>
#include <cmath>
#include <string>

#include "AIColorConversion.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/SuiteHelpers.h"

namespace dh {
namespace {

// Clamps to 0..1. It is applied to CMYK inputs and to RGB going into CMYK; gray and RGB values
// pass through unclamped.
float Unit(float v) { return std::clamp(v, 0.0f, 1.0f); }

bool ToRGB(int32_t space, const float* in, float* rgb) {
    switch (space) {
    case kAIGrayColorSpace:
        rgb[0] = rgb[1] = rgb[2] = in[0];
        return true;
    case kAIRGBColorSpace:
        std::copy(in, in + 3, rgb);
        return true;
    case kAICMYKColorSpace:
        // Each channel is (1 - ink) times (1 - black). For example, cyan 0.2 with black 0.5 gives
        // red 0.8 * 0.5 = 0.4.
        for (int i = 0; i < 3; ++i) rgb[i] = (1.0f - Unit(in[i])) * (1.0f - Unit(in[3]));
        return true;
    case kAILabColorSpace: {
        // Lab goes through XYZ scaled to the D65 white, then to linear sRGB clamped to 0..1, then
        // gamma encoding. L 100, a 0, b 0 gives x 0.95047, y 1 and z 1.08883, and about 1 in every
        // channel.
        const double fy = (in[0] + 16.0) / 116.0;
        const double fx = fy + in[1] / 500.0;
        const double fz = fy - in[2] / 200.0;
        auto inverse = [](double t) { return t > 6.0 / 29.0 ? t * t * t : 3.0 * (6.0 / 29.0) * (6.0 / 29.0) * (t - 4.0 / 29.0); };
        const double x = 0.95047 * inverse(fx), y = inverse(fy), z = 1.08883 * inverse(fz);
        const double linear[3] = {3.2406 * x - 1.5372 * y - 0.4986 * z, -0.9689 * x + 1.8758 * y + 0.0415 * z,
                                  0.0557 * x - 0.2040 * y + 1.0570 * z};
        for (int i = 0; i < 3; ++i) {
            const double c = std::clamp(linear[i], 0.0, 1.0);
            rgb[i] = static_cast<float>(c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055);
        }
        return true;
    }
    default:
        return false;
    }
}

bool FromRGB(const float* rgb, int32_t space, float* out) {
    switch (space) {
    case kAIGrayColorSpace:
        out[0] = (rgb[0] + rgb[1] + rgb[2]) / 3.0f;
        return true;
    case kAIRGBColorSpace:
        std::copy(rgb, rgb + 3, out);
        return true;
    case kAICMYKColorSpace: {
        // Black is one minus the brightest channel. RGB 1, 0.5, 0 gives black 0, cyan 0, magenta
        // 0.5 and yellow 1. Pure black sets black to 1 and the other inks to 0, which avoids
        // dividing by zero.
        const float k = 1.0f - std::max({Unit(rgb[0]), Unit(rgb[1]), Unit(rgb[2])});
        for (int i = 0; i < 3; ++i) out[i] = k >= 1.0f ? 0.0f : (1.0f - Unit(rgb[i]) - k) / (1.0f - k);
        out[3] = k;
        return true;
    }
    default:
        return false;  // no conversion into Lab
    }
}

AIErr ConvertSampleColor(int32_t srcSpace, const float* srcColor, int32_t dstSpace, float* dstColor, int32_t,
                         AIBoolean* inGamut) {
    if (!srcColor || !dstColor) return kSPBadParameterError;
    // The conversion is logged before the failure check, so even injected failures appear in the
    // log.
    CurrentHost().Log().Write("color-conversion " + std::to_string(srcSpace) + " " + std::to_string(dstSpace));
    if (Failing("ConvertSampleColor")) return kAIInjectedFailureErr;
    float rgb[3];
    // Every conversion passes through RGB. An unknown source or destination space, or Lab as the
    // destination, is a bad parameter.
    if (!ToRGB(srcSpace, srcColor, rgb) || !FromRGB(rgb, dstSpace, dstColor)) return kSPBadParameterError;
    if (inGamut) *inGamut = true;
    return kNoErr;
}

const AIColorConversionSuite kSuite = {ConvertSampleColor};

}  // namespace

const void* ColorConversionSuite() { return &kSuite; }

}  // namespace dh
