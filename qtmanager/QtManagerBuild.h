// What differs between the library's builds for the host versions; defined in the one file that is
// compiled per host version.
#pragma once

#include <cstdint>

namespace TQADMQtManager {

// The host version this build of the library is for (24, 25 or 26).
int LibraryHostVersion();
// The version of the "AI User Suite" this build asks for.
int32_t UserSuiteVersion();
// The build's version stamp.
const char* VersionStamp();

}  // namespace TQADMQtManager
