// Script commands for the user's keyboard and mouse outside the plug-in's windows, and for the
// host's own modal window.
#include <limits>
#include <string>

#include "host/Host.h"
#include "host/HostApplication.h"
#include "host/Script.h"
#include "host/WindowServer.h"
#include "platform/NativeEvents.h"

namespace dh {

namespace {

// Maps one modifier word to its flag. Zero means the word is not a modifier, and the callers use
// that to fall through to their unknown-word error.
uint32_t ModifierFlag(const std::string& word) {
    if (word == "shift") return platform::kShiftKeyFlag;
    if (word == "option") return platform::kOptionKeyFlag;
    if (word == "control") return platform::kControlKeyFlag;
    if (word == "command") return platform::kCommandKeyFlag;
    return 0;
}

// Accepts only text that stod consumes entirely and that lies within ±100000, so "12px" or "2e6"
// throws. The message names click-outside, its only caller here.
double Coordinate(const std::string& text) {
    try {
        size_t used = 0;
        const double value = std::stod(text, &used);
        if (used == text.size() && value >= -100000 && value <= 100000) return value;
    } catch (const std::exception&) {
    }
    throw ScriptError("click-outside: not a coordinate from -100000 to 100000: " + text);
}

}  // namespace

void AddInputCommands(ScriptCommands& commands) {
    // Takes a kind and a key code, then any number of modifier words and "char C" pairs. For
    // example, "key repeat 0 shift char A" makes a key-down with isARepeat set, key code 0, the
    // shift flag and the character 'A'.
    commands.Add("key", "key down|up|repeat|flags KEYCODE [shift] [option] [control] [command] [char C]", 2,
                 std::numeric_limits<size_t>::max(), [](Host& host, const std::vector<std::string>& args) {
                     platform::NativeEvent event;
                     const std::string& kind = args[0];
                     if (kind == "down" || kind == "repeat") {
                         event.type = platform::kKeyDown;
                         event.isARepeat = kind == "repeat";
                     } else if (kind == "up") {
                         event.type = platform::kKeyUp;
                     } else if (kind == "flags") {
                         event.type = platform::kFlagsChanged;
                     } else {
                         throw ScriptError("key: down, up, repeat or flags expected: " + kind);
                     }
                     // The empty ScriptError thrown inside is caught by the handler just below.
                     // Trailing text such as "12a", codes above 127 and stoul's own failures
                     // therefore all end in the same key-code message.
                     try {
                         size_t used = 0;
                         const unsigned long code = std::stoul(args[1], &used);
                         if (used != args[1].size() || code > 127) throw ScriptError("");
                         event.keyCode = static_cast<uint16_t>(code);
                     } catch (const std::exception&) {
                         throw ScriptError("key: not a key code from 0 to 127: " + args[1]);
                     }
                     for (size_t index = 2; index < args.size(); ++index) {
                         // A final "char" with no word after it is not read as a pair. It falls
                         // through to ModifierFlag and fails as an unknown word.
                         if (args[index] == "char" && index + 1 < args.size()) {
                             const std::string& character = args[++index];
                             if (character.size() != 1) throw ScriptError("key: one character expected: " + character);
                             // Only a single byte is accepted, so a multibyte UTF-8 character is
                             // refused.
                             event.character = static_cast<unsigned char>(character[0]);
                         } else if (const uint32_t flag = ModifierFlag(args[index])) {
                             event.modifierFlags |= flag;
                         } else {
                             throw ScriptError("key: unknown word: " + args[index]);
                         }
                     }
                     UserKeyEvent(host, event);
                 });
    commands.Add("click-outside", "click-outside X Y [left|right|other] [shift] [option] [control] [command]", 2,
                 std::numeric_limits<size_t>::max(), [](Host& host, const std::vector<std::string>& args) {
                     const platform::NativePoint point{Coordinate(args[0]), Coordinate(args[1])};
                     // The button word may appear several times; the last one wins, and left is
                     // the default.
                     uint32_t type = platform::kLeftMouseDown;
                     uint32_t flags = 0;
                     for (size_t index = 2; index < args.size(); ++index) {
                         if (args[index] == "left") {
                             type = platform::kLeftMouseDown;
                         } else if (args[index] == "right") {
                             type = platform::kRightMouseDown;
                         } else if (args[index] == "other") {
                             type = platform::kOtherMouseDown;
                         } else if (const uint32_t flag = ModifierFlag(args[index])) {
                             flags |= flag;
                         } else {
                             throw ScriptError("click-outside: unknown word: " + args[index]);
                         }
                     }
                     UserClickInHostWindow(host, point, type, flags);
                 });
    commands.Add("edit", "edit undo|redo", 1, 1, [](Host& host, const std::vector<std::string>& args) {
        if (args[0] != "undo" && args[0] != "redo") throw ScriptError("edit: undo or redo expected: " + args[0]);
        // The trailing colon turns the word into the selector form, "undo:" or "redo:", which is
        // the form the host application's SendAction counts.
        UserEditMenu(host, nullptr, args[0] + ":");
    });
    commands.Add("expect-edit-actions", "expect-edit-actions UNDOS REDOS", 2, 2,
                 [](Host&, const std::vector<std::string>& args) {
                     // The comparison is textual, so the arguments must be plain decimal integers:
                     // "1 0" matches one undo and no redo, but "01 0" does not.
                     const std::string counted =
                         std::to_string(Application().undoCount) + " " + std::to_string(Application().redoCount);
                     if (counted != args[0] + " " + args[1]) {
                         throw ScriptError("the host undid " + std::to_string(Application().undoCount) +
                                           " time(s) and redid " + std::to_string(Application().redoCount) +
                                           " time(s)");
                     }
                 });
    commands.Add("host-modal", "host-modal open|close", 1, 1, [](Host& host, const std::vector<std::string>& args) {
        if (args[0] != "open" && args[0] != "close") throw ScriptError("host-modal: open or close expected: " + args[0]);
        // Only sets the flag that the host application's ModalWindow callback reports; no window
        // is drawn or run.
        Application().modalWindowOpen = args[0] == "open";
        host.Log().Write("host-modal " + args[0]);
    });
}

}  // namespace dh
