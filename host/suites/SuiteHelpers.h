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
    return document->Live<T>(reinterpret_cast<const void*>(handle));
}

// True (and logged) when a test or script told the host to fail the operation.
inline bool Failing(const char* operation) {
    Host& host = CurrentHost();
    if (!host.ShouldFail(operation)) return false;
    host.Log().Write(std::string("fail ") + operation);
    return true;
}

// The document changed: the plug-in hears of it after the current call.
inline const std::string kArtPropertiesChangedNotifier = "AI Art Properties Changed Notifier";
inline const std::string kDocumentChangedNotifier = "AI Document Changed Notifier";
inline const std::string kArtSelectionChangedNotifier = "AI Art Selection Changed Notifier";
inline void ArtPropertiesChanged() {
    CurrentHost().QueueNotification(kArtPropertiesChangedNotifier);
    CurrentHost().QueueNotification(kDocumentChangedNotifier);
}
inline void DocumentChanged() { CurrentHost().QueueNotification(kDocumentChangedNotifier); }
// Like the real host, a change of the selection is also a change of the selected art's properties.
inline void SelectionChanged() {
    CurrentHost().QueueNotification(kArtSelectionChangedNotifier);
    CurrentHost().QueueNotification(kArtPropertiesChangedNotifier);
    CurrentHost().QueueNotification(kDocumentChangedNotifier);
}

}  // namespace dh
