/*
 * A menu item that toggles the line-type palette. Go flips the palette between shown and hidden,
 * and Update, which the host calls to refresh the item, sets the check mark from whether the
 * palette is shown.
 */
#include "linetypes/FyrnelLayerMenu.h"

#include "AIMenu.h"
#include "linetypes/CutLayerDialog.h"
#include "linetypes/CutPlugin.h"
#include "wrapper/HXW_Suites.h"

namespace {

constexpr int32_t kMenuOptions = 1;

// The palette, or null before the application has started and after it has shut down.
CutLayerDialog* Palette() {
    CutPlugin* plugin = CutPlugin::GetInstance();
    return plugin ? plugin->GetLayerDialog() : nullptr;
}

}  // namespace

FyrnelLayerMenu::FyrnelLayerMenu(HXW_AIPlugin* plugin, const char* groupName)
    : HXW_AIMenu(plugin, groupName, "Create Line Type Layers", kMenuOptions) {}

FyrnelLayerMenu::~FyrnelLayerMenu() = default;

ASErr FyrnelLayerMenu::Go(AIMenuMessage*) {
    // When there is no palette (before start-up or after shut-down), choosing the item does
    // nothing.
    if (CutLayerDialog* palette = Palette()) palette->ShowPanel(!palette->IsPanelShown());
    return 0;
}

ASErr FyrnelLayerMenu::Update(AIMenuMessage*) {
    if (!sAIMenu || !fHandle) return 0;
    CutLayerDialog* palette = Palette();
    return sAIMenu->CheckItem(fHandle, palette && palette->IsPanelShown());
}
