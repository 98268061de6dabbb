// AI Notifier Suite: the plug-in's subscriptions to host notifications.
#include "AINotifier.h"
#include "SPErrors.h"
#include "host/Host.h"
#include "host/suites/CoreSuites.h"

namespace dh {
namespace {

// Handles are the addresses of NotifierRecords owned by the host's Notifiers list. Record casts a
// handle back without any lookup.
NotifierRecord* Record(AINotifierHandle handle) { return reinterpret_cast<NotifierRecord*>(handle); }

AIErr AddNotifier(SPPluginRef, const char* name, const char* type, AINotifierHandle* notifier) {
    Host* host = Host::Current();
    if (!name || !type || !notifier) return kSPBadParameterError;
    // An injected failure is logged with its error code and creates no record, so no handle is
    // written.
    if (host->ShouldFail("AddNotifier")) {
        host->Log().Write(std::string("add-notifier ") + name + " / " + type + " -> " +
                          std::to_string(kAIInjectedFailureErr));
        return kAIInjectedFailureErr;
    }
    auto record = std::make_unique<NotifierRecord>();
    record->name = name;
    record->type = type;
    *notifier = reinterpret_cast<AINotifierHandle>(record.get());
    host->Notifiers().push_back(std::move(record));
    // Success logs "-> 0", matching the format of the failure line with the code replaced.
    host->Log().Write(std::string("add-notifier ") + name + " / " + type + " -> 0");
    return kNoErr;
}

AIErr GetNotifierName(AINotifierHandle notifier, const char** name) {
    *name = Record(notifier)->name.c_str();
    return kNoErr;
}

AIErr GetNotifierActive(AINotifierHandle notifier, AIBoolean* active) {
    *active = Record(notifier)->active;
    return kNoErr;
}

AIErr SetNotifierActive(AINotifierHandle notifier, AIBoolean active) {
    // Any nonzero AIBoolean counts as active, and the change is logged under the notifier's name.
    Record(notifier)->active = active != 0;
    Host::Current()->Log().Write("set-notifier-active " + Record(notifier)->name + " " + (active ? "1" : "0"));
    return kNoErr;
}

AIErr GetNotifierPlugin(AINotifierHandle, SPPluginRef* plugin) {
    *plugin = Host::Current()->PluginRef();
    return kNoErr;
}

AIErr CountNotifiers(int32_t* count) {
    *count = static_cast<int32_t>(Host::Current()->Notifiers().size());
    return kNoErr;
}

AIErr GetNthNotifier(int32_t n, AINotifierHandle* notifier) {
    auto& all = Host::Current()->Notifiers();
    // Valid indices run from 0 to the count minus one, in insertion order. Anything else gives
    // kSPBadParameterError.
    if (n < 0 || n >= static_cast<int32_t>(all.size())) return kSPBadParameterError;
    *notifier = reinterpret_cast<AINotifierHandle>(all[static_cast<size_t>(n)].get());
    return kNoErr;
}

const AINotifierSuite kSuite = {AddNotifier,       GetNotifierName, GetNotifierActive, SetNotifierActive,
                                GetNotifierPlugin, CountNotifiers,  GetNthNotifier};

}  // namespace

const void* NotifierSuite() { return &kSuite; }

}  // namespace dh
