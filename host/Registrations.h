// What the plug-in registered with the host besides notifiers: menu items and groups, tools and
// timers, kept in registration order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "SPTypes.h"

namespace dh {

struct MenuGroupRecord {
    std::string name;
    int32_t options = 0;
    std::string nearGroup;
    void* parentItem = nullptr;  // the item the group hangs from, for a submenu
};

struct MenuItemRecord {
    std::string key;
    std::string group;
    std::string title;
    int32_t options = 0;
    bool enabled = true;
    bool checked = false;
    bool autoUpdate = false;  // enabled by the host's criteria rather than by the plug-in
    int32_t ifTrue = 0;
    int32_t ifFalse = 0;
};

struct ToolRecord {
    std::string name;
    std::string title;
    std::string tooltip;
    int32_t options = 0;
    int16_t sameGroupAs = -2;
    int16_t sameToolsetAs = -2;
    int32_t iconType = 0;
    int32_t normalIconId = 0;
    int32_t darkIconId = 0;
    std::vector<int32_t> infoVars;
};

struct TimerRecord {
    std::string name;
    int32_t period = 0;
    bool active = true;
};

struct Registrations {
    std::vector<std::unique_ptr<MenuGroupRecord>> menuGroups;
    std::vector<std::unique_ptr<MenuItemRecord>> menuItems;
    std::vector<std::unique_ptr<ToolRecord>> tools;
    std::vector<std::unique_ptr<TimerRecord>> timers;
    ToolRecord* selectedTool = nullptr;

    // The groups the host itself has before any plug-in adds one.
    Registrations();

    MenuGroupRecord* FindGroup(const std::string& name) const;
    MenuItemRecord* FindItem(const void* handle) const;
    // By title first, then by key.
    MenuItemRecord* FindItemByText(const std::string& text) const;
    ToolRecord* FindTool(const void* handle) const;
    // By title, then by name.
    ToolRecord* FindToolByText(const std::string& text) const;
    TimerRecord* FindTimer(const void* handle) const;
    TimerRecord* FindTimerByName(const std::string& name) const;
};

}  // namespace dh
