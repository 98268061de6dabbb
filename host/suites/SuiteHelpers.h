// Shared by the document suites: the current host and document, handle checks and injected
// failures.
#pragma once

#include <string>

#include "SPErrors.h"
#include "host/Host.h"
#include "host/document/Document.h"

namespace dh {

inline Host& CurrentHost() { return *Host::Current(); }
inline Document* CurrentDoc() { return Host::Current()->CurrentDocument(); }

// The object behind a handle when it is alive in the current document, else null.
template <class T, class Handle>
T* Live(Handle handle) {
    Document* document = CurrentDoc();
    if (!document || !handle) return nullptr;
    auto* object = reinterpret_cast<T*>(handle);
    return document->IsLive(object) ? object : nullptr;
}

// True (and logged) when a test or script told the host to fail the operation.
inline bool Failing(const char* operation) {
    Host& host = CurrentHost();
    if (!host.ShouldFail(operation)) return false;
    host.Log().Write(std::string("fail ") + operation);
    return true;
}

// The document changed: the plug-in hears of it after the current call.
inline void ArtPropertiesChanged() {
    CurrentHost().QueueNotification("AI Art Properties Changed Notifier");
    CurrentHost().QueueNotification("AI Document Changed Notifier");
}
inline void DocumentChanged() { CurrentHost().QueueNotification("AI Document Changed Notifier"); }
inline void SelectionChanged() {
    CurrentHost().QueueNotification("AI Art Selection Changed Notifier");
    CurrentHost().QueueNotification("AI Document Changed Notifier");
}

}  // namespace dh
