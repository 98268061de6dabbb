// State of the manager that other parts of the library look at.
#pragma once

class QObject;

namespace TQADMQtManager {

// True while the Qt application is being created or destroyed (with the dialog-count lock held).
bool IsApplicationChanging();
// Asks for the icon reload to run once the application change is over and the lock is released.
void RequestIconReloadAfterChange();
// Decreases the dialog count for a widget that is being destroyed.
void DecreaseDialogCountFor(QObject* dying);

}  // namespace TQADMQtManager
