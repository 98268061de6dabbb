#include "regmarks/FyrnelMenu.h"

#include "AIMenu.h"
#include "regmarks/RegmarkCommand.h"
#include "wrapper/HXW_Suites.h"

namespace {

constexpr int32_t kMenuOptions = 0;

}  // namespace

FyrnelMenu::FyrnelMenu(HXW_AIPlugin* plugin, const char* groupName)
    : HXW_AIMenu(plugin, groupName, kItemName, kMenuOptions) {
    // Enabled when a document is open, whatever is in it or selected.
    if (sAIMenu && fHandle) {
        sAIMenu->UpdateMenuItemAutomatically(fHandle, kAutoEnableMenuItemAction, -1, 0, -1, 0, kIfOpenDocument, 0);
    }
}

FyrnelMenu::~FyrnelMenu() = default;

ASErr FyrnelMenu::Go(AIMenuMessage*) {
    // The command has told the user of any failure.
    RunRegmarkCommand(RegmarkCommandOrigin::kMenu);
    return 0;
}
