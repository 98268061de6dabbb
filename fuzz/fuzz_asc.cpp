// libFuzzer target: the ".asc" catalogue reader, then inverting, merging and looking up what it read.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "localisation/TQRDB.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<char> bytes(data, data + size);
    FILE* stream = fmemopen(size ? bytes.data() : nullptr, size, "r");
    if (!stream) return 0;
    TQRDB* db = TQRDB_Create();
    TQRDB_LoadTextStream(db, stream, "fuzz");
    std::fclose(stream);
    const int32_t error = TQRDB_GetLastError();
    Check(error == kTQRDB_NoError || error == kTQRDB_OutOfMemory || error == kTQRDB_FileError);

    TQRDB* inverted = TQRDB_Invert(db);
    TQRDB* merged = TQRDB_Create();
    TQRDB_Merge(merged, db);
    if (inverted) TQRDB_Merge(merged, inverted);

    // Look up a few keys taken from the input: every line's text before a separator.
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    for (int i = 0; i < 8 && start < text.size(); ++i) {
        size_t end = text.find_first_of("\n:=", start);
        if (end == std::string::npos) end = text.size();
        const std::string key = text.substr(start, end - start);
        for (TQRDB* target : {db, merged}) {
            if (char* value = TQRDB_GetString(target, key.c_str())) {
                Check(std::strlen(value) < size + 1);
                std::free(value);
            }
        }
        char* escaped = Locale_EscapeKey(key.c_str());
        if (escaped) {
            // Any text escaped is one component that stores and reads back.
            TQRDB_PutString(merged, escaped, "v");
            char* value = TQRDB_GetString(merged, escaped);
            Check(key.find('\0') != std::string::npos || (value && std::strcmp(value, "v") == 0));
            std::free(value);
            std::free(escaped);
        }
        start = end + 1;
    }
    if (inverted) TQRDB_Free(inverted);
    TQRDB_Free(merged);
    TQRDB_Free(db);
    return 0;
}
