// AI Data Filter Suite: reading and writing files through the host's filter chains.
#pragma once

#include <cstddef>

#include "AIFilePath.h"
#include "AITypes.h"

constexpr const char* kAIDataFilterSuite = "AI Data Filter Suite";

struct AIDataFilterSuite {
    // mode "read" or "write".
    AIErr (*NewFileDataFilter)(const ai::FilePath& file, const char* mode, uint32_t creator, uint32_t type,
                               AIDataFilter** filter);
    // Links filter after prev (null prev: the first filter of a chain); opens the file.
    AIErr (*LinkDataFilter)(AIDataFilter* prev, AIDataFilter* filter);
    // Closes and frees the filter; *next gets the filter after it.
    AIErr (*UnlinkDataFilter)(AIDataFilter* filter, AIDataFilter** next);
    // Reads up to *count bytes; *count gets the number read (0 at the end).
    AIErr (*ReadDataFilter)(AIDataFilter* filter, char* store, size_t* count);
    AIErr (*WriteDataFilter)(AIDataFilter* filter, const char* store, size_t* count);
};
