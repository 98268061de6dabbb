#include "linetypes/ClassicValueReader.h"

std::istringstream& ClassicValueStream(const std::string& text) {
    thread_local std::istringstream stream = [] {
        std::istringstream fresh;
        fresh.imbue(std::locale::classic());
        return fresh;
    }();
    // As a stream made for this value would be: no state, default flags and width.
    stream.clear();
    stream.flags(std::ios_base::skipws | std::ios_base::dec);
    stream.width(0);
    stream.str(text);
    return stream;
}
