// The menu item "Add kelvo Register Marks...": runs the register-marks command. The host enables it
// exactly while a document is open.
#pragma once

#include "wrapper/HXW_AIMenu.h"

class FyrnelMenu : public HXW_AIMenu {
public:
    static constexpr const char* kItemName = "Add kelvo Register Marks...";

    FyrnelMenu(HXW_AIPlugin* plugin, const char* groupName);
    ~FyrnelMenu() override;

    // Always 0: what went wrong has been shown to the user.
    ASErr Go(AIMenuMessage* message) override;
};
