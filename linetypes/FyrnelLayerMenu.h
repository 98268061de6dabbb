// The menu item "Create Line Type Layers": shows the palette when it is hidden and hides it when
// it is shown; it carries a check mark while the palette is shown.
#pragma once

#include "wrapper/HXW_AIMenu.h"

class FyrnelLayerMenu : public HXW_AIMenu {
public:
    FyrnelLayerMenu(HXW_AIPlugin* plugin, const char* groupName);
    ~FyrnelLayerMenu() override;

    ASErr Go(AIMenuMessage* message) override;
    ASErr Update(AIMenuMessage* message) override;
};
