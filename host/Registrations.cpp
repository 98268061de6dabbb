/*
 * Holds the plug-in's registrations as vectors of unique_ptr, so each record keeps its address as
 * the vectors grow. The handle-based finders treat a handle as such an address and return the
 * record it matches, or null for one that is not in the list searched. The text-based finders
 * search titles, keys or names in registration order.
 */
#include "host/Registrations.h"

#include <algorithm>

namespace dh {

Registrations::Registrations() {
    // These seven groups exist before any plug-in registers, so FindGroup can find them by name
    // from the start.
    for (const char* name : {"Tool Palettes", "Help Menu", "Window Utilities", "Object Utilities", "Edit Utilities",
                             "Document Utilities", "Preferences"}) {
        auto group = std::make_unique<MenuGroupRecord>();
        group->name = name;
        menuGroups.push_back(std::move(group));
    }
}

MenuGroupRecord* Registrations::FindGroup(const std::string& name) const {
    for (const auto& g : menuGroups) {
        if (g->name == name) return g.get();
    }
    return nullptr;
}

namespace {

// Compares addresses without dereferencing the handle, so a stale or foreign handle gives null
// instead of being read.
template <class T>
T* Find(const std::vector<std::unique_ptr<T>>& all, const void* handle) {
    for (const auto& r : all) {
        if (r.get() == handle) return r.get();
    }
    return nullptr;
}

}  // namespace

MenuItemRecord* Registrations::FindItem(const void* handle) const { return Find(menuItems, handle); }
ToolRecord* Registrations::FindTool(const void* handle) const { return Find(tools, handle); }
TimerRecord* Registrations::FindTimer(const void* handle) const { return Find(timers, handle); }

// Two passes: a title match anywhere in the list wins over a key match that comes earlier.
MenuItemRecord* Registrations::FindItemByText(const std::string& text) const {
    for (const auto& i : menuItems) {
        if (i->title == text) return i.get();
    }
    for (const auto& i : menuItems) {
        if (i->key == text) return i.get();
    }
    return nullptr;
}

ToolRecord* Registrations::FindToolByText(const std::string& text) const {
    for (const auto& t : tools) {
        // Untitled tools are skipped here, so an empty text cannot match them by title; it can
        // still match one by name.
        if (!t->title.empty() && t->title == text) return t.get();
    }
    for (const auto& t : tools) {
        if (t->name == text) return t.get();
    }
    return nullptr;
}

TimerRecord* Registrations::FindTimerByName(const std::string& name) const {
    for (const auto& t : timers) {
        if (t->name == name) return t.get();
    }
    return nullptr;
}

}  // namespace dh
