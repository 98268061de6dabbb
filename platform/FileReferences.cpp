/*
 * Packs an existing file's absolute, normalised path into a fixed buffer, and copies it back out
 * as a NUL-terminated string.
 */
#include "platform/FileReferences.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {

int MakeFSRef(const char* path, FSRef* ref) {
    if (!path || !ref) return kParamErr;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return kFileNotFoundErr;
    const std::string absolute = std::filesystem::absolute(path, ec).lexically_normal().string();
    // The path must leave room for its terminator: up to 1023 characters fit in the 1024-byte
    // buffer.
    if (ec || absolute.size() >= sizeof(ref->hidden)) return kFileNotFoundErr;
    std::memcpy(ref->hidden, absolute.c_str(), absolute.size() + 1);
    return 0;
}

int FSRefMakePath(const FSRef* ref, char* destination, size_t size) {
    if (!ref || !destination || size == 0) return kParamErr;
    // Bounded, so a reference without a terminator is not read past its buffer.
    const size_t length = strnlen(ref->hidden, sizeof(ref->hidden));
    // Needs length + 1 bytes: a 10-character path with size 10 is too small.
    if (length >= size) return kBufferTooSmallErr;
    std::memcpy(destination, ref->hidden, length + 1);
    return 0;
}

}  // namespace platform
