// What the user does in the simulated host, as messages to the plug-in: menu commands, tool use,
// timer ticks.
#pragma once

#include "SPMessages.h"
#include "host/Registrations.h"

namespace dh {

class Host;

// Whether the item is enabled now (an item the host updates by its criteria follows them).
bool MenuItemEnabled(Host& host, MenuItemRecord& item);
// "AI Update" then, when the item is enabled, "AI Go". Returns the first non-zero result, or
// kAIMenuDisabledErr when the item stays disabled.
ASErr ChooseMenuItem(Host& host, MenuItemRecord& item);

ASErr SendToolMessage(Host& host, ToolRecord& tool, const char* selector, const AIRealPoint& cursor);
// Makes the tool the selected one: "AI Deselect" to the tool it replaces, "AI Select" to it.
ASErr SelectTool(Host& host, ToolRecord& tool);
// A click: the tool is selected first if it is not, then "AI Track Cursor", "AI Mouse Down" and
// "AI Mouse Up" at the point. Returns the first non-zero result.
ASErr ClickTool(Host& host, ToolRecord& tool, const AIRealPoint& point);
// A double click on the tool in the toolbox: "AI Edit Options".
ASErr EditToolOptions(Host& host, ToolRecord& tool);

ASErr FireTimer(Host& host, TimerRecord& timer);

}  // namespace dh
