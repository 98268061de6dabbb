// AI Folders Suite: the folders come from the host's options, never from the real home folder.
#include "AIFolders.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/SuiteHelpers.h"

namespace dh {
namespace {

// Maps a folder type to a path from the host options. Unknown types yield an empty string, which
// FindFolder turns into kAINotFoundErr.
std::string Folder(int32_t type) {
    const HostOptions& options = CurrentHost().Options();
    switch (type) {
    case kAIPreferencesFolderType: {
        if (!options.preferencesFolder.empty()) return options.preferencesFolder;
        // Without an explicit preferences folder, the folder part of prefsFile is used.
        // "/a/b/prefs" gives "/a/b", and a name with no slash gives an empty result.
        const size_t slash = options.prefsFile.rfind('/');
        return slash == std::string::npos ? std::string() : options.prefsFile.substr(0, slash);
    }
    case kAIUserSupportFolderType: return options.userSupportFolder;
    case kAISharedUserDataFolderType: return options.sharedDataFolder;
    default: return std::string();
    }
}

AIErr FindFolder(int32_t type, AIBoolean, ai::FilePath* folder) {
    if (!folder) return kSPBadParameterError;
    if (Failing("FindFolder")) return kAIInjectedFailureErr;
    const std::string path = Folder(type);
    // The lookup is logged before the empty check, so failed lookups appear in the log too. The
    // AIBoolean argument is ignored.
    CurrentHost().Log().Write("find-folder " + std::to_string(type) + " -> " + path);
    if (path.empty()) return kAINotFoundErr;
    *folder = ai::FilePath(ai::UnicodeString::FromUTF8(path));
    return kNoErr;
}

const AIFoldersSuite kSuite = {FindFolder};

}  // namespace

const void* FoldersSuite() { return &kSuite; }

}  // namespace dh
