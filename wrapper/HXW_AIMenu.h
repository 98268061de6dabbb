// A host menu item, owned by the plug-in's menu registry, which routes "AI Menu" messages to it.
#pragma once

#include "SPTypes.h"

class HXW_AIPlugin;
struct AIMenuMessage;

class HXW_AIMenu {
public:
    virtual ~HXW_AIMenu();

    HXW_AIMenu(const HXW_AIMenu&) = delete;
    HXW_AIMenu& operator=(const HXW_AIMenu&) = delete;

    virtual ASErr Attach();
    virtual ASErr Go(AIMenuMessage* message);
    virtual ASErr Update(AIMenuMessage* message);

    AIMenuItemHandle GetHandle() const { return fHandle; }
    HXW_AIPlugin* GetPlugin() const { return fPlugin; }

protected:
    explicit HXW_AIMenu(HXW_AIPlugin* plugin) : fPlugin(plugin) {}

    AIMenuItemHandle fHandle = nullptr;  // null when the host did not add the item
    HXW_AIPlugin* fPlugin;
};
