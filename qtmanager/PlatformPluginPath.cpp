/*
 * Finds the platform plug-in folder from the loaded library's own path: dladdr names the file
 * holding LibraryFilePath.
 */
#include "qtmanager/PlatformPluginPath.h"

#include <dlfcn.h>

namespace TQADMQtManager {

std::string PlatformPluginFolder(const std::string& libraryPath) {
    // The last slash is kept; e.g. "lib/a.so" gives "lib/platforms".
    const std::string::size_type slash = libraryPath.rfind('/');
    if (slash == std::string::npos) return std::string();
    return libraryPath.substr(0, slash + 1) + "platforms";
}

std::string LibraryFilePath() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&LibraryFilePath), &info) == 0 || !info.dli_fname) return std::string();
    return info.dli_fname;
}

}  // namespace TQADMQtManager
