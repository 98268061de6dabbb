// The running system's version as the Qt of the platform reports it (its Mac version code:
// 11 is 10.9, 12 is 10.10, 14 is 10.12, 15 is 10.13). A shared stand-in whose value tests can set.
#pragma once

#include "platform/KeyModifiers.h"

namespace platform {

constexpr int kDefaultMacOSVersionCode = 15;

FYRNEL_PLATFORM_API int MacOSVersionCode();
FYRNEL_PLATFORM_API void SetMacOSVersionCode(int code);

}  // namespace platform
