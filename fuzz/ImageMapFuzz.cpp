// Any table text parses without reading out of bounds, and every entry names a path.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "wrapper/HXW_ImageMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto map = HXW_ParseImageMap(std::string(reinterpret_cast<const char*>(data), size));
    for (const auto& [id, path] : map) {
        if (path.empty()) std::abort();
        (void)id;
    }
    return 0;
}
