// dirohost: runs a plug-in bundle in the simulated host.
#include <fstream>
#include <iostream>
#include <sstream>

#include "host/DialogDriver.h"
#include "host/Host.h"
#include "host/Script.h"
#include "platform/PreferredLanguages.h"

namespace {

// Printed to stdout on --help, and to stderr after any parse error.
const char kUsage[] =
    "usage: dirohost --plugin BUNDLE [--host-version 24|25|26] [--script FILE|-] [--option-key]\n"
    "                [--refuse-suite NAME]... [--fail-operation NAME]... [--log FILE]\n"
    "                [--prefs FILE] [--shared-data DIR] [--prefs-folder DIR] [--support-folder DIR]\n"
    "                [--skip-dialog-commit] [--no-interaction] [--preferred-languages LANG[,LANG...]]\n";

// script is empty for no script, "-" for standard input, or otherwise a file path.
struct CommandLine {
    dh::HostOptions options;
    std::string script;
};

CommandLine Parse(int argc, char** argv) {
    CommandLine line;
    // Consumes the next argument by advancing the caller's i, so the loop skips it. If the option
    // is last, it throws, e.g. a trailing --log gives "--log needs a value".
    auto value = [&](int& i) -> std::string {
        if (i + 1 >= argc) throw std::invalid_argument(std::string(argv[i]) + " needs a value");
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--host-version") {
            const std::string v = value(i);
            // The exact strings are checked before stoi, so inputs like "24x" or " 25" are
            // refused, and stoi always gets a valid number.
            if (v != "24" && v != "25" && v != "26") throw std::invalid_argument("host version must be 24, 25 or 26");
            line.options.hostVersion = std::stoi(v);
        } else if (arg == "--plugin") {
            line.options.pluginBundle = value(i);
        } else if (arg == "--script") {
            line.script = value(i);
        } else if (arg == "--option-key") {
            line.options.optionKeyAtStartup = true;
        } else if (arg == "--refuse-suite") {
            // Each repetition of this option, or of --fail-operation, adds one more name.
            line.options.refusedSuites.insert(value(i));
        } else if (arg == "--fail-operation") {
            line.options.failedOperations.insert(value(i));
        } else if (arg == "--log") {
            line.options.logFile = value(i);
        } else if (arg == "--prefs") {
            line.options.prefsFile = value(i);
        } else if (arg == "--shared-data") {
            line.options.sharedDataFolder = value(i);
        } else if (arg == "--prefs-folder") {
            line.options.preferencesFolder = value(i);
        } else if (arg == "--support-folder") {
            line.options.userSupportFolder = value(i);
        } else if (arg == "--skip-dialog-commit") {
            line.options.skipDialogCommitAtShutdown = true;
        } else if (arg == "--no-interaction") {
            line.options.refuseInteraction = true;
        } else if (arg == "--preferred-languages") {
            std::vector<std::string> languages;
            // Splits on commas and drops empty entries, so "en,,fr" gives en and fr. The list goes
            // to the platform at once, not into the options, and each occurrence calls it again.
            std::stringstream list(value(i));
            for (std::string language; std::getline(list, language, ',');) {
                if (!language.empty()) languages.push_back(language);
            }
            platform::SetPreferredLanguages(languages);
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            std::exit(0);
        } else {
            throw std::invalid_argument("unknown option " + arg);
        }
    }
    // Checked after the loop, so --plugin may appear anywhere on the line.
    if (line.options.pluginBundle.empty()) throw std::invalid_argument("--plugin is required");
    return line;
}

}  // namespace

namespace dh {
std::vector<std::string> DialogProblems();
}

int main(int argc, char** argv) {
    CommandLine line;
    try {
        line = Parse(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "dirohost: " << e.what() << "\n" << kUsage;
        // Exit status 2 is kept for command-line errors.
        return 2;
    }
    try {
        dh::Host host(line.options);
        // Modal dialogs are answered from the script, or cancelled by the watchdog.
        dh::DialogDriver::Instance();
        // The start-up result is kept, not thrown, so the script still runs when start-up fails;
        // it only changes the exit code.
        host.Load();
        const ASErr startup = host.Startup();
        int status = 0;
        if (line.script == "-") {
            // A true result from RunScriptReporting marks the run as failed.
            if (dh::RunScriptReporting(host, std::cin, "stdin", std::cerr)) status = 1;
        } else if (!line.script.empty()) {
            std::ifstream file(line.script);
            if (!file) {
                std::cerr << "dirohost: cannot read the script " << line.script << "\n";
                status = 1;
            } else if (dh::RunScriptReporting(host, file, line.script, std::cerr)) {
                status = 1;
            }
        }
        // Shutdown comes before the dialog problems are read, so problems from shutdown are
        // reported too.
        host.Shutdown();
        // Each dialog problem forces status 1.
        for (const std::string& problem : dh::DialogProblems()) {
            std::cerr << "dirohost: dialog: " << problem << "\n";
            status = 1;
        }
        // Alerts go to stdout and never change the exit status.
        for (const dh::HostAlert& alert : host.Alerts()) {
            std::cout << "dirohost: " << alert.kind << " alert: " << alert.text << "\n";
        }
        std::cout << "dirohost: host " << host.Version() << ", plug-in \"" << host.PluginName()
                  << "\", start-up result " << startup << ", " << host.Log().Lines().size() << " events\n";
        // Script or dialog failure (1) takes precedence; otherwise a nonzero start-up result gives
        // 3. For example, start-up result 5 with a clean script exits with 3.
        return status != 0 ? status : (startup != 0 ? 3 : 0);
    } catch (const std::exception& e) {
        std::cerr << "dirohost: " << e.what() << "\n";
        // Any exception from loading, running or shutting down the host exits with 1.
        return 1;
    }
}
