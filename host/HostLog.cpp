/*
 * Collects log lines in memory and, once OpenFile succeeds, also writes each line to a truncated
 * file, flushing every line.
 */
#include "host/HostLog.h"

#include <stdexcept>

namespace dh {

void HostLog::OpenFile(const std::string& path) {
    fFile.open(path, std::ios::out | std::ios::trunc);
    if (!fFile) throw std::runtime_error("cannot write the log file " + path);
}

void HostLog::Write(const std::string& line) {
    fLines.push_back(line);
    if (fFile.is_open()) fFile << line << '\n' << std::flush;
}

}  // namespace dh
