/*
 * A menu item that runs the legal notices dialog modally; the unique pointer deletes the dialog
 * once Modal returns.
 */
#include "linetypes/FyrnelLegalNoticesMenu.h"

#include <memory>

#include "linetypes/CutPlugin.h"
#include "linetypes/LegalNoticesDialog.h"

FyrnelLegalNoticesMenu::FyrnelLegalNoticesMenu(HXW_AIPlugin* plugin, const char* groupName)
    : HXW_AIMenu(plugin, groupName, kItemName, 0) {}

FyrnelLegalNoticesMenu::~FyrnelLegalNoticesMenu() = default;

ASErr FyrnelLegalNoticesMenu::Go(AIMenuMessage*) {
    auto dialog = std::make_unique<LegalNoticesDialog>(CutPlugin::GetInstance());
    dialog->Modal("Legal Notices", true);
    return 0;
}
