// A host menu item, owned by the plug-in's menu registry, which routes "AI Menu" messages to it;
// and the operations that make the plug-in's menu groups.
#pragma once

#include "SPTypes.h"

class HXW_AIPlugin;
struct AIMenuMessage;

class HXW_AIMenu {
public:
    // Adds the item to the host's group. Its title is the translated item name (the name itself
    // when it begins with '-'); its key is the name with every '/' made '-'. The creator then
    // hands the menu to HXW_AIPlugin::AddMenu.
    HXW_AIMenu(HXW_AIPlugin* plugin, const char* groupName, const char* itemName, int32_t options);
    virtual ~HXW_AIMenu();

    HXW_AIMenu(const HXW_AIMenu&) = delete;
    HXW_AIMenu& operator=(const HXW_AIMenu&) = delete;

    virtual ASErr Attach();
    virtual ASErr Go(AIMenuMessage* message);
    virtual ASErr Update(AIMenuMessage* message);

    AIMenuItemHandle GetHandle() const { return fHandle; }
    HXW_AIPlugin* GetPlugin() const { return fPlugin; }

    // True when the host has a menu group of exactly this name.
    static bool FindMenuGroup(const char* groupName);

protected:
    explicit HXW_AIMenu(HXW_AIPlugin* plugin) : fPlugin(plugin) {}

    AIMenuItemHandle fHandle = nullptr;  // null when the host did not add the item
    HXW_AIPlugin* fPlugin;
};

// Adds a group as a submenu: an item keyed by the group name in nearGroup ("Tool Palettes" when
// null), titled with the translated group name, and the group hanging from it. Nothing is added
// when the group exists already (the item handle then stays null). outName, when given, gets the
// group name.
ASErr HXW_AddMenuGroup(SPPluginRef plugin, const char* groupName, const char* nearGroup, AIMenuItemHandle* outItem,
                       int32_t options, const char** outName);
ASErr HXW_AddMenuGroupSimple(SPPluginRef plugin, const char* groupName, const char* nearGroup, int32_t options);
// A plain group next to nearGroup; *outGroup is null when the host refuses it.
ASErr HXW_AddPlainMenuGroup(const char* groupName, int32_t options, const char* nearGroup, AIMenuGroup* outGroup);
