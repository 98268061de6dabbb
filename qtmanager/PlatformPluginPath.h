// Where the Qt application looks for its platform plug-ins: the folder "platforms" next to the
// library's own file.
#pragma once

#include <string>

namespace TQADMQtManager {

// The "platforms" folder beside the file at libraryPath; empty when the path names no folder. The
// path is never cut: a long install folder gives a long result.
std::string PlatformPluginFolder(const std::string& libraryPath);

// The path of the library's own file, found through the dynamic loader; empty when unknown.
std::string LibraryFilePath();

}  // namespace TQADMQtManager
