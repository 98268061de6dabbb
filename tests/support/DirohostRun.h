// Runs dirohost as a user does, as a child process of the test: the test's host version and bundle,
// scratch preferences and shared data in the given folder, a script, and its standard output and
// error kept for the checks. A run that does not end within its time limit is killed, so that a
// host that hangs fails its test instead of the suite.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct DirohostRun {
    int status = -1;        // dirohost's exit status, -1 when it did not exit
    bool timedOut = false;  // killed at the end of its time limit
    std::string out;
    std::string err;
};

struct DirohostOptions {
    std::string workingFolder = ".";
    std::string extra;              // further options, added to the command line as they stand
    int hostVersion = 0;            // 0: the test's host version
    bool scratchData = true;        // --prefs FOLDER/prefs.json --shared-data FOLDER/shared
    int timeLimitSeconds = 240;     // the run is killed after this
};

// Runs dirohost with the script file (none when empty); its output goes to FOLDER/out.txt and
// FOLDER/err.txt.
inline DirohostRun RunDirohostWith(const std::filesystem::path& folder, const std::filesystem::path& script,
                                   const DirohostOptions& options) {
    std::filesystem::create_directories(folder);
    std::string command = "cd '" + options.workingFolder + "' && QT_QPA_PLATFORM=offscreen timeout -k 5 " +
                          std::to_string(options.timeLimitSeconds) + " '" + FYRNEL_DIROHOST + "' --plugin '" +
                          FYRNEL_TEST_BUNDLE + "' --host-version " +
                          std::to_string(options.hostVersion ? options.hostVersion : FYRNEL_TEST_HOST_VERSION);
    if (options.scratchData) {
        std::filesystem::create_directories(folder / "shared");
        command += " --prefs '" + (folder / "prefs.json").string() + "' --shared-data '" +
                   (folder / "shared").string() + "'";
    }
    if (!script.empty()) command += " --script '" + script.string() + "'";
    command += " " + options.extra + " > '" + (folder / "out.txt").string() + "' 2> '" + (folder / "err.txt").string() +
               "'";
    const int status = std::system(command.c_str());
    DirohostRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // timeout answers 124 when it stopped the run, 137 when it had to kill it.
    if (run.status == 124 || run.status == 137) {
        run.timedOut = true;
        run.status = -1;
    }
    run.out = ReadFile(folder / "out.txt");
    run.err = ReadFile(folder / "err.txt");
    return run;
}

// Runs the script file from the working folder; extra options are added to the command line.
inline DirohostRun RunDirohost(const std::filesystem::path& folder, const std::filesystem::path& script,
                               const std::string& workingFolder = ".", const std::string& extra = "") {
    DirohostOptions options;
    options.workingFolder = workingFolder;
    options.extra = extra;
    return RunDirohostWith(folder, script, options);
}

// Writes the script text into the folder and runs it.
inline DirohostRun RunDirohostScript(const std::filesystem::path& folder, const std::string& script,
                                     const DirohostOptions& options = DirohostOptions()) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "script.dhs") << script;
    return RunDirohostWith(folder, folder / "script.dhs", options);
}

}  // namespace testsupport
