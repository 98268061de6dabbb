// How a simulated host is set up: its version, the bundle to load, and what tests and scripts
// may change about it.
#pragma once

#include <set>
#include <string>

namespace dh {

struct HostOptions {
    int hostVersion = 26;
    std::string pluginBundle;         // the bundle folder (…/fyrnel.aip)
    bool optionKeyAtStartup = false;  // the Option key is held while the plug-in starts
    std::set<std::string> refusedSuites;
    std::set<std::string> failedOperations;  // suite operations that answer with an error
    std::string logFile;              // one line per event; empty: kept in memory only
    std::string prefsFile;            // preferences survive here between runs
    std::string sharedDataFolder;     // the user's shared data folder
    std::string preferencesFolder;    // the host's preferences folder (default: the prefs file's folder)
    std::string userSupportFolder;    // the user's folder for the host's support files
    bool skipDialogCommitAtShutdown = false;  // the runtime suite's answer on host 25
    bool refuseInteraction = false;   // the user-interaction suite answers that no interaction is allowed
    double uiBrightness = 1.0;                // the panels' brightness: 0 darkest, 1 lightest
    double uiScaleFactor = 1.0;               // the user interface's scale factor (AI User Suite)
};

}  // namespace dh
