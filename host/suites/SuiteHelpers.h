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

// A notification type the suites queue after a change. A run of changes queues it once: until it
// may have left the queue, asking again is a comparison of two numbers.
class QueuedNotification {
public:
    explicit constexpr QueuedNotification(const char* type) : fType(type) {}
    void Queue() {
        if (fGeneration == Host::QueueGeneration()) return;
        CurrentHost().QueueNotification(fType);
        fGeneration = Host::QueueGeneration();
    }

private:
    const char* fType;
    uint64_t fGeneration = 0;  // never a generation
};

// The document changed: the plug-in hears of it after the current call.
inline QueuedNotification sArtPropertiesChanged{"AI Art Properties Changed Notifier"};
inline QueuedNotification sDocumentChanged{"AI Document Changed Notifier"};
inline QueuedNotification sArtSelectionChanged{"AI Art Selection Changed Notifier"};
inline void ArtPropertiesChanged() {
    sArtPropertiesChanged.Queue();
    sDocumentChanged.Queue();
}
inline void DocumentChanged() { sDocumentChanged.Queue(); }
// Like the real host, a change of the selection is also a change of the selected art's properties.
inline void SelectionChanged() {
    sArtSelectionChanged.Queue();
    sArtPropertiesChanged.Queue();
    sDocumentChanged.Queue();
}

}  // namespace dh
