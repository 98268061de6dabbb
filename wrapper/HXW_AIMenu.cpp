/*
 * Creates host menu items and menu groups through the menu suite. The constructor has the plug-in
 * use the menu suite, then builds the item text, localized unless the name starts with '-', and
 * registers the item under a key in which '/' is replaced by '-'. A null handle marks any failure.
 * The destructor unregisters the menu from its plug-in. The group helpers first look for an
 * existing group by exact name, and otherwise add a menu item and turn it into a submenu group.
 */
#include "wrapper/HXW_AIMenu.h"

#include <cstring>
#include <string>

#include "AIMenu.h"
#include "SPErrors.h"
#include "wrapper/HXW_AIPlugin.h"
#include "wrapper/HXW_ErrorCodes.h"
#include "wrapper/HXW_Suites.h"
#include "localisation/LocalizationClient.h"

HXW_AIMenu::HXW_AIMenu(HXW_AIPlugin* plugin, const char* groupName, const char* itemName, int32_t options)
    : fPlugin(plugin) {
    // The suite is requested before sAIMenu is read below.
    plugin->UseSuite(kAIMenuSuite);
    const std::string name = itemName ? itemName : "";
    AIPlatformAddMenuItemDataUS data;
    data.groupName = groupName;
    data.itemText = ai::UnicodeString(!name.empty() && name[0] == '-' ? name.c_str() : GetLocalizedString(name.c_str()),
                                      kAIUTF8CharacterEncoding);
    std::string key = name;
    // Example: the name "File/Export" is registered under the key "File-Export".
    for (char& c : key) {
        if (c == '/') c = '-';
    }
    // A missing suite counts as a refused item: the menu then never matches a message.
    if (!sAIMenu || sAIMenu->AddMenuItem(plugin->GetPluginRef(), key.c_str(), &data, options & 0xFF, &fHandle) != 0) {
        fHandle = nullptr;
    }
}

HXW_AIMenu::~HXW_AIMenu() { fPlugin->RemoveMenu(this); }

ASErr HXW_AIMenu::Attach() { return 0; }
ASErr HXW_AIMenu::Go(AIMenuMessage*) { return 0; }
ASErr HXW_AIMenu::Update(AIMenuMessage*) { return 0; }

bool HXW_AIMenu::FindMenuGroup(const char* groupName) {
    if (!sAIMenu || !groupName) return false;
    int32_t count = 0;
    if (sAIMenu->CountMenuGroups(&count) != 0) return false;
    const size_t length = std::strlen(groupName);
    for (int32_t i = 0; i < count; ++i) {
        AIMenuGroup group = nullptr;
        const char* name = nullptr;
        // Any host error during the scan gives false, so HXW_AddMenuGroup then tries to add the
        // group.
        if (sAIMenu->GetNthMenuGroup(i, &group) != 0 || sAIMenu->GetMenuGroupName(group, &name) != 0) return false;
        // The lengths are compared before the bytes, so only an exact name matches.
        if (name && std::strlen(name) == length && std::memcmp(name, groupName, length) == 0) return true;
    }
    return false;
}

ASErr HXW_AddMenuGroup(SPPluginRef plugin, const char* groupName, const char* nearGroup, AIMenuItemHandle* outItem,
                       int32_t options, const char** outName) {
    if (outItem) *outItem = nullptr;
    // Both outputs are set before any check, so outName is groupName on every path, including when
    // the group already exists.
    if (outName) *outName = groupName;
    if (!groupName) return kErrParameter;
    // An existing group is success with no new item, and outItem stays null.
    if (HXW_AIMenu::FindMenuGroup(groupName)) return 0;
    if (!sAIMenu) return kSPSuiteNotFoundError;

    AIPlatformAddMenuItemDataUS data;
    data.groupName = nearGroup ? nearGroup : kToolPalettesMenuGroup;
    data.itemText = ai::UnicodeString(GetLocalizedString(groupName), kAIUTF8CharacterEncoding);
    AIMenuItemHandle item = nullptr;
    ASErr error = sAIMenu->AddMenuItem(plugin, groupName, &data, options & 0xFF, &item);
    // outItem receives the item even when adding it failed.
    if (outItem) *outItem = item;
    if (error) return error;
    AIMenuGroup group = nullptr;
    // The new item becomes the parent entry of a group with the same name.
    return sAIMenu->AddMenuGroupAsSubMenu(groupName, options & 0xFF, item, &group);
}

ASErr HXW_AddMenuGroupSimple(SPPluginRef plugin, const char* groupName, const char* nearGroup, int32_t options) {
    return HXW_AddMenuGroup(plugin, groupName, nearGroup, nullptr, options, nullptr);
}

ASErr HXW_AddPlainMenuGroup(const char* groupName, int32_t options, const char* nearGroup, AIMenuGroup* outGroup) {
    AIMenuGroup group = nullptr;
    ASErr error = sAIMenu ? sAIMenu->AddMenuGroup(groupName, options, nearGroup, &group) : kSPSuiteNotFoundError;
    // On failure the reported group is always null, whatever the host wrote.
    if (error) group = nullptr;
    if (outGroup) *outGroup = group;
    return error;
}
