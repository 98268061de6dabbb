// Owns the plug-in's menu items and routes "AI Menu" messages to them by handle.
#pragma once

#include <vector>

#include "SPTypes.h"

class HXW_AIMenu;

class HXW_AIMenuHandler {
public:
    HXW_AIMenuHandler() = default;
    virtual ~HXW_AIMenuHandler();

    HXW_AIMenuHandler(const HXW_AIMenuHandler&) = delete;
    HXW_AIMenuHandler& operator=(const HXW_AIMenuHandler&) = delete;

    ASErr Add(HXW_AIMenu* menu);
    ASErr Remove(HXW_AIMenu* menu);
    ASErr Dispatch(const char* caller, const char* selector, void* message);

    const std::vector<HXW_AIMenu*>& Menus() const { return fMenus; }

private:
    std::vector<HXW_AIMenu*> fMenus;
};
