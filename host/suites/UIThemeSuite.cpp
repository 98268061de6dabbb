// AI User Interface Theme Suite: the colours of the host's panels, from the host's brightness
// setting ("uiBrightness", 0 darkest to 1 lightest).
#include <algorithm>

#include "AIUserInterfaceTheme.h"
#include "SPErrors.h"
#include "host/Host.h"
#include "host/suites/HostUISuites.h"

namespace dh {
namespace {

AIErr GetUIComponentColor(int32_t component, int32_t item, AIUIThemeColor* color) {
    Host* host = Host::Current();
    if (!color) return kSPBadParameterError;
    if (host->ShouldFail("AI User Interface Theme Suite/GetUIComponentColor")) return kAIInjectedFailureErr;
    if (component != kAIUIComponentPanel) return kSPBadParameterError;
    int gray = 0;
    if (item == kAIUIItemPanelBackground) {
        gray = PanelBackgroundGray(host->Options().uiBrightness);
    } else if (item == kAIUIItemPanelText) {
        gray = PanelTextGray(host->Options().uiBrightness);
    } else {
        return kSPBadParameterError;
    }
    color->alpha = 1.0;
    color->red = color->green = color->blue = gray / 255.0;
    return kNoErr;
}

const AIUserInterfaceThemeSuite kSuite = {GetUIComponentColor};

}  // namespace

// The host's four panel brightness levels run from near black to light gray.
int PanelBackgroundGray(double brightness) {
    const double b = std::clamp(brightness, 0.0, 1.0);
    return b >= 0.5 ? static_cast<int>(184 + (b - 0.5) * 112) : static_cast<int>(50 + b * 66);
}

int PanelTextGray(double brightness) { return std::clamp(brightness, 0.0, 1.0) >= 0.5 ? 41 : 230; }

const void* UserInterfaceThemeSuite() { return &kSuite; }

}  // namespace dh
