// AI Menu Suite: the plug-in's menu items and groups.
#include "AIMenu.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/SuiteHelpers.h"

namespace dh {
namespace {

// Item resolves handles through the UI's FindItem, and every item function treats a null result as
// kSPBadParameterError.
MenuItemRecord* Item(AIMenuItemHandle handle) { return CurrentHost().UI().FindItem(handle); }

AIErr AddMenuItem(SPPluginRef, const char* key, const AIPlatformAddMenuItemDataUS* data, int32_t options,
                  AIMenuItemHandle* menuItem) {
    Host& host = CurrentHost();
    // The output is cleared before validation so that every failure leaves a null handle. A null
    // menuItem is only rejected after this guarded write.
    if (menuItem) *menuItem = nullptr;
    if (!key || !data || !data->groupName || !menuItem) return kSPBadParameterError;
    if (Failing("AddMenuItem")) return kAIInjectedFailureErr;
    // The target group must already exist in the UI. A missing group is logged and gives
    // kAINotFoundErr without creating an item.
    if (!host.UI().FindGroup(data->groupName)) {
        host.Log().Write(std::string("add-menu-item ") + key + " in missing group " + data->groupName);
        return kAINotFoundErr;
    }
    auto item = std::make_unique<MenuItemRecord>();
    item->key = key;
    item->group = data->groupName;
    item->title = data->itemText.as_UTF8();
    item->options = options;
    *menuItem = reinterpret_cast<AIMenuItemHandle>(item.get());
    host.Log().Write("add-menu-item key=" + item->key + " group=" + item->group + " title=" + item->title +
                     " options=" + std::to_string(options));
    host.UI().menuItems.push_back(std::move(item));
    return kNoErr;
}

AIErr GetKey(AIMenuItemHandle handle, const char** key) {
    MenuItemRecord* item = Item(handle);
    if (!item || !key) return kSPBadParameterError;
    *key = item->key.c_str();
    return kNoErr;
}

AIErr SetItemText(AIMenuItemHandle handle, const ai::UnicodeString& text) {
    MenuItemRecord* item = Item(handle);
    if (!item) return kSPBadParameterError;
    item->title = text.as_UTF8();
    return kNoErr;
}

AIErr GetItemText(AIMenuItemHandle handle, ai::UnicodeString* text) {
    MenuItemRecord* item = Item(handle);
    if (!item || !text) return kSPBadParameterError;
    *text = ai::UnicodeString::FromUTF8(item->title);
    return kNoErr;
}

// Shared by EnableItem and DisableItem.
AIErr SetEnabled(AIMenuItemHandle handle, bool enabled) {
    MenuItemRecord* item = Item(handle);
    if (!item) return kSPBadParameterError;
    item->enabled = enabled;
    return kNoErr;
}
AIErr EnableItem(AIMenuItemHandle handle) { return SetEnabled(handle, true); }
AIErr DisableItem(AIMenuItemHandle handle) { return SetEnabled(handle, false); }

AIErr IsItemEnabled(AIMenuItemHandle handle, AIBoolean* enabled) {
    MenuItemRecord* item = Item(handle);
    if (!item || !enabled) return kSPBadParameterError;
    *enabled = item->enabled;
    return kNoErr;
}

AIErr CheckItem(AIMenuItemHandle handle, AIBoolean checked) {
    MenuItemRecord* item = Item(handle);
    if (!item) return kSPBadParameterError;
    item->checked = checked != 0;
    return kNoErr;
}

AIErr IsItemChecked(AIMenuItemHandle handle, AIBoolean* checked) {
    MenuItemRecord* item = Item(handle);
    if (!item || !checked) return kSPBadParameterError;
    *checked = item->checked;
    return kNoErr;
}

AIErr CountMenuGroups(int32_t* count) {
    if (!count) return kSPBadParameterError;
    if (Failing("CountMenuGroups")) return kAIInjectedFailureErr;
    *count = static_cast<int32_t>(CurrentHost().UI().menuGroups.size());
    return kNoErr;
}

AIErr GetNthMenuGroup(int32_t n, AIMenuGroup* group) {
    auto& groups = CurrentHost().UI().menuGroups;
    // Unlike the layer suite, an out-of-range index here gives kSPBadParameterError, and that
    // check comes before the injected failure.
    if (!group || n < 0 || n >= static_cast<int32_t>(groups.size())) return kSPBadParameterError;
    if (Failing("GetNthMenuGroup")) return kAIInjectedFailureErr;
    *group = reinterpret_cast<AIMenuGroup>(groups[static_cast<size_t>(n)].get());
    return kNoErr;
}

AIErr GetMenuGroupName(AIMenuGroup handle, const char** name) {
    // A linear search by address. A null name pointer also ends in kSPBadParameterError, because a
    // match requires it.
    for (const auto& g : CurrentHost().UI().menuGroups) {
        if (reinterpret_cast<AIMenuGroup>(g.get()) == handle && name) {
            *name = g->name.c_str();
            return kNoErr;
        }
    }
    return kSPBadParameterError;
}

// Common builder for both kinds of group. The name must be new, since a duplicate gives
// kAINameInUseErr. A null nearGroup is stored as an empty string, and a non-null parentItem makes
// the log line say submenu.
AIErr NewGroup(const char* name, int32_t options, const char* nearGroup, void* parentItem, AIMenuGroup* group) {
    Host& host = CurrentHost();
    if (group) *group = nullptr;
    if (!name) return kSPBadParameterError;
    if (host.UI().FindGroup(name)) return kAINameInUseErr;
    auto record = std::make_unique<MenuGroupRecord>();
    record->name = name;
    record->options = options;
    record->nearGroup = nearGroup ? nearGroup : "";
    record->parentItem = parentItem;
    // Unlike AddMenuItem, the group out-pointer here is optional.
    if (group) *group = reinterpret_cast<AIMenuGroup>(record.get());
    host.Log().Write(std::string(parentItem ? "add-menu-submenu " : "add-menu-group ") + name +
                     (nearGroup ? std::string(" near ") + nearGroup : std::string()) +
                     " options=" + std::to_string(options));
    host.UI().menuGroups.push_back(std::move(record));
    return kNoErr;
}

AIErr AddMenuGroup(const char* name, int32_t options, const char* nearGroup, AIMenuGroup* group) {
    if (Failing("AddMenuGroup")) return kAIInjectedFailureErr;
    // A named neighbour group must exist before the new group is placed near it. A null nearGroup
    // skips this check.
    if (nearGroup && !CurrentHost().UI().FindGroup(nearGroup)) return kAINotFoundErr;
    return NewGroup(name, options, nearGroup, nullptr, group);
}

AIErr AddMenuGroupAsSubMenu(const char* name, int32_t options, AIMenuItemHandle menuItem, AIMenuGroup* group) {
    if (Failing("AddMenuGroupAsSubMenu")) return kAIInjectedFailureErr;
    MenuItemRecord* item = Item(menuItem);
    if (!item) return kSPBadParameterError;
    // A submenu is placed near the item's own group and records the item's record as its parent.
    return NewGroup(name, options, item->group.c_str(), item, group);
}

AIErr UpdateMenuItemAutomatically(AIMenuItemHandle handle, int32_t action, int32_t, int32_t, int32_t, int32_t,
                                  int32_t ifTrue, int32_t ifFalse) {
    MenuItemRecord* item = Item(handle);
    if (!item) return kSPBadParameterError;
    // Only the kAutoEnableMenuItemAction bit of action is kept. The four middle arguments are
    // ignored, and ifTrue and ifFalse are stored as given.
    item->autoUpdate = (action & kAutoEnableMenuItemAction) != 0;
    item->ifTrue = ifTrue;
    item->ifFalse = ifFalse;
    return kNoErr;
}

// Positional aggregate initialisation, so the order must follow the fields of AIMenuSuite.
const AIMenuSuite kSuite = {AddMenuItem,   GetKey,        SetItemText,     GetItemText,     EnableItem,
                            DisableItem,   IsItemEnabled, CheckItem,       IsItemChecked,   CountMenuGroups,
                            GetNthMenuGroup, GetMenuGroupName, AddMenuGroup, AddMenuGroupAsSubMenu,
                            UpdateMenuItemAutomatically};

}  // namespace

const void* MenuSuite() { return &kSuite; }

}  // namespace dh
