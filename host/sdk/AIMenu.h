// AI Menu Suite: menu items and menu groups. Items are keyed by a name that stays the same in every
// language; their title is what the user sees.
#pragma once

#include "AIUnicodeString.h"
#include "SPTypes.h"

// The name under which the suite is acquired through the SP Basic Suite's AcquireSuite.
constexpr const char* kAIMenuSuite = "AI Menu Suite";

// Host groups the plug-in adds to.
constexpr const char* kToolPalettesMenuGroup = "Tool Palettes";
constexpr const char* kHelpMenuGroup = "Help Menu";

// groupName names the host group that takes the item, such as kHelpMenuGroup; itemText is the
// title the user sees.
struct AIPlatformAddMenuItemDataUS {
    const char* groupName;
    ai::UnicodeString itemText;
};

// Criteria of UpdateMenuItemAutomatically.
constexpr int32_t kAutoEnableMenuItemAction = 1;
constexpr int32_t kIfOpenDocument = 0x40;

struct AIMenuSuite {
    // inKey is the name that stays the same in every language; the handle in *menuItem is the one
    // AIMenuMessage carries in later AI Go and AI Update calls.
    AIErr (*AddMenuItem)(SPPluginRef self, const char* inKey, const AIPlatformAddMenuItemDataUS* data,
                         int32_t options, AIMenuItemHandle* menuItem);
    AIErr (*GetMenuItemKeyboardShortcutDictionaryKey)(AIMenuItemHandle item, const char** key);
    AIErr (*SetItemText)(AIMenuItemHandle item, const ai::UnicodeString& text);
    AIErr (*GetItemText)(AIMenuItemHandle item, ai::UnicodeString* text);
    AIErr (*EnableItem)(AIMenuItemHandle item);
    AIErr (*DisableItem)(AIMenuItemHandle item);
    AIErr (*IsItemEnabled)(AIMenuItemHandle item, AIBoolean* enabled);
    AIErr (*CheckItem)(AIMenuItemHandle item, AIBoolean checked);
    AIErr (*IsItemChecked)(AIMenuItemHandle item, AIBoolean* checked);
    AIErr (*CountMenuGroups)(int32_t* count);
    AIErr (*GetNthMenuGroup)(int32_t n, AIMenuGroup* group);
    AIErr (*GetMenuGroupName)(AIMenuGroup group, const char** name);
    AIErr (*AddMenuGroup)(const char* name, int32_t options, const char* nearGroup, AIMenuGroup* group);
    // The new group hangs under menuItem as its submenu.
    AIErr (*AddMenuGroupAsSubMenu)(const char* name, int32_t options, AIMenuItemHandle menuItem,
                                   AIMenuGroup* group);
    // The host applies action, such as kAutoEnableMenuItemAction, by itself from the criteria
    // flags, such as kIfOpenDocument.
    AIErr (*UpdateMenuItemAutomatically)(AIMenuItemHandle item, int32_t action, int32_t ifInArtwork,
                                         int32_t ifNotInArtwork, int32_t ifSelected, int32_t ifNotSelected,
                                         int32_t ifTrue, int32_t ifFalse);
};
