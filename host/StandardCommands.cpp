// The script commands of the host itself: notifications and raw messages.
#include <iostream>
#include <limits>
#include <stdexcept>
#include <string>

#include "host/DocumentCommands.h"
#include "host/Host.h"
#include "host/Script.h"

namespace dh {

// Each adds its commands to the table it is given; Standard calls them after the host's own four.
void AddDialogCommands(ScriptCommands& commands);
void AddPanelCommands(ScriptCommands& commands);
void AddInputCommands(ScriptCommands& commands);
void AddPaletteCommands(ScriptCommands& commands);
void AddCheckCommands(ScriptCommands& commands);

ScriptCommands& ScriptCommands::Standard() {
    // The table is built once, on the first call, by the lambda; commands added later through the
    // returned reference are seen by every caller.
    static ScriptCommands sCommands = [] {
        ScriptCommands commands;
        commands.Add("notify", "notify TYPE", 1, 1, [](Host& host, const std::vector<std::string>& args) {
            const ASErr result = host.Notify(args[0]);
            // A nonzero result from the plug-in becomes a failure of the line, with the number in
            // the message.
            if (result) throw ScriptError("notify returned error " + std::to_string(result));
        });
        commands.Add("message", "message CALLER SELECTOR", 2, 2,
                     [](Host& host, const std::vector<std::string>& args) {
                         // The caller and selector are taken as written in the script and sent
                         // with the host's common message data.
                         SPMessageData message = host.CommonMessage();
                         const ASErr result = host.Send(args[0].c_str(), args[1].c_str(), &message);
                         if (result) throw ScriptError("message returned error " + std::to_string(result));
                     });
        commands.Add("ui-brightness", "ui-brightness VALUE", 1, 1,
                     [](Host& host, const std::vector<std::string>& args) {
                         double value = 0;
                         try {
                             // stod takes the leading number and ignores what follows, so "0.5x"
                             // gives 0.5.
                             value = std::stod(args[0]);
                         } catch (const std::exception&) {
                             throw ScriptError("ui-brightness: not a number: " + args[0]);
                         }
                         // Written as a negation so that NaN, which stod accepts from "nan", fails
                         // the test.
                         if (!(value >= 0.0 && value <= 1.0)) {
                             throw ScriptError("ui-brightness: must lie between 0 and 1: " + args[0]);
                         }
                         host.MutableOptions().uiBrightness = value;
                         // The result of this notification is not checked, unlike the notify
                         // command's.
                         host.Notify("AI UI Brightness Changed Notifier");
                     });
        // The maximum of size_t puts no limit on the number of words.
        commands.Add("print", "print TEXT...", 0, std::numeric_limits<size_t>::max(),
                     [](Host&, const std::vector<std::string>& args) {
                         std::string text;
                         // The words are joined with single spaces; "print a "" b" gives "a  b",
                         // but an empty first word adds no leading space.
                         for (const std::string& word : args) text += (text.empty() ? "" : " ") + word;
                         std::cout << text << std::endl;
                     });
        AddDialogCommands(commands);
        AddPanelCommands(commands);
        AddInputCommands(commands);
        AddPaletteCommands(commands);
        // A command added by a later function replaces an earlier one of the same name.
        AddDocumentCommands(commands);
        AddCheckCommands(commands);
        return commands;
    }();
    return sCommands;
}

}  // namespace dh
