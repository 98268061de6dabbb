/*
 * Carries out the user's menu, tool and timer actions by sending the plug-in the messages a real
 * host would send. Menu choice checks whether the item is enabled first. Tool clicks select the
 * tool, then send tracking, mouse down and mouse up. A tool selection switch sends the old tool a
 * deselect before the new one gets a select.
 */
#include "host/HostActions.h"

#include "AIMenu.h"
#include "SPErrors.h"
#include "host/Host.h"

namespace dh {

bool MenuItemEnabled(Host& host, MenuItemRecord& item) {
    // Items that update themselves compute their state from the open-document flags. Other items
    // keep the value the plug-in last set.
    if (!item.autoUpdate) return item.enabled;
    const bool documentOpen = host.CurrentDocument() != nullptr;
    bool enabled = item.enabled;
    if ((item.ifTrue & kIfOpenDocument) && documentOpen) enabled = true;
    else if ((item.ifTrue & kIfOpenDocument) && !documentOpen) enabled = false;
    // The if-false rule is checked last, so it wins: with a document open such an item is disabled
    // whatever the if-true flags say.
    if ((item.ifFalse & kIfOpenDocument) && documentOpen) enabled = false;
    item.enabled = enabled;
    return enabled;
}

ASErr ChooseMenuItem(Host& host, MenuItemRecord& item) {
    AIMenuMessage message{};
    message.d = host.CommonMessage();
    message.menuItem = reinterpret_cast<AIMenuItemHandle>(&item);
    if (!item.autoUpdate) {
        // Non-auto-updating items get an update message first so the plug-in can set their state;
        // its error ends the choice.
        if (ASErr error = host.Send(kCallerAIMenu, kSelectorAIUpdateMenuItem, &message)) return error;
    }
    if (!MenuItemEnabled(host, item)) {
        host.Log().Write("menu " + item.title + " is disabled");
        return kAIMenuDisabledErr;
    }
    return host.Send(kCallerAIMenu, kSelectorAIGoMenuItem, &message);
}

ASErr SendToolMessage(Host& host, ToolRecord& tool, const char* selector, const AIRealPoint& cursor) {
    AIToolMessage message{};
    message.d = host.CommonMessage();
    message.tool = reinterpret_cast<AIToolHandle>(&tool);
    message.cursor = cursor;
    message.pressure = 1.0;
    return host.Send(kCallerAITool, selector, &message);
}

ASErr SelectTool(Host& host, ToolRecord& tool) {
    ToolRecord* previous = host.UI().selectedTool;
    // Choosing the selected tool again only sends a reselect.
    if (previous == &tool) return SendToolMessage(host, tool, kSelectorAIReselectTool, {0, 0});
    host.UI().selectedTool = &tool;
    host.Log().Write("select-tool " + tool.name);
    ASErr result = kNoErr;
    // The previous tool hears of its deselection before the new tool is selected, and a deselect
    // error takes precedence in the result.
    if (previous) result = SendToolMessage(host, *previous, kSelectorAIDeselectTool, {0, 0});
    const ASErr selected = SendToolMessage(host, tool, kSelectorAISelectTool, {0, 0});
    return result ? result : selected;
}

ASErr ClickTool(Host& host, ToolRecord& tool, const AIRealPoint& point) {
    if (host.UI().selectedTool != &tool) {
        if (ASErr error = SelectTool(host, tool)) return error;
    }
    // Stops at the first failing message, so a failed mouse down is not followed by a mouse up.
    if (ASErr error = SendToolMessage(host, tool, kSelectorAITrackToolCursor, point)) return error;
    if (ASErr error = SendToolMessage(host, tool, kSelectorAIToolMouseDown, point)) return error;
    return SendToolMessage(host, tool, kSelectorAIToolMouseUp, point);
}

ASErr EditToolOptions(Host& host, ToolRecord& tool) {
    return SendToolMessage(host, tool, kSelectorAIEditToolOptions, {0, 0});
}

ASErr FireTimer(Host& host, TimerRecord& timer) {
    AITimerMessage message{};
    message.d = host.CommonMessage();
    message.timer = reinterpret_cast<AITimerHandle>(&timer);
    return host.Send(kCallerAITimer, kSelectorAIGoTimer, &message);
}

}  // namespace dh
