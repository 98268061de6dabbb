// libFuzzer target: the binary database reader, then a walk over everything it read.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "localisation/TQRDB.h"

namespace {

// Aborts the run on any failed condition, so the fuzzer records the input that caused it.
void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<unsigned char> bytes(data, data + size);
    // An empty input passes a null buffer instead of the empty vector's data, and an input whose
    // stream cannot be opened is skipped rather than counted as a failure.
    FILE* stream = fmemopen(size ? bytes.data() : nullptr, size, "rb");
    if (!stream) return 0;
    // Clears the error first, so the code read after the call comes from this read alone.
    TQRDB_ClearLastError();
    TQRDB* db = TQRDB_ReadBinaryStream(stream);
    std::fclose(stream);
    const int32_t error = TQRDB_GetLastError();
    // A binary read may end only with a code from no error up to the bad type index, other than
    // the handle and empty-component codes.
    Check(error >= kTQRDB_NoError && error <= kTQRDB_BadTypeIndex && error != kTQRDB_BadHandle &&
          error != kTQRDB_EmptyComponentOutOfMemory);
    // A null database must come with an error code, but a database that is returned may still
    // carry one.
    Check(db != nullptr || error != kTQRDB_NoError);
    if (!db) return 0;

    // Inverting walks every node and reads every string value.
    if (TQRDB* inverted = TQRDB_Invert(db)) {
        for (const char* key : {"Menu.Ouvrir", "x", "*.x", ".."}) {
            if (char* value = TQRDB_GetString(inverted, key)) {
                // No value may be longer than the whole input; a longer one would mean bytes from
                // outside what was read.
                Check(std::strlen(value) <= size);
                std::free(value);
            }
        }
        TQRDB_Free(inverted);
    }
    // The empty key, the wildcard and ".." test lookups at the edges of key parsing.
    for (const char* key : {"Menu.Open", "q.c", "a.b.c.d", "", "*", ".."}) {
        if (char* value = TQRDB_GetString(db, key)) {
            Check(std::strlen(value) <= size);
            std::free(value);
        }
    }
    TQRDB_Free(db);
    return 0;
}
