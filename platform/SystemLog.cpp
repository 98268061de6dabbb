/*
 * Collects log lines in memory under a mutex, in write order, until cleared.
 */
#include "platform/SystemLog.h"

#include <mutex>

namespace platform {
namespace {

std::mutex sMutex;
std::vector<std::string> sLines;

}  // namespace

void WriteSystemLog(const std::string& line) {
    std::lock_guard<std::mutex> lock(sMutex);
    sLines.push_back(line);
}

std::vector<std::string> SystemLogLines() {
    std::lock_guard<std::mutex> lock(sMutex);
    // Copies under the lock, so the caller gets a consistent snapshot.
    return sLines;
}

void ClearSystemLog() {
    std::lock_guard<std::mutex> lock(sMutex);
    sLines.clear();
}

}  // namespace platform
