// Host file paths and POSIX paths: the plug-in's bundle path, the shared data folder, and the
// conversion of host file paths to composed (NFC) UTF-8 POSIX paths.
#pragma once

#include <string>

#include "AIFilePath.h"
#include "SPTypes.h"

// A host file-path object from a path, through the host's file-path suite.
ASErr HXW_MakeFilePath(const ai::UnicodeString& path, ai::FilePath* filePath);

// The full path, composed to Unicode normalisation form C, as UTF-8 with its NUL in buffer.
// "SMAL" when it needs more than size bytes (nothing usable is left in buffer then); "fGCS" when
// the composed path does not fit. A path that is not valid UTF-8 is kept as it is.
ASErr HXW_FilePathToPOSIX(const ai::FilePath& filePath, char* buffer, int32_t size);

// The bundle's path, converted as above.
ASErr HXW_GetPluginPath(SPPluginRef plugin, char* buffer, int32_t size);

// The system's shared user data folder followed by "/Morvane"; empty when it cannot be found.
std::string HXW_GetSharedDataFolder();
