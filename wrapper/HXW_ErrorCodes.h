// The plug-in's own four-character error codes.
#pragma once

#include "SPTypes.h"

constexpr ASErr kErrRemoveMenu = FourCharCode("ErRM");      // the menu is not registered
constexpr ASErr kErrRemoveNotifier = FourCharCode("ErRN");  // the notifier is not registered
constexpr ASErr kErrAddTool = FourCharCode("ErAT");         // all tool slots are taken
constexpr ASErr kErrRemoveTool = FourCharCode("ErRT");      // the tool is in no slot
constexpr ASErr kErrParameter = FourCharCode("PARM");
constexpr ASErr kErrBufferTooSmall = FourCharCode("SMAL");
constexpr ASErr kErrConversion = FourCharCode("fGCS");      // a text could not be converted
constexpr ASErr kErrCancelled = FourCharCode("STOP");       // the user cancelled
constexpr ASErr kErrNoAccess = FourCharCode("!Acc");        // the host gave no access handle
