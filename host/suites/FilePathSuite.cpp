// AI File Path Suite. Host 24 publishes the older version whose constructor takes no flags.
#include "AIFilePath.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/SuiteHelpers.h"

namespace dh {
namespace {

AIErr NewFilePath1006(const ai::UnicodeString& path, ai::FilePath* out) {
    if (!out) return kSPBadParameterError;
    if (Failing("NewFilePath")) return kAIInjectedFailureErr;
    *out = ai::FilePath(path);
    return kNoErr;
}

// The flags argument is dropped, so both suite versions build a path the same way.
AIErr NewFilePath(const ai::UnicodeString& path, ai::FilePath* out, int32_t) { return NewFilePath1006(path, out); }

AIErr GetFullPath(const ai::FilePath& path, ai::UnicodeString* out) {
    if (!out) return kSPBadParameterError;
    if (Failing("GetFullPath")) return kAIInjectedFailureErr;
    *out = path.GetFullPath();
    return kNoErr;
}

AIErr SetFromSPFileSpec(const SPPlatformFileSpecification& spec, ai::FilePath* out) {
    if (!out) return kSPBadParameterError;
    // strnlen stops at the end of the array. A length equal to the array size means there is no
    // terminating NUL inside spec.path, so that spec is refused.
    const size_t length = strnlen(spec.path, sizeof spec.path);
    if (length == sizeof spec.path) return kSPBadParameterError;
    *out = ai::FilePath(ai::UnicodeString::FromUTF8(std::string(spec.path, length)));
    return kNoErr;
}

const AIFilePathSuite kSuite = {NewFilePath, GetFullPath, SetFromSPFileSpec};
const AIFilePathSuite1006 kSuite1006 = {NewFilePath1006, GetFullPath, SetFromSPFileSpec};

}  // namespace

// Host version 24 gets the table whose constructor takes no flags argument. Every other version
// gets the current table.
const void* FilePathSuite(int hostVersion) {
    return hostVersion == 24 ? static_cast<const void*>(&kSuite1006) : static_cast<const void*>(&kSuite);
}

}  // namespace dh
