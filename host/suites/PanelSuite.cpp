// AI Panel Suite: the host's panels. The panel icons a plug-in sets are recorded per panel.
#include <string>

#include "AIPanel.h"
#include "SPErrors.h"
#include "host/Host.h"
#include "host/suites/HostUISuites.h"

namespace dh {
namespace {

std::string IdList(const AIPanelIconIDs* list) {
    std::string text;
    for (int32_t i = 0; i < list->count; ++i) text += (i ? "," : "") + std::to_string(list->ids[i]);
    return text;
}

AIErr SetIconResourceID(AIPanelRef panel, const AIPanelIconIDs* lightIds, const AIPanelIconIDs* darkIds) {
    Host* host = Host::Current();
    if (!panel || !lightIds || !darkIds || (lightIds->count > 0 && !lightIds->ids) ||
        (darkIds->count > 0 && !darkIds->ids)) {
        return kSPBadParameterError;
    }
    if (host->ShouldFail("AI Panel Suite/SetIconResourceID")) return kAIInjectedFailureErr;
    host->Log().Write("panel-icon light " + IdList(lightIds) + " dark " + IdList(darkIds));
    return kNoErr;
}

const AIPanelSuite kSuite = {SetIconResourceID};

}  // namespace

const void* PanelSuite() { return &kSuite; }

}  // namespace dh
