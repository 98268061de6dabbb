// AI Paint Style Suite: the host's colour dialog. It answers as the script or test queued (with
// nothing queued the user cancels) and records every opening with the colour and swatch list it
// was given.
#include <cstdio>
#include <string>

#include "AIPaintStyle.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/SuiteHelpers.h"

namespace dh {
namespace {

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.17g", value);
    return text;
}

// The colour as the log shows it: "gray G", "cmyk C,M,Y,K", "rgb R,G,B", "custom NAME tint T",
// "none", or the kind's number.
std::string Describe(const AIColor& color) {
    switch (color.kind) {
        case kGrayColor:
            return "gray " + Number(color.g.gray);
        case kFourColor:
            return "cmyk " + Number(color.f.cyan) + "," + Number(color.f.magenta) + "," + Number(color.f.yellow) + "," +
                   Number(color.f.black);
        case kThreeColor:
            return "rgb " + Number(color.rgb.red) + "," + Number(color.rgb.green) + "," + Number(color.rgb.blue);
        case kCustomColor: {
            const CustomColor* custom = Live<CustomColor>(color.c.color);
            return "custom " + (custom ? custom->name : std::string("(not a colour)")) + " tint " + Number(color.c.tint);
        }
        case kNoneColor:
            return "none";
        default:
            return "kind " + std::to_string(color.kind);
    }
}

AIBoolean ShowColorDialog(const AIColor* color, AISwatchListRef swatches, AIColor* result) {
    Host& host = CurrentHost();
    ColorDialogRequest request;
    if (color) request.color = *color;
    request.swatches = swatches;
    host.ColorDialogRequests().push_back(request);
    host.Log().Write("color-dialog " + (color ? Describe(*color) : std::string("(no colour)")) +
                     (swatches ? " with swatches" : " without swatches"));
    if (!color || !result || host.ColorDialogAnswers().empty()) return false;
    const ColorDialogAnswer answer = host.ColorDialogAnswers().front();
    host.ColorDialogAnswers().pop_front();
    if (answer.confirm) *result = answer.color;
    return answer.confirm;
}

const AIPaintStyleSuite kSuite = {ShowColorDialog};

}  // namespace

const void* PaintStyleSuite() { return &kSuite; }

}  // namespace dh
