// The menu item "fyrnel Preferences...": runs the preferences dialog; after OK the palette shows the
// line types chosen there.
#pragma once

#include "wrapper/HXW_AIMenu.h"

class FyrnelPreferencesMenu : public HXW_AIMenu {
public:
    static constexpr const char* kItemName = "fyrnel Preferences...";

    FyrnelPreferencesMenu(HXW_AIPlugin* plugin, const char* groupName);
    ~FyrnelPreferencesMenu() override;

    ASErr Go(AIMenuMessage* message) override;
};
