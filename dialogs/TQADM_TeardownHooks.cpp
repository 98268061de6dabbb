/*
 * Fills the plug-in's teardown hook table with functions from this layer: one commits a dialog's
 * items, and the others raise or lower the manager's dialog count.
 */
#include "dialogs/TQADM_TeardownHooks.h"

#include <QWidget>

#include "dialogs/TQADM_Dialog.h"
#include "dialogs/TQADM_QtEntry.h"
#include "qtmanager/QtManager.h"

namespace qTQADM {

namespace {

void CommitListedDialog(QWidget* widget) {
    // The dynamic_cast skips widgets that are not TQADM_Dialogs, and an exception thrown by
    // CommitItems is caught and reported.
    internal::GuardQtEntry("CommitItems", [widget] {
        if (auto* dialog = dynamic_cast<TQADM_Dialog*>(widget)) dialog->CommitItems();
    });
}

void IncreaseCount() { TQADMQtManager::QtManager::IncreaseDialogCount(); }
void DecreaseCount() { TQADMQtManager::QtManager::DecreaseDialogCount(); }

}  // namespace

HXW_DialogTeardownHooks DialogTeardownHooks() {
    HXW_DialogTeardownHooks hooks;
    hooks.commitItems = CommitListedDialog;
    hooks.increaseDialogCount = IncreaseCount;
    hooks.decreaseDialogCount = DecreaseCount;
    return hooks;
}

}  // namespace qTQADM
