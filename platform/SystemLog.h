// The system log, where library code without a user interface reports what went wrong. As on the
// host platform, it is not the user's terminal: lines are kept in memory, where tests read them.
#pragma once

#include <string>
#include <vector>

#include "platform/KeyModifiers.h"

namespace platform {

FYRNEL_PLATFORM_API void WriteSystemLog(const std::string& line);
FYRNEL_PLATFORM_API std::vector<std::string> SystemLogLines();
FYRNEL_PLATFORM_API void ClearSystemLog();

}  // namespace platform
