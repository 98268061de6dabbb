// Any text either loads as a document that saves and loads again to the same text, or is refused
// with a format error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/document/DocumentJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const auto document = dh::DocumentFromJson(std::string(reinterpret_cast<const char*>(data), size));
        const std::string saved = dh::DocumentToJson(*document);
        if (dh::DocumentToJson(*dh::DocumentFromJson(saved)) != saved) std::abort();
    } catch (const dh::DocumentFormatError&) {
    }
    return 0;
}
