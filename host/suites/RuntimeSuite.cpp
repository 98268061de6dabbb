// AI Runtime Suite: the application's name and version, and whether dialogs are committed at
// shut-down (the thirteenth operation).
#include "AIRuntime.h"
#include "SPErrors.h"
#include "host/Host.h"
#include "host/suites/CoreSuites.h"

namespace dh {
namespace {

AIErr GetAppName(const char** name) {
    *name = "Dirozadovur";
    return kNoErr;
}
// Answers not implemented without touching its argument.
AIErr GetAppFileSpecification(void*) { return kAINotImplementedErr; }
AIErr GetAppZString(const char** name) { return GetAppName(name); }
AIErr GetAppVersion(const char** version) {
    // The string is rebuilt on every call, so the returned pointer stays valid only until the next
    // call; version 28 gives "28.0.0".
    static std::string sVersion;
    sVersion = std::to_string(Host::Current()->Version()) + ".0.0";
    *version = sVersion.c_str();
    return kNoErr;
}
AIErr GetAppMajorVersion(int32_t* major) {
    *major = Host::Current()->Version();
    return kNoErr;
}
// One function fills several table slots that all answer zero.
AIErr GetZero(int32_t* value) {
    *value = 0;
    return kNoErr;
}
AIErr GetFalse(AIBoolean* value) {
    *value = false;
    return kNoErr;
}
// The answer is returned in the error slot as 1 or 0, taken from the host's options, and each
// query is logged.
AIErr GetSkipDialogCommitAtShutdown() {
    Host* host = Host::Current();
    const bool skip = host->Options().skipDialogCommitAtShutdown;
    host->Log().Write(std::string("runtime skip-dialog-commit -> ") + (skip ? "1" : "0"));
    return skip ? 1 : 0;
}

// Entries are positional and must follow AIRuntimeSuite's order: GetZero and GetFalse fill several
// slots, and the thirteenth entry is the shut-down query.
const AIRuntimeSuite kSuite = {GetAppName, GetAppFileSpecification, GetAppZString, GetAppVersion,
                               GetAppMajorVersion, GetZero, GetZero, GetZero, GetAppName, GetFalse, GetZero,
                               GetFalse, GetSkipDialogCommitAtShutdown};

}  // namespace

const void* RuntimeSuite() { return &kSuite; }

}  // namespace dh
