/*
 * Splits script lines into words, looks the first word up in the standard command table and runs
 * its handler on the rest. RunLine checks the argument count, logs the command, turns any other
 * exception into ScriptError and flushes the host's deferred work after each line that succeeds.
 * RunScript stops at the first failing line; RunScriptReporting goes on and counts the failures.
 * Both name the script and the 1-based line number in each message.
 */
#include "host/Script.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "host/Host.h"

namespace dh {

Document& ScriptDocument(Host& host) {
    Document* d = host.CurrentDocument();
    if (!d) throw ScriptError("no document is open");
    return *d;
}

std::vector<std::string> SplitScriptLine(const std::string& line) {
    // Names go into the document and its JSON as written: a line that is not UTF-8 text would be
    // saved with replacement characters, and two different names could come back as one.
    try {
        (void)nlohmann::json(line).dump();
    } catch (const nlohmann::json::type_error&) {
        throw ScriptError("the line is not UTF-8 text");
    }
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // A carriage return counts as a blank, so lines ending in CR LF split the same as lines
        // ending in LF.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // '#' starts a comment only where a word would begin; inside a word, as in a#b, or inside
        // quotes it is kept.
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '\\' && i < line.size()) {
                    word += line[i++];
                } else if (d == '"') {
                    closed = true;
                    break;
                } else {
                    word += d;
                }
            }
            if (!closed) throw ScriptError("unterminated quoted string");
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        // A quoted word can be empty, so "" yields an empty argument.
        words.push_back(word);
    }
    return words;
}

void ScriptCommands::Add(const std::string& name, const std::string& usage, size_t minArgs, size_t maxArgs,
                         Handler handler) {
    // Adding a name that is already there replaces its command.
    fCommands[name] = Command{usage, minArgs, maxArgs, std::move(handler)};
}

const ScriptCommands::Command* ScriptCommands::Find(const std::string& name) const {
    auto it = fCommands.find(name);
    return it == fCommands.end() ? nullptr : &it->second;
}

namespace {

// Runs one line; throws ScriptError (without the line's position) when it fails.
void RunLine(Host& host, const std::string& line) {
    const std::vector<std::string> words = SplitScriptLine(line);
    if (words.empty()) return;
    const ScriptCommands::Command* command = ScriptCommands::Standard().Find(words[0]);
    if (!command) throw ScriptError("unknown command \"" + words[0] + "\"");
    std::vector<std::string> args(words.begin() + 1, words.end());
    // For notify, with at most one argument, "notify A B" has two arguments and fails with the
    // usage text.
    if (args.size() < command->minArgs || args.size() > command->maxArgs) {
        throw ScriptError("usage: " + command->usage);
    }
    host.Log().Write("script " + words[0]);
    try {
        command->handler(host, args);
    } catch (const ScriptError&) {
        // A ScriptError passes through unchanged; any other exception becomes one with the same
        // message.
        throw;
    } catch (const std::exception& e) {
        throw ScriptError(e.what());
    }
    // What the command changed reaches the plug-in before the next line.
    host.FlushDeferred();
}

}  // namespace

void RunScript(Host& host, std::istream& script, const std::string& scriptName) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        try {
            RunLine(host, line);
        } catch (const ScriptError& e) {
            // With the default name, a failure on the third line reads "script:3: " followed by
            // the line's own message.
            throw ScriptError(scriptName + ":" + std::to_string(number) + ": " + e.what());
        }
    }
}

int RunScriptReporting(Host& host, std::istream& script, const std::string& scriptName, std::ostream& errors) {
    std::string line;
    int number = 0;
    int failures = 0;
    while (std::getline(script, line)) {
        ++number;
        try {
            RunLine(host, line);
        } catch (const ScriptError& e) {
            ++failures;
            errors << "dirohost: " << scriptName << ":" << number << ": " << e.what() << "\n";
        }
    }
    return failures;
}

}  // namespace dh
