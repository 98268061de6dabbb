// Script commands that act on the host's panels as the user would, and set the interface scale.
#include <string>

#include "host/Host.h"
#include "host/PanelWidgets.h"
#include "host/Script.h"
#include "host/suites/Panels.h"

namespace dh {

namespace {

// Rejects partial parses and any value outside 0 to 100000. Because of the negated form, a NaN
// from "nan" also fails, since every comparison with NaN is false. The empty inner ScriptError is
// caught at once and replaced by a message that names the command.
double Number(const std::string& command, const std::string& text) {
    try {
        size_t used = 0;
        const double value = std::stod(text, &used);
        if (used != text.size() || !(value >= 0 && value <= 100000)) throw ScriptError("");
        return value;
    } catch (const std::exception&) {
        throw ScriptError(command + ": not a number from 0 to 100000: " + text);
    }
}

// Turns a lookup miss into a script error naming the command, so every caller gets a valid
// reference.
PanelRecord& Panel(const std::string& command, const std::string& id) {
    PanelRecord* panel = FindPanel(id);
    if (!panel) throw ScriptError(command + ": no panel " + id);
    return *panel;
}

}  // namespace

void AddPanelCommands(ScriptCommands& commands) {
    commands.Add("panel-show", "panel-show PANEL", 1, 1, [](Host&, const std::vector<std::string>& args) {
        UserShowPanel(Panel("panel-show", args[0]), true);
    });
    commands.Add("panel-hide", "panel-hide PANEL", 1, 1, [](Host&, const std::vector<std::string>& args) {
        UserShowPanel(Panel("panel-hide", args[0]), false);
    });
    commands.Add("panel-resize", "panel-resize PANEL WIDTH HEIGHT", 3, 3,
                 [](Host&, const std::vector<std::string>& args) {
                     UserResizePanel(Panel("panel-resize", args[0]), Number("panel-resize", args[1]),
                                     Number("panel-resize", args[2]));
                 });
    commands.Add("panel-flyout", "panel-flyout PANEL ITEM", 2, 2, [](Host&, const std::vector<std::string>& args) {
        PanelRecord& panel = Panel("panel-flyout", args[0]);
        UserOpenFlyoutMenu(panel);
        // The cast truncates toward zero, so "2.7" chooses item 2. The flyout menu is opened
        // first, as a user would open it before choosing.
        UserChooseFlyoutItem(panel, static_cast<uint32_t>(Number("panel-flyout", args[1])));
    });
    commands.Add("panel-grab", "panel-grab PANEL FILE", 2, 2, [](Host& host, const std::vector<std::string>& args) {
        PanelRecord& panel = Panel("panel-grab", args[0]);
        // Checked separately so that a hidden panel gets its own message instead of the
        // does-not-come-up one.
        if (!panel.shown) throw ScriptError("panel-grab: the panel " + args[0] + " is hidden");
        if (!WaitUntilPanelShown(panel)) throw ScriptError("panel-grab: the panel " + args[0] + " does not come up");
        std::string error;
        if (!SaveWidgetPicture(PanelWidget(panel), args[1], error)) throw ScriptError("panel-grab: " + error);
        // Logged only once the file has been written.
        host.Log().Write("panel-grab " + args[0] + " " + args[1]);
    });
    commands.Add("ui-scale", "ui-scale FACTOR", 1, 1, [](Host& host, const std::vector<std::string>& args) {
        const double factor = Number("ui-scale", args[0]);
        // Number already limits the value to 0 through 100000; this narrows it to 0.5 through 4.
        // Only the stored option changes here.
        if (!(factor >= 0.5 && factor <= 4)) throw ScriptError("ui-scale: must lie between 0.5 and 4: " + args[0]);
        host.MutableOptions().uiScaleFactor = factor;
    });
}

}  // namespace dh
