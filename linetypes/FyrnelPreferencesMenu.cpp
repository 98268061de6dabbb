/*
 * A menu item that runs the preferences dialog and, unless it was cancelled, brings the palette up
 * to date with the new choices.
 */
#include "linetypes/FyrnelPreferencesMenu.h"

#include <memory>

#include "linetypes/CutLayerDialog.h"
#include "linetypes/CutPlugin.h"
#include "linetypes/CutPreferencesDialog.h"

FyrnelPreferencesMenu::FyrnelPreferencesMenu(HXW_AIPlugin* plugin, const char* groupName)
    : HXW_AIMenu(plugin, groupName, kItemName, 0) {}

FyrnelPreferencesMenu::~FyrnelPreferencesMenu() = default;

ASErr FyrnelPreferencesMenu::Go(AIMenuMessage*) {
    // The dialog runs while it is made.
    auto dialog = std::make_unique<CutPreferencesDialog>();
    CutPlugin* plugin = CutPlugin::GetInstance();
    CutLayerDialog* palette = plugin ? plugin->GetLayerDialog() : nullptr;
    // The items are rebuilt even when the palette is hidden, but only a shown palette is redrawn.
    if (palette && !dialog->cancelled) {
        palette->InitItems();
        if (palette->IsPanelShown()) palette->Refresh();
    }
    return 0;
}
