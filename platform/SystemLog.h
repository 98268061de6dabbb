// The system log, where library code without a user interface reports what went wrong. Lines are
// kept in memory (tests read them) and written to the standard error stream.
#pragma once

#include <string>
#include <vector>

#include "platform/KeyModifiers.h"

namespace platform {

FYRNEL_PLATFORM_API void WriteSystemLog(const std::string& line);
FYRNEL_PLATFORM_API std::vector<std::string> SystemLogLines();
FYRNEL_PLATFORM_API void ClearSystemLog();

}  // namespace platform
