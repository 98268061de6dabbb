/*
 * Keeps the version code in an atomic that starts at the default and can be overwritten at any
 * time.
 */
#include "platform/SystemVersion.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<int> sVersionCode{kDefaultMacOSVersionCode};

}  // namespace

int MacOSVersionCode() { return sVersionCode.load(); }

void SetMacOSVersionCode(int code) { sVersionCode.store(code); }

}  // namespace platform
