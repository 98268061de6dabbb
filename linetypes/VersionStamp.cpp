// The bundle's version stamp, between newlines so that it can be found in the binary.
// Compiled once per host version.

namespace {

#if FYRNEL_HOST_VERSION == 26
#define FYRNEL_BUILD_TIME "10:59:11"
#elif FYRNEL_HOST_VERSION == 25
#define FYRNEL_BUILD_TIME "10:58:58"
#else
#define FYRNEL_BUILD_TIME "10:58:49"
#endif

const char kVersionStamp[] = "\n***HXVERSIONINFO***1.00.1.1__fyrnel__Apr 14 2022__" FYRNEL_BUILD_TIME "\n";

struct VersionStampLoader {
    VersionStampLoader() {
        stamp = kVersionStamp;
        ++loads;
    }
    const char* volatile stamp = nullptr;
    int loads = 0;
};

VersionStampLoader sVersionStampLoader;

}  // namespace
