#include "host/Host.h"

#include <stdexcept>

#include "SPAccess.h"
#include "SPErrors.h"
#include "SPPlugins.h"
#include "host/PluginLoader.h"
#include "host/SuiteCatalogue.h"
#include "host/suites/CoreSuites.h"
#include "host/suites/DialogSuites.h"
#include "host/suites/HostUISuites.h"
#include "platform/KeyModifiers.h"

namespace dh {
namespace {

Host* sCurrent = nullptr;

std::string SuiteKey(const std::string& name, int32_t version) { return name + " " + std::to_string(version); }

}  // namespace

Host::Host(HostOptions options) : fOptions(std::move(options)), fBasic(MakeBasicSuite()) {
    if (fOptions.hostVersion < 24 || fOptions.hostVersion > 26) {
        throw std::invalid_argument("host version must be 24, 25 or 26");
    }
    if (sCurrent) throw std::logic_error("only one simulated host may run at a time");
    sCurrent = this;
    if (!fOptions.logFile.empty()) fLog.OpenFile(fOptions.logFile);
    ProvideCoreSuites();
}

Host::~Host() {
    platform::SetCurrentKeyModifiers(0);
    if (sCurrent == this) sCurrent = nullptr;
}

Host* Host::Current() { return sCurrent; }

void Host::ProvideCoreSuites() {
    ProvideSuite(kSPAccessSuite, AccessSuite());
    ProvideSuite(kSPPluginsSuite, PluginsSuite());
    ProvideSuite("AI Notifier Suite", NotifierSuite());
    ProvideSuite("AI User Suite", UserSuite());
    ProvideSuite("AI Runtime Suite", RuntimeSuite());
    ProvideSuite("AS User Interaction Suite", UserInteractionSuite());
    ProvideSuite(kSPBasicSuite, &fBasic);
    ProvideSuite("AI User Interface Theme Suite", UserInterfaceThemeSuite());
    ProvideSuite("AI Panel Suite", PanelSuite());
    ProvideSuite("SP Blocks Suite", BlocksSuite());
    ProvideSuite("AI Context Suite", ContextSuite());
    ProvideSuite("AI Modal Parent Suite", ModalParentSuite());
}

void Host::Load() {
    fLoader = std::make_unique<PluginLoader>(fOptions.pluginBundle);
    fEntry = fLoader->EntryPoint();
}

void Host::UseEntryPoint(PluginMainProc entry) { fEntry = entry; }

void Host::ProvideSuite(const std::string& name, const void* suite) { fImplementations[name] = suite; }

bool Host::IsOffered(const std::string& name, int32_t version) const {
    if (fOptions.refusedSuites.count(name)) return false;
    for (const SuiteCatalogueRow& row : SuiteCatalogue()) {
        if (name == row.name) {
            const int32_t offered = row.VersionOn(fOptions.hostVersion);
            return offered != 0 && offered == version;
        }
    }
    return false;
}

ASErr Host::AcquireSuite(const char* name, int32_t version, const void** suite) {
    ASErr result = kSPSuiteNotFoundError;
    if (name && suite && IsOffered(name, version)) {
        auto it = fImplementations.find(name);
        *suite = it != fImplementations.end() ? it->second : StubSuite();
        ++fAcquired[SuiteKey(name, version)];
        result = kNoErr;
    }
    fLog.Write(std::string("acquire ") + (name ? name : "(null)") + " " + std::to_string(version) + " -> " +
               std::to_string(result));
    return result;
}

ASErr Host::ReleaseSuite(const char* name, int32_t version) {
    ASErr result = kSPBadParameterError;
    if (name) {
        auto it = fAcquired.find(SuiteKey(name, version));
        if (it != fAcquired.end() && it->second > 0) {
            --it->second;
            result = kNoErr;
        }
    }
    fLog.Write(std::string("release ") + (name ? name : "(null)") + " " + std::to_string(version) + " -> " +
               std::to_string(result));
    return result;
}

int Host::AcquiredCount(const std::string& name) const {
    int count = 0;
    for (const auto& [key, n] : fAcquired) {
        if (key.compare(0, name.size() + 1, name + " ") == 0) count += n;
    }
    return count;
}

bool Host::ShouldFail(const char* operation) const { return fOptions.failedOperations.count(operation) != 0; }

SPMessageData Host::CommonMessage() {
    SPMessageData data{};
    data.SPCheck = kSPValidSPMessageData;
    data.self = PluginRef();
    data.basic = &fBasic;
    return data;
}

ASErr Host::Send(const char* caller, const char* selector, void* message) {
    if (!fEntry) throw std::logic_error("no plug-in loaded");
    const ASErr result = fEntry(caller, selector, message);
    fLog.Write(std::string("call ") + caller + "/" + selector + " -> " + std::to_string(result));
    return result;
}

ASErr Host::Notify(const std::string& type, void* data) {
    // The plug-in may add or remove notifiers while it is notified: walk a snapshot of handles.
    std::vector<NotifierRecord*> targets;
    for (auto& record : fNotifiers) {
        if (record->type == type && record->active) targets.push_back(record.get());
    }
    fLog.Write("notify " + type + " (" + std::to_string(targets.size()) + ")");
    ASErr first = kNoErr;
    for (NotifierRecord* record : targets) {
        AINotifierMessage message{};
        message.d = CommonMessage();
        message.notifier = reinterpret_cast<AINotifierHandle>(record);
        message.type = record->type.c_str();
        message.notifyData = data;
        const ASErr result = Send(kCallerAINotify, kSelectorAINotify, &message);
        if (!first) first = result;
    }
    return first;
}

ASErr Host::Startup() {
    platform::SetCurrentKeyModifiers(fOptions.optionKeyAtStartup ? platform::kOptionKeyModifier : 0);
    SPMessageData message = CommonMessage();
    fStartupResult = Send(kSPInterfaceCaller, kSPInterfaceStartupSelector, &message);
    platform::SetCurrentKeyModifiers(0);
    if (fStartupResult != 0) {
        fLog.Write("startup failed " + std::to_string(fStartupResult));
        return fStartupResult;
    }
    Notify(kAIApplicationStartedNotifier);
    Notify(kAIOwlAppInitDispatchedNotifier);
    return fStartupResult;
}

ASErr Host::Shutdown() {
    if (fOptions.hostVersion >= 25) Notify(kAISaveUserDataNotifier);
    Notify(kAIApplicationShutdownNotifier);
    SPMessageData message = CommonMessage();
    return Send(kSPInterfaceCaller, kSPInterfaceShutdownSelector, &message);
}

}  // namespace dh
