// Line-type colours as display RGB and as host colours.
#include <gtest/gtest.h>

#include <cmath>

#include "AIColorConversion.h"
#include "linetypes/LineTypeColors.h"
#include "tests/linetypes/LineTypeHost.h"

namespace {

class LineTypeColorsTest : public LineTypeHostTest {
protected:
    // Each test starts with a new document, since the custom colours that Custom makes are created
    // in the current document.
    void SetUp() override {
        LineTypeHostTest::SetUp();
        NewDocument();
    }

    // Creates a named custom colour from the definition through the suite, expecting 0, and wraps
    // its handle and the tint in a custom-kind AIColor.
    AIColor Custom(const AICustomColor& definition, const std::string& name, double tint) {
        AICustomColorHandle handle = nullptr;
        EXPECT_EQ(sAICustomColor->NewCustomColor(&definition, ai::UnicodeString(name), &handle), 0);
        AIColor colour{};
        colour.kind = kCustomColor;
        colour.c = {handle, tint};
        return colour;
    }

    // Counts the host's log lines that are exactly "color-conversion <from> <to>", so each
    // conversion the host logs between the two spaces adds one.
    int Conversions(int from, int to) {
        const std::string line = "color-conversion " + std::to_string(from) + " " + std::to_string(to);
        int count = 0;
        for (const std::string& l : fHost->Log().Lines()) count += l == line;
        return count;
    }
};

bool Same(const AIRGBColor& a, const AIRGBColor& b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }

TEST_F(LineTypeColorsTest, PaletteSwatchColours) {
    AIColor none{};
    none.kind = kNoneColor;
    AIColor gradient{};
    gradient.kind = kGradient;
    AIColor pattern{};
    pattern.kind = kPattern;
    AIColor gray{};
    gray.kind = kGrayColor;
    gray.g.gray = 0.25;  // lightness 0.75
    AIColor process{};
    process.kind = kFourColor;
    process.f = {0, 1, 1, 0};
    AICustomColor cmyk{};
    cmyk.kind = kCustomFourColor;
    cmyk.c.f = {1, 0, 0, 0};
    cmyk.flag = kCustomSpotColor;

    struct Case {
        const char* name;
        AIColor colour;
        bool ignoreTint;
        AIRGBColor expected;
    };
    // The expected channels match 65535 times the value cut to a whole number: gray 0.25 gives
    // 0.75 × 65535 = 49151.25, so 49151, and cyan at tint 0.5 gives a red of 32767.5, so 32767;
    // the odd entry holds 2 to 65535 and both -1 and NaN to 0.
    const Case cases[] = {
        {"none is white", none, false, {65535, 65535, 65535}},
        {"gradient is black", gradient, false, {0, 0, 0}},
        {"pattern is black", pattern, false, {0, 0, 0}},
        {"gray", gray, false, {49151, 49151, 49151}},
        {"process red", process, false, {65535, 0, 0}},
        {"custom RGB ignores the tint", Custom(RGBDefinition(1, 0, 0), "Red", 0.5), false, {65535, 0, 0}},
        {"custom CMYK with tint", Custom(cmyk, "Cyan", 0.5), false, {32767, 65535, 65535}},
        {"custom CMYK tint ignored", Custom(cmyk, "Cyan 2", 0.5), true, {0, 65535, 65535}},
        {"out of range held to the ends", Custom(RGBDefinition(2, -1, NAN), "Odd", 0), false, {65535, 0, 0}},
    };
    for (const Case& c : cases) {
        // Starts from a colour that no case expects, so a conversion that wrote nothing would
        // fail.
        AIRGBColor rgb{1, 2, 3};
        AIColorToAIRGBColor(c.colour, c.ignoreTint, &rgb);
        EXPECT_TRUE(Same(rgb, c.expected)) << c.name << ": " << rgb.red << " " << rgb.green << " " << rgb.blue;
    }
}

// The palette colour converts a custom RGB colour without leaving RGB, while the display colour
// takes it through the host's RGB-to-CMYK conversion and back, each logged once.
TEST_F(LineTypeColorsTest, DisplayColourGoesThroughPrintingButPaletteDoesNot) {
    const AIColor red = Custom(RGBDefinition(1, 0, 0), "Through Cut", 0);
    AIRGBColor palette{};
    AIColorToAIRGBColor(red, false, &palette);
    EXPECT_TRUE(Same(palette, {65535, 0, 0}));
    EXPECT_EQ(Conversions(kAIRGBColorSpace, kAICMYKColorSpace), 0);

    AIRGBColor display{};
    EXPECT_EQ(AIColorToDisplayRGB(red, &display), 0);
    EXPECT_TRUE(Same(display, {65535, 0, 0}));
    EXPECT_EQ(Conversions(kAIRGBColorSpace, kAICMYKColorSpace), 1);
    EXPECT_EQ(Conversions(kAICMYKColorSpace, kAIRGBColorSpace), 1);
}

TEST_F(LineTypeColorsTest, InvalidCustomColourIsNotImplementedAndLeavesTheOutput) {
    AIColor stale{};
    stale.kind = kCustomColor;
    // The handle points at the AIColor itself, not at any custom colour the host made.
    stale.c = {reinterpret_cast<AICustomColorHandle>(&stale), 0};
    AIRGBColor rgb{1, 2, 3};
    LineTypeRGB value;
    EXPECT_EQ(AIColorToRGB(stale, false, &value), kErrNotImplemented);
    EXPECT_EQ(AIColorToDisplayRGB(stale, &rgb), kErrNotImplemented);
    AIColorToAIRGBColor(stale, false, &rgb);
    // The void conversion leaves the output as it was when the conversion fails.
    EXPECT_TRUE(Same(rgb, {1, 2, 3}));

    AICustomColor unknown = RGBDefinition(1, 0, 0);
    unknown.kind = 9;
    EXPECT_EQ(CustomColorToRGB(unknown, 0, &value), kErrNotImplemented);
    CustomColorToAIRGBColor(unknown, &rgb);
    EXPECT_TRUE(Same(rgb, {1, 2, 3}));
}

// Custom line types become process colours of the matching model: CMYK as four-colour, RGB and Lab
// as three-colour, with Lab 100, 0, 0 giving a red near 1; an unhandled kind gives no colour.
TEST_F(LineTypeColorsTest, LineTypeAsHostColour) {
    AICustomColor four{};
    four.kind = kCustomFourColor;
    four.c.f = {0.1, 0.2, 0.3, 0.4};
    const AIColor a = CustomLineType("A", four).ToAIColor();
    EXPECT_EQ(a.kind, kFourColor);
    EXPECT_EQ(a.f.black, 0.4);
    const AIColor b = CustomLineType("B", RGBDefinition(0.5, 0.25, 1)).ToAIColor();
    EXPECT_EQ(b.kind, kThreeColor);
    EXPECT_EQ(b.rgb.green, 0.25);
    AICustomColor lab{};
    lab.kind = kCustomLabColor;
    lab.c.lab = {100, 0, 0};
    const AIColor c = CustomLineType("C", lab).ToAIColor();
    EXPECT_EQ(c.kind, kThreeColor);
    EXPECT_NEAR(c.rgb.red, 1.0, 1e-3);
    AICustomColor odd = lab;
    odd.kind = 5;
    EXPECT_EQ(CustomLineType("D", odd).ToAIColor().kind, kNoneColor);

    // A line type that is not a custom data model gives back its stored host colour unchanged.
    LineType host;
    host.colour.color.kind = kGrayColor;
    host.colour.color.g.gray = 0.7;
    EXPECT_EQ(host.ToAIColor().g.gray, 0.7);
}

}  // namespace
