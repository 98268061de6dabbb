/*
 * Keeps the local event monitors in adding order and runs key, key-up and modifier events through
 * the matching ones. It also stores the current mouse location.
 */
#include "platform/NativeEvents.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace platform {
namespace {

// One registered monitor: the event-type mask it wants, plus its handler and the opaque data
// passed back to it.
struct Monitor {
    uint64_t mask = 0;
    LocalEventMonitorHandler handler = nullptr;
    void* userData = nullptr;
};

// Shared pointers let a dispatch round keep its copy of each monitor alive even if it is removed
// mid-round.
std::vector<std::shared_ptr<Monitor>>& Monitors() {
    static std::vector<std::shared_ptr<Monitor>> sMonitors;
    return sMonitors;
}

NativePoint sMouseLocation;

}  // namespace

void* AddLocalMonitorForEvents(uint64_t mask, LocalEventMonitorHandler handler, void* userData) {
    auto monitor = std::make_shared<Monitor>(Monitor{mask, handler, userData});
    Monitors().push_back(monitor);
    // The token is the monitor's address, which stays unique while the monitor is in the list.
    return monitor.get();
}

// Matches by address; erase-remove drops every entry with that address.
void RemoveMonitor(void* token) {
    auto& monitors = Monitors();
    monitors.erase(std::remove_if(monitors.begin(), monitors.end(),
                                  [token](const std::shared_ptr<Monitor>& each) { return each.get() == token; }),
                   monitors.end());
}

int InstalledMonitorCount() { return static_cast<int>(Monitors().size()); }

NativeEvent* FeedKeyEvent(NativeEvent* event) {
    if (!event) return nullptr;
    const uint32_t type = event->type;
    // Mouse and other events come back unchanged, without reaching any monitor.
    if (type != kKeyDown && type != kKeyUp && type != kFlagsChanged) return event;
    // A snapshot, so handlers that add or remove monitors do not change this round.
    const std::vector<std::shared_ptr<Monitor>> round = Monitors();
    for (const std::shared_ptr<Monitor>& monitor : round) {
        // kKeyDown is 10, so a monitor sees key-downs only if bit 1 << 10 (1024) is set in its
        // mask.
        if (!(monitor->mask & EventMaskOf(type)) || !monitor->handler) continue;
        event = monitor->handler(event, monitor->userData);
        // Once a handler swallows the event, later monitors never see it.
        if (!event) return nullptr;
    }
    return event;
}

NativePoint CurrentMouseLocation() { return sMouseLocation; }

void SetCurrentMouseLocation(NativePoint location) { sMouseLocation = location; }

}  // namespace platform
