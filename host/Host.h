// The simulated host: loads a plug-in bundle, offers the suites of its host version, sends the
// host's messages and records what happened. One host is current at a time; the suites' C
// functions reach it through Host::Current().
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AIColor.h"

#include "SPBasic.h"
#include "SPMessages.h"
#include "host/HostLog.h"
#include "host/HostOptions.h"
#include "host/Preferences.h"
#include "host/Registrations.h"

namespace dh {

class PluginLoader;
class Document;

// How the colour picker answers the next time the plug-in shows it.
struct PickerAnswer {
    bool confirm = false;
    AIRGBColor color{};
};

// How the colour dialog of the "AI Paint Style Suite" answers the next time the plug-in opens it.
struct ColorDialogAnswer {
    bool confirm = false;
    AIColor color{};
};

// What the plug-in opened the colour dialog with.
struct ColorDialogRequest {
    AIColor color{};
    AISwatchListRef swatches = nullptr;
};

struct NotifierRecord {
    std::string name;
    std::string type;
    bool active = true;
};

// An alert the plug-in showed: kind "error" or "warning", and its text (UTF-8).
struct HostAlert {
    std::string kind;
    std::string text;
};

class Host {
public:
    explicit Host(HostOptions options);
    ~Host();

    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host* Current();

    const HostOptions& Options() const { return fOptions; }
    HostOptions& MutableOptions() { return fOptions; }
    int Version() const { return fOptions.hostVersion; }
    HostLog& Log() { return fLog; }

    // Loads the bundle and finds its entry point.
    void Load();
    // Hands over an entry point directly (in-process tests that link the plug-in).
    void UseEntryPoint(PluginMainProc entry);

    // The host's start-up: "SP Interface"/"Startup", then the application-started and the
    // initialisation-dispatched notifications. Returns the start-up result.
    ASErr Startup();
    // The host's shut-down: save user data (hosts 25 and 26), application shut-down, "SP Interface"/"Shutdown".
    ASErr Shutdown();

    // Sends one message to the plug-in and logs it.
    ASErr Send(const char* caller, const char* selector, void* message);
    // A message record with the common part filled in.
    SPMessageData CommonMessage();
    // Sends a notification of the type to every active notifier registered for it; returns the
    // first non-zero result.
    ASErr Notify(const std::string& type, void* data = nullptr);

    // Suites.
    ASErr AcquireSuite(const char* name, int32_t version, const void** suite);
    ASErr ReleaseSuite(const char* name, int32_t version);
    // Offers a suite implementation under a name at every version the catalogue lists for this host.
    void ProvideSuite(const std::string& name, const void* suite);
    bool IsOffered(const std::string& name, int32_t version) const;
    // True when a test or script told the host to fail this operation ("Suite/Operation" or "Operation").
    bool ShouldFail(const char* operation) const;
    int AcquiredCount(const std::string& name) const;

    // The plug-in's registrations.
    SPPluginRef PluginRef() const { return reinterpret_cast<SPPluginRef>(const_cast<Host*>(this)); }
    std::string& PluginName() { return fPluginName; }
    std::vector<std::unique_ptr<NotifierRecord>>& Notifiers() { return fNotifiers; }
    bool StartupFailed() const { return fStartupResult != 0; }
    // Every alert shown through the AI User Suite, in order.
    std::vector<HostAlert>& Alerts() { return fAlerts; }
    // How many of the alerts a script has already checked (expect-alerts).
    size_t& CheckedAlerts() { return fCheckedAlerts; }
    Registrations& UI() { return fRegistrations; }
    Preferences& Prefs() { return *fPreferences; }

    // The open document, null when none is open. Replacing it tells the plug-in.
    Document* CurrentDocument() const { return fDocument.get(); }
    void SetDocument(std::unique_ptr<Document> document);

    // Work done once the current plug-in call has returned, never inside a suite call:
    // notifications caused by document changes (each type queued once) and tool selection messages.
    void QueueNotification(const std::string& type);
    // Changes whenever a queued notification type may have left the queue, and when a host comes
    // or goes: a type queued while it had a value is still queued while it keeps it.
    static uint64_t QueueGeneration();
    void Defer(std::function<void()> action);
    // Runs the queued work (and what it queues in turn) when no plug-in call is running.
    void FlushDeferred();
    int CallDepth() const { return fCallDepth; }

    // Answers of the colour picker, used in order; with none queued the user cancels.
    std::deque<PickerAnswer>& PickerAnswers() { return fPickerAnswers; }
    // Answers of the colour dialog, used in order; with none queued the user cancels. Every
    // opening is recorded.
    std::deque<ColorDialogAnswer>& ColorDialogAnswers() { return fColorDialogAnswers; }
    std::vector<ColorDialogRequest>& ColorDialogRequests() { return fColorDialogRequests; }

private:
    void ProvideCoreSuites();
    void ReportPreferencesNotWritten();

    HostOptions fOptions;
    HostLog fLog;
    SPBasicSuite fBasic;
    std::unique_ptr<PluginLoader> fLoader;
    PluginMainProc fEntry = nullptr;
    std::map<std::string, const void*> fImplementations;
    std::map<std::string, int> fAcquired;  // "name version" -> outstanding acquisitions
    std::string fPluginName;
    std::vector<std::unique_ptr<NotifierRecord>> fNotifiers;
    ASErr fStartupResult = 0;
    std::vector<HostAlert> fAlerts;
    size_t fCheckedAlerts = 0;
    Registrations fRegistrations;
    std::unique_ptr<Preferences> fPreferences;
    std::unique_ptr<Document> fDocument;
    std::deque<std::function<void()>> fDeferred;
    std::vector<std::string> fQueuedNotifications;  // each type once, in the order queued
    std::deque<PickerAnswer> fPickerAnswers;
    std::deque<ColorDialogAnswer> fColorDialogAnswers;
    std::vector<ColorDialogRequest> fColorDialogRequests;
    int fCallDepth = 0;
    bool fFlushing = false;
};

}  // namespace dh
