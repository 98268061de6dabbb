// SP Plug-ins Suite: the plug-in's name, and its file specification (the bundle folder).
#include <cstring>

#include "SPErrors.h"
#include "SPPlugins.h"
#include "host/Host.h"
#include "host/suites/CoreSuites.h"

namespace dh {
namespace {

// The plug-in reference is ignored; the host keeps one name, replaced on each call and logged.
ASErr SetPluginName(SPPluginRef, const char* name) {
    Host* host = Host::Current();
    if (!name) return kSPBadParameterError;
    host->PluginName() = name;
    host->Log().Write(std::string("set-name ") + name);
    return kNoErr;
}

ASErr GetPluginName(SPPluginRef, const char** name) {
    *name = Host::Current()->PluginName().c_str();
    return kNoErr;
}

ASErr GetPluginFileSpecification(SPPluginRef, SPPlatformFileSpecification* file) {
    Host* host = Host::Current();
    if (host->ShouldFail("GetPluginFileSpecification")) return kAIInjectedFailureErr;
    const std::string& bundle = host->Options().pluginBundle;
    // The path array needs room for the terminating NUL too, so a bundle path as long as the array
    // is refused; the memcpy copies the NUL along with the text.
    if (bundle.size() >= sizeof(file->path)) return kSPBadParameterError;
    std::memcpy(file->path, bundle.c_str(), bundle.size() + 1);
    return kNoErr;
}

const SPPluginsSuite kSuite = {SetPluginName, GetPluginName, GetPluginFileSpecification};

}  // namespace

const void* PluginsSuite() { return &kSuite; }

}  // namespace dh
