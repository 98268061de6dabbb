// Script commands that answer the plug-in's modal dialogs.
#include <map>
#include <string>

#include "host/DialogDriver.h"
#include "host/Host.h"
#include "host/Script.h"

namespace dh {

// Each command here only adds to answers for dialogs that open later. Settings and grabs gather
// into one pending answer, which the next dialog-press closes and queues. For example, dialog-set
// Name Bob followed by dialog-press ok gives one answer with one setting that presses ok.
void AddDialogCommands(ScriptCommands& commands) {
    commands.Add("dialog-set", "dialog-set ITEM VALUE", 2, 2, [](Host& host, const std::vector<std::string>& args) {
        // Only two fields are given, so the action stays at the struct's default, kSet.
        DialogDriver::Instance().AddSetting({args[0], args[1]});
        host.Log().Write("dialog-set " + args[0] + " " + args[1]);
    });
    commands.Add("dialog-check", "dialog-check \"ROW\" on|off", 2, 2, [](Host& host, const std::vector<std::string>& args) {
        // Only the words on and off pass here; the driver later reads the value through Truthy,
        // where off means uncheck.
        if (args[1] != "on" && args[1] != "off") throw ScriptError("dialog-check: on or off expected: " + args[1]);
        DialogDriver::Instance().AddSetting({args[0], args[1], DialogSetting::Action::kCheckRow});
        host.Log().Write("dialog-check " + args[0] + " " + args[1]);
    });
    commands.Add("dialog-double-click", "dialog-double-click \"ROW\"", 1, 1,
                 [](Host& host, const std::vector<std::string>& args) {
                     DialogDriver::Instance().AddSetting({args[0], "", DialogSetting::Action::kDoubleClick});
                     host.Log().Write("dialog-double-click " + args[0]);
                 });
    commands.Add("dialog-click", "dialog-click ITEM|#NAME|picture:ID", 1, 1,
                 [](Host& host, const std::vector<std::string>& args) {
                     DialogDriver::Instance().AddSetting({args[0], "", DialogSetting::Action::kClick});
                     host.Log().Write("dialog-click " + args[0]);
                 });
    commands.Add("dialog-type", "dialog-type ITEM TEXT", 2, 2, [](Host& host, const std::vector<std::string>& args) {
        DialogDriver::Instance().AddSetting({args[0], args[1], DialogSetting::Action::kType});
        host.Log().Write("dialog-type " + args[0] + " " + args[1]);
    });
    commands.Add("dialog-edit", "dialog-edit undo|redo|copy|paste|cut|select-all", 1, 1,
                 [](Host& host, const std::vector<std::string>& args) {
                     // Script words map to the Edit menu action names that the driver passes on as
                     // the setting's item; for example, select-all becomes selectAll:.
                     static const std::map<std::string, std::string> kActions = {
                         {"undo", "undo:"}, {"redo", "redo:"}, {"copy", "copy:"},
                         {"paste", "paste:"}, {"cut", "cut:"},   {"select-all", "selectAll:"}};
                     const auto action = kActions.find(args[0]);
                     if (action == kActions.end()) {
                         // An unknown word throws before anything joins the pending answer.
                         throw ScriptError("dialog-edit: undo, redo, copy, paste, cut or select-all expected: " +
                                           args[0]);
                     }
                     DialogDriver::Instance().AddSetting({action->second, "", DialogSetting::Action::kEditMenu});
                     host.Log().Write("dialog-edit " + args[0]);
                 });
    commands.Add("dialog-press", "dialog-press ok|cancel|BUTTON|#NAME|picture:ID", 1, 1,
                 [](Host& host, const std::vector<std::string>& args) {
                     // Closes the pending answer with this press and queues it; settings given
                     // later start a fresh answer.
                     DialogDriver::Instance().QueuePress(args[0]);
                     host.Log().Write("dialog-press " + args[0]);
                 });
    commands.Add("dialog-grab", "dialog-grab FILE", 1, 1, [](Host& host, const std::vector<std::string>& args) {
        DialogDriver::Instance().AddGrab(args[0]);
        host.Log().Write("dialog-grab " + args[0]);
    });
    commands.Add("dialog-watchdog", "dialog-watchdog MILLISECONDS", 1, 1,
                 [](Host&, const std::vector<std::string>& args) {
                     int ms = 0;
                     try {
                         size_t used = 0;
                         // std::stoi throws on text with no leading number or beyond int's range.
                         // Because used counts the characters it read, trailing text is rejected
                         // too: in 100ms, only 3 of 5 characters are read.
                         ms = std::stoi(args[0], &used);
                         if (used != args[0].size()) throw ScriptError("");
                     } catch (const std::exception&) {
                         throw ScriptError("dialog-watchdog: not a whole number: " + args[0]);
                     }
                     // Zero passes: Poll runs the watchdog only when the time is above zero, so 0
                     // turns it off.
                     if (ms < 0) throw ScriptError("dialog-watchdog: must not be negative: " + args[0]);
                     DialogDriver::Instance().SetWatchdog(ms);
                 });
}

// Failures of the dialog answers and answers no dialog took, one line each.
std::vector<std::string> DialogProblems() {
    // The recorded failures come first, then a line counting answers that a press queued but no
    // dialog took. An answer still pending without a press is not counted.
    std::vector<std::string> problems = DialogDriver::Instance().Failures();
    const size_t unused = DialogDriver::Instance().QueuedAnswers();
    if (unused > 0) problems.push_back(std::to_string(unused) + " dialog answer(s) were not used: no dialog opened");
    return problems;
}

}  // namespace dh
