// AI Modal Parent Suite: the simulated host has no windows of its own, so there is no native
// parent; modal runs are logged.
#include "AIModalParent.h"
#include "SPErrors.h"
#include "host/Host.h"
#include "host/suites/DialogSuites.h"

namespace dh {
namespace {

AIErr GetModalParentWindow(void** window) {
    if (!window) return kSPBadParameterError;
    *window = nullptr;
    return kNoErr;
}

AIErr BeginModal() {
    if (Host* host = Host::Current()) host->Log().Write("modal begin");
    return kNoErr;
}

AIErr EndModal() {
    if (Host* host = Host::Current()) host->Log().Write("modal end");
    return kNoErr;
}

const AIModalParentSuite kSuite = {GetModalParentWindow, BeginModal, EndModal};

}  // namespace

const void* ModalParentSuite() { return &kSuite; }

}  // namespace dh
