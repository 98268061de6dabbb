// SP Access Suite.
#include "SPAccess.h"
#include "SPErrors.h"
#include "host/Host.h"
#include "host/suites/CoreSuites.h"

namespace dh {
namespace {

// The access handle handed out is the current Host itself. Only the host's own plug-in reference
// is accepted; an injected failure or any other reference clears the output and reports a bad
// parameter.
ASErr GetPluginAccess(SPPluginRef plugin, SPAccessRef* access) {
    Host* host = Host::Current();
    if (host->ShouldFail("GetPluginAccess") || plugin != host->PluginRef()) {
        *access = nullptr;
        return kSPBadParameterError;
    }
    *access = reinterpret_cast<SPAccessRef>(host);
    return kNoErr;
}

ASErr AcquirePlugin(SPPluginRef plugin, SPAccessRef* access) { return GetPluginAccess(plugin, access); }

// Nothing is held per acquisition, so a release has no work to do and always succeeds.
ASErr ReleasePlugin(SPAccessRef) { return kNoErr; }

const SPAccessSuite kSuite = {GetPluginAccess, AcquirePlugin, ReleasePlugin};

}  // namespace

const void* AccessSuite() { return &kSuite; }

}  // namespace dh
