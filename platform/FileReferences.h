// File references, standing in for the system's opaque references to existing files.
#pragma once

#include <cstddef>

#include "platform/KeyModifiers.h"  // FYRNEL_PLATFORM_API

namespace platform {

constexpr int kFileNotFoundErr = -43;
constexpr int kParamErr = -50;
constexpr int kBufferTooSmallErr = -2110;

struct FSRef {
    char hidden[1024];  // opaque: the file's absolute path
};

// A reference to an existing file or folder; kFileNotFoundErr when there is none.
FYRNEL_PLATFORM_API int MakeFSRef(const char* path, FSRef* ref);
// The reference's POSIX path, NUL-terminated within size bytes; kBufferTooSmallErr when it does not fit.
FYRNEL_PLATFORM_API int FSRefMakePath(const FSRef* ref, char* destination, size_t size);

}  // namespace platform
