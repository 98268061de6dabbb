// The host's record of what happened: one line per event, kept in memory and, when asked, in a file.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace dh {

class HostLog {
public:
    void OpenFile(const std::string& path);
    void Write(const std::string& line);
    const std::vector<std::string>& Lines() const { return fLines; }
    void Clear() { fLines.clear(); }

private:
    std::vector<std::string> fLines;
    std::ofstream fFile;
};

}  // namespace dh
