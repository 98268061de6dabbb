// The process-wide table of value type names: index 0 is the empty name, index 1 "string".
#include <cstdlib>
#include <cstring>

#include "localisation/TQRDB_Internal.h"

namespace {

struct TypeName {
    char* bytes;
    size_t length;
};

// Type ids are indices into this table. Entries are never removed, so an id keeps its meaning for
// the life of the process. Capacity starts at 16 and doubles each time the table fills.
TypeName* sTypeNames = nullptr;
size_t sTypeNameCount = 0;
size_t sTypeNameCapacity = 0;

bool Append(const char* bytes, size_t length) {
    // Reaching kTQRDB_MaxTypeNames is reported by callers as an out-of-memory error.
    if (sTypeNameCount == kTQRDB_MaxTypeNames) return false;
    if (sTypeNameCount == sTypeNameCapacity) {
        const size_t capacity = sTypeNameCapacity ? sTypeNameCapacity * 2 : 16;
        auto* grown = static_cast<TypeName*>(std::realloc(sTypeNames, capacity * sizeof(TypeName)));
        if (!grown) return false;
        sTypeNames = grown;
        sTypeNameCapacity = capacity;
    }
    char* copy = static_cast<char*>(std::malloc(length + 1));
    if (!copy) return false;
    if (length) std::memcpy(copy, bytes, length);
    copy[length] = '\0';
    sTypeNames[sTypeNameCount++] = TypeName{copy, length};
    return true;
}

// Seeds the table on first use, so the empty name is always id 0 and "string" id 1.
bool EnsureTable() {
    if (sTypeNameCount > 0) return true;
    return Append("", 0) && Append("string", 6);
}

}  // namespace

// Searches the table linearly, so registering a name twice returns the same id. On failure it
// returns 0, which is also the empty name's id, with the last error set.
uint32_t TQRDB_RegisterTypeNameBytes(const char* bytes, size_t length) {
    if (!EnsureTable()) {
        TQRDB_SetError(kTQRDB_OutOfMemory);
        return 0;
    }
    for (size_t i = 0; i < sTypeNameCount; ++i) {
        if (sTypeNames[i].length == length && (length == 0 || std::memcmp(sTypeNames[i].bytes, bytes, length) == 0)) {
            return static_cast<uint32_t>(i);
        }
    }
    if (!Append(bytes, length)) {
        TQRDB_SetError(kTQRDB_OutOfMemory);
        return 0;
    }
    return static_cast<uint32_t>(sTypeNameCount - 1);
}

uint32_t TQRDB_RegisterTypeName(const char* name) {
    if (!name) name = "";
    return TQRDB_RegisterTypeNameBytes(name, std::strlen(name));
}
