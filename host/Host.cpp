/*
 * Simulates the plug-in host. It owns the entry point, suite table, notifiers, preferences and
 * document, and sends the plug-in its messages. Only one Host may exist at a time, and the
 * file-scope pointer sCurrent lets the suites' C functions find it. Send wraps every plug-in call:
 * it counts call depth, holds preference writes until the call returns, and then runs deferred
 * work. That deferred work includes queued notifications, which are sent to the plug-in after it
 * returns. A global queue generation counter changes whenever queued notification types may have
 * left the queue or a host comes or goes.
 */
#include "host/Host.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "SPAccess.h"
#include "SPErrors.h"
#include "SPPlugins.h"
#include "host/PluginLoader.h"
#include "host/HostApplication.h"
#include "host/document/Document.h"
#include "host/suites/DocumentSuites.h"
#include "host/SuiteCatalogue.h"
#include "host/suites/CoreSuites.h"
#include "host/suites/DialogSuites.h"
#include "host/suites/HostUISuites.h"
#include "host/suites/Panels.h"
#include "platform/KeyModifiers.h"

namespace dh {
namespace {

Host* sCurrent = nullptr;
// Starts at 1 and only ever grows: the constructor and destructor, each sent notification and a
// drop of deferred work bump it.
uint64_t sQueueGeneration = 1;

std::string SuiteKey(const std::string& name, int32_t version) { return name + " " + std::to_string(version); }

}  // namespace

Host::Host(HostOptions options)
    : fOptions(std::move(options)), fBasic(MakeBasicSuite()), fPreferences(std::make_unique<Preferences>(fOptions.prefsFile)) {
    // Both checks come before sCurrent is set, so a constructor that throws leaves no host
    // registered.
    if (fOptions.hostVersion < 24 || fOptions.hostVersion > 26) {
        throw std::invalid_argument("host version must be 24, 25 or 26");
    }
    if (sCurrent) throw std::logic_error("only one simulated host may run at a time");
    sCurrent = this;
    ++sQueueGeneration;
    if (!fOptions.logFile.empty()) fLog.OpenFile(fOptions.logFile);
    // A preferences file that failed to load is only reported. The message says the file is left
    // as it is and not written.
    if (!fPreferences->LoadError().empty()) {
        fLog.Write("preferences not loaded: " + fPreferences->LoadError());
        std::cerr << "dirohost: preferences not loaded: " << fPreferences->LoadError()
                  << " (the file is left as it is and not written)\n";
    }
    ProvideCoreSuites();
    ProvideDocumentSuites(*this);
    InstallHostApplication();
}

Host::~Host() {
    // What a failed write after a call left unwritten gets a last try.
    if (!fPreferences->Flush()) ReportPreferencesNotWritten();
    // Deferred actions capture this host and are dropped before the document they might touch.
    fDeferred.clear();
    fDocument.reset();
    platform::SetCurrentKeyModifiers(0);
    RemoveHostApplication();
    if (sCurrent == this) sCurrent = nullptr;
    ++sQueueGeneration;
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
    ProvideSuite("AI Panel Flyout Menu Suite", PanelFlyoutMenuSuite());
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
    // Refused names fail first. Then the catalogue's version for this host must be non-zero and
    // match the request exactly.
    if (fOptions.refusedSuites.count(name)) return false;
    // Host 24 also publishes the newer document suite (which its plug-ins may ask for by name).
    if (fOptions.hostVersion == 24 && name == "AI Document Suite" && version == 1019) return true;
    const SuiteCatalogueRow* row = FindCatalogueRow(name);
    if (!row) return false;
    const int32_t offered = row->VersionOn(fOptions.hostVersion);
    return offered != 0 && offered == version;
}

ASErr Host::AcquireSuite(const char* name, int32_t version, const void** suite) {
    ASErr result = kSPSuiteNotFoundError;
    if (name && suite && IsOffered(name, version)) {
        auto it = fImplementations.find(name);
        *suite = it != fImplementations.end() ? it->second : StubSuite();
        // Counts outstanding acquisitions per name and version, e.g. "AI Art Suite 19", for
        // ReleaseSuite and AcquiredCount.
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
        // A release with no matching outstanding acquisition fails with a bad-parameter error
        // instead of going negative.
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
        // Matches keys that start with the name plus a space, summing acquisitions across
        // versions.
        if (key.compare(0, name.size() + 1, name + " ") == 0) count += n;
    }
    return count;
}

bool Host::ShouldFail(const char* operation) const {
    return !fOptions.failedOperations.empty() && fOptions.failedOperations.count(operation) != 0;
}

SPMessageData Host::CommonMessage() {
    SPMessageData data{};
    data.SPCheck = kSPValidSPMessageData;
    data.self = PluginRef();
    data.basic = &fBasic;
    return data;
}

ASErr Host::Send(const char* caller, const char* selector, void* message) {
    if (!fEntry) throw std::logic_error("no plug-in loaded");
    // Call depth makes FlushDeferred return early inside nested calls, so deferred work runs only
    // once the outermost call has returned.
    ++fCallDepth;
    // The preferences the call changes are written once, when it has returned.
    fPreferences->Hold();
    const ASErr result = fEntry(caller, selector, message);
    --fCallDepth;
    if (!fPreferences->Release()) ReportPreferencesNotWritten();
    fLog.Write(std::string("call ") + caller + "/" + selector + " -> " + std::to_string(result));
    // Runs after the depth is back down, so notifications the call queued reach the plug-in once
    // it has returned.
    FlushDeferred();
    return result;
}

void Host::ReportPreferencesNotWritten() {
    fLog.Write("preferences not written: " + fPreferences->SaveError());
    std::cerr << "dirohost: preferences not written: " << fPreferences->SaveError()
              << " (the values are kept for this run)\n";
}

void Host::SetDocument(std::unique_ptr<Document> document) {
    fDocument = std::move(document);
    fLog.Write(fDocument ? "document open" : "document closed");
    QueueNotification("AI Document Changed Notifier");
}

void Host::QueueNotification(const std::string& type) {
    // Every change of a long run of changes asks again: a few types are queued at a time, and a
    // type differs from the others in its length before its text is compared.
    for (const std::string& queued : fQueuedNotifications) {
        // A type already waiting is not queued twice, so many changes in one call yield one
        // notification.
        if (queued == type) return;
    }
    fQueuedNotifications.push_back(type);
    fDeferred.push_back([this, type] {
        auto queued = std::find(fQueuedNotifications.begin(), fQueuedNotifications.end(), type);
        // The type leaves the queue before Notify runs, so a change made while handling it can
        // queue it again.
        if (queued != fQueuedNotifications.end()) fQueuedNotifications.erase(queued);
        ++sQueueGeneration;
        Notify(type);
    });
}

uint64_t Host::QueueGeneration() { return sQueueGeneration; }

void Host::Defer(std::function<void()> action) { fDeferred.push_back(std::move(action)); }

void Host::FlushDeferred() {
    // fFlushing stops re-entry when a deferred action's own Send tries to flush again. Work queued
    // meanwhile joins the same loop.
    if (fCallDepth > 0 || !fEntry || fFlushing) return;
    fFlushing = true;
    // A plug-in that answers every notification with another change would never let the host
    // settle; the host stops after a generous number of rounds.
    static constexpr int kMaxActions = 1000;
    for (int n = 0; n < kMaxActions && !fDeferred.empty(); ++n) {
        auto action = std::move(fDeferred.front());
        fDeferred.pop_front();
        action();
    }
    // Anything left after 1000 actions is dropped with its queued types, and the generation
    // changes because those types have left the queue.
    if (!fDeferred.empty()) {
        fLog.Write("deferred work dropped: the plug-in keeps changing the document");
        fDeferred.clear();
        fQueuedNotifications.clear();
        ++sQueueGeneration;
    }
    fFlushing = false;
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
        // Keeps the first non-zero result while still notifying every target.
        if (!first) first = result;
    }
    return first;
}

ASErr Host::Startup() {
    // The option key counts as held only for the startup message, then is released.
    platform::SetCurrentKeyModifiers(fOptions.optionKeyAtStartup ? platform::kOptionKeyModifier : 0);
    SPMessageData message = CommonMessage();
    fStartupResult = Send(kSPInterfaceCaller, kSPInterfaceStartupSelector, &message);
    platform::SetCurrentKeyModifiers(0);
    // A failed startup skips both start-up notifications.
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
