// Scripts of host actions: one command a line, '#' starts a comment, words are separated by blanks
// and a word in double quotes may hold blanks (\" and \\ inside). Commands are looked up in a
// table that each part of the host adds to.
#pragma once

#include <functional>
#include <istream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace dh {

class Document;
class Host;

// A script command failed or a line could not be read; the message names the line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The document a command acts on: the host's current one; throws ScriptError when none is open.
Document& ScriptDocument(Host& host);

// Splits one line into words; throws ScriptError on an unterminated quote.
std::vector<std::string> SplitScriptLine(const std::string& line);

class ScriptCommands {
public:
    // A command gets the host and its arguments (the words after its name).
    using Handler = std::function<void(Host&, const std::vector<std::string>&)>;

    struct Command {
        std::string usage;
        size_t minArgs = 0;
        size_t maxArgs = 0;
        Handler handler;
    };

    // All commands the host knows.
    static ScriptCommands& Standard();

    void Add(const std::string& name, const std::string& usage, size_t minArgs, size_t maxArgs, Handler handler);
    const Command* Find(const std::string& name) const;
    const std::map<std::string, Command>& All() const { return fCommands; }

private:
    std::map<std::string, Command> fCommands;
};

// Runs every command of the script against the host; throws ScriptError at the first failure.
void RunScript(Host& host, std::istream& script, const std::string& scriptName = "script");

// Runs every command of the script; a line that fails is reported on errors with its line number
// and the script goes on. Returns the number of lines that failed.
int RunScriptReporting(Host& host, std::istream& script, const std::string& scriptName, std::ostream& errors);

}  // namespace dh
