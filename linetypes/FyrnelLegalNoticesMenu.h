// The help menu's item "Legal Notices...": shows the bundle's legal notices.
#pragma once

#include "wrapper/HXW_AIMenu.h"

class FyrnelLegalNoticesMenu : public HXW_AIMenu {
public:
    static constexpr const char* kItemName = "Legal Notices...";

    FyrnelLegalNoticesMenu(HXW_AIPlugin* plugin, const char* groupName);
    ~FyrnelLegalNoticesMenu() override;

    ASErr Go(AIMenuMessage* message) override;
};
