// The library's version stamp and the host suite versions of this build. Compiled once per host
// version.
#include "qtmanager/QtManagerBuild.h"

namespace TQADMQtManager {
namespace {

#if FYRNEL_HOST_VERSION == 26
#define TQADM_BUILD_DATE "Oct 31 2022__17:57:25"
constexpr int32_t kUserSuiteVersion = 1019;
#elif FYRNEL_HOST_VERSION == 25
#define TQADM_BUILD_DATE "Oct 31 2022__17:56:25"
constexpr int32_t kUserSuiteVersion = 1018;
#else
#define TQADM_BUILD_DATE "Mar 15 2022__16:59:46"
constexpr int32_t kUserSuiteVersion = 1017;
#endif

// Between newlines so that it can be found in the binary; kept by its use below.
__attribute__((used)) const char kVersionStamp[] = "\n***HXVERSIONINFO***1.00.1.1__TQADM Qt Manager__" TQADM_BUILD_DATE "\n";

}  // namespace

int LibraryHostVersion() { return FYRNEL_HOST_VERSION; }

int32_t UserSuiteVersion() { return kUserSuiteVersion; }

const char* VersionStamp() { return kVersionStamp; }

}  // namespace TQADMQtManager
