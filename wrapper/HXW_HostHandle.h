// The host handle a menu, notifier or tool object holds.
#pragma once

#include "wrapper/HXW_AIMenu.h"
#include "wrapper/HXW_AINotifier.h"
#include "wrapper/HXW_AITool.h"

inline AIMenuItemHandle HXW_GetHostHandle(const HXW_AIMenu* menu) { return menu ? menu->GetHandle() : nullptr; }
inline AINotifierHandle HXW_GetHostHandle(const HXW_AINotifier* notifier) {
    return notifier ? notifier->GetHandle() : nullptr;
}
inline AIToolHandle HXW_GetHostHandle(const HXW_AITool* tool) { return tool ? tool->GetHandle() : nullptr; }
