// Any table text parses without reading out of bounds, and every entry names a path inside the
// resources folder: not empty, no NUL, no ".." component that could lead out of it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "wrapper/HXW_ImageMap.h"

namespace {

bool InsideResources(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto map = HXW_ParseImageMap(std::string(reinterpret_cast<const char*>(data), size));
    for (const auto& [id, path] : map) {
        if (!InsideResources(path)) std::abort();
        (void)id;
    }
    return 0;
}
