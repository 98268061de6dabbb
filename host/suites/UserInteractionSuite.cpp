// AS User Interaction Suite: allows interaction unless the host was told to refuse it.
#include "ASUserInteraction.h"
#include "SPErrors.h"
#include "host/Host.h"
#include "host/suites/CoreSuites.h"

namespace dh {
namespace {

ASInteractionAllowed GetInteractionAllowed() {
    Host* host = Host::Current();
    if (!host) return kASInteractWithAll;
    return host->Options().refuseInteraction ? kASInteractWithNone : kASInteractWithAll;
}

ASErr SetInteractionAllowed(ASInteractionAllowed allowed) {
    Host* host = Host::Current();
    if (!host) return kSPBadParameterError;
    host->MutableOptions().refuseInteraction = allowed == kASInteractWithNone;
    host->Log().Write("interaction " + std::to_string(allowed));
    return kNoErr;
}

const ASUserInteractionSuite kSuite = {GetInteractionAllowed, SetInteractionAllowed};

}  // namespace

const void* UserInteractionSuite() { return &kSuite; }

}  // namespace dh
