// What the plug-in object needs from the dialog layer to commit and tear down its listed dialogs.
#pragma once

#include "wrapper/HXW_AIPlugin.h"

namespace qTQADM {

// Commits a listed dialog (nothing for a widget that is not a dialog of this layer; nothing thrown
// leaves it) and holds the Qt application while the dialogs are deleted.
HXW_DialogTeardownHooks DialogTeardownHooks();

}  // namespace qTQADM
