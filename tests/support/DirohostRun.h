// Runs dirohost as a user does: the test's host version and bundle, scratch preferences and shared
// data in the given folder, a script, and its standard output and error kept for the checks.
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
    int status = -1;  // dirohost's exit status, -1 when it did not exit
    std::string out;
    std::string err;
};

// Runs the script file from the working folder; extra options are added to the command line.
inline DirohostRun RunDirohost(const std::filesystem::path& folder, const std::filesystem::path& script,
                               const std::string& workingFolder = ".", const std::string& extra = "") {
    std::filesystem::create_directories(folder / "shared");
    const std::string command = "cd '" + workingFolder + "' && QT_QPA_PLATFORM=offscreen '" +
                                std::string(FYRNEL_DIROHOST) + "' --plugin '" + FYRNEL_TEST_BUNDLE +
                                "' --host-version " + std::to_string(FYRNEL_TEST_HOST_VERSION) + " --prefs '" +
                                (folder / "prefs.json").string() + "' --shared-data '" + (folder / "shared").string() +
                                "' --script '" + script.string() + "' " + extra + " > '" +
                                (folder / "out.txt").string() + "' 2> '" + (folder / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    DirohostRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadFile(folder / "out.txt");
    run.err = ReadFile(folder / "err.txt");
    return run;
}

// Writes the script text into the folder and runs it.
inline DirohostRun RunDirohostScript(const std::filesystem::path& folder, const std::string& script) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "script.dhs") << script;
    return RunDirohost(folder, folder / "script.dhs");
}

}  // namespace testsupport
