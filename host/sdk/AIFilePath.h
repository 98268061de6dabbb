// The host's file-path class and the AI File Path Suite that makes and reads file paths. On this
// platform a file path holds a POSIX path.
#pragma once

#include "AIUnicodeString.h"
#include "SPPlugins.h"

namespace ai {

class FilePath {
public:
    FilePath() = default;
    explicit FilePath(const UnicodeString& path) : fPath(path) {}

    UnicodeString GetFullPath() const { return fPath; }
    bool IsEmpty() const { return fPath.empty(); }
    void Set(const UnicodeString& path) { fPath = path; }

private:
    UnicodeString fPath;
};

}  // namespace ai

constexpr const char* kAIFilePathSuite = "AI File Path Suite";

// Versions 1007 and 1008 (hosts 25 and 26). Host 24's version 1006 has the same operations but its
// constructor takes no flags: see AIFilePathSuite1006.
struct AIFilePathSuite {
    AIErr (*NewFilePath)(const ai::UnicodeString& path, ai::FilePath* out, int32_t flags);
    AIErr (*GetFullPath)(const ai::FilePath& path, ai::UnicodeString* out);
    AIErr (*SetFromSPFileSpec)(const SPPlatformFileSpecification& spec, ai::FilePath* out);
};

struct AIFilePathSuite1006 {
    AIErr (*NewFilePath)(const ai::UnicodeString& path, ai::FilePath* out);
    AIErr (*GetFullPath)(const ai::FilePath& path, ai::UnicodeString* out);
    AIErr (*SetFromSPFileSpec)(const SPPlatformFileSpecification& spec, ai::FilePath* out);
};
