// The register-marks dialog and its fill/stroke item run in the dialog layer's test host (the
// plug-in started in-process, one Qt application for the whole run); each test opens its own
// document and leaves the host's colour dialog without answers or records.
#pragma once

#include <memory>

#include "AIColor.h"
#include "host/document/Document.h"
#include "tests/dialogs/DialogTestFixture.h"

namespace regmarkdialogtest {

// Host ruler unit codes, as the host's document reports them.
constexpr int16_t kRulerInches = 1;
constexpr int16_t kRulerPoints = 3;
constexpr int16_t kRulerMillimetres = 5;
constexpr int16_t kRulerFeet = 8;
constexpr int16_t kRulerMetres = 9;

class RegmarkDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenDocument(kRulerPoints);
        ClearColorDialog();
    }
    void TearDown() override {
        ClearColorDialog();
        dialogtest::TheHost().SetDocument(nullptr);
        dialogtest::TheHost().FlushDeferred();
        dialogtest::Settle();
    }

    static dh::Document& OpenDocument(int16_t rulerUnits) {
        auto document = std::make_unique<dh::Document>(612, 792);
        document->AppendLayer("Layer 1");
        document->SetRulerUnits(rulerUnits);
        dialogtest::TheHost().SetDocument(std::move(document));
        dialogtest::TheHost().FlushDeferred();
        return *dialogtest::TheHost().CurrentDocument();
    }
    static void ClearColorDialog() {
        dialogtest::TheHost().ColorDialogAnswers().clear();
        dialogtest::TheHost().ColorDialogRequests().clear();
    }
};

inline AIColor Gray(double gray) {
    AIColor c{};
    c.kind = kGrayColor;
    c.g.gray = gray;
    return c;
}

inline AIColor Cmyk(double c, double m, double y, double k) {
    AIColor color{};
    color.kind = kFourColor;
    color.f = AIFourColorStyle{c, m, y, k};
    return color;
}

inline AIColor Rgb(double r, double g, double b) {
    AIColor color{};
    color.kind = kThreeColor;
    color.rgb = AIThreeColorStyle{r, g, b};
    return color;
}

inline AIColor NoColor() {
    AIColor color{};
    color.kind = kNoneColor;
    return color;
}

// Colours are equal when their kinds and the components of that kind are.
inline bool SameColor(const AIColor& a, const AIColor& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case kGrayColor: return a.g.gray == b.g.gray;
        case kFourColor:
            return a.f.cyan == b.f.cyan && a.f.magenta == b.f.magenta && a.f.yellow == b.f.yellow && a.f.black == b.f.black;
        case kThreeColor: return a.rgb.red == b.rgb.red && a.rgb.green == b.rgb.green && a.rgb.blue == b.rgb.blue;
        case kCustomColor: return a.c.color == b.c.color && a.c.tint == b.c.tint;
        default: return true;
    }
}

inline ::testing::AssertionResult ColorIs(const AIColor& actual, const AIColor& expected) {
    if (SameColor(actual, expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour of kind " << actual.kind << " differs from the expected one of kind "
                                         << expected.kind;
}

}  // namespace regmarkdialogtest
