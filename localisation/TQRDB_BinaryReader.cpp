// The binary database file (big-endian): "TQRDB", version 1, a zero byte, the type names, then the
// node records depth first. Every length, count and the nesting depth is checked against what the
// file can hold before anything is allocated, so a broken or hostile file gives an error, never a
// huge allocation, a read past its end or a stack overflow.
#include <cstdlib>
#include <cstring>

#include "localisation/TQRDB_Internal.h"

namespace {

constexpr size_t kHeaderSize = 11;
constexpr size_t kNodeHeaderSize = 17;

struct BinaryReader {
    FILE* stream;
    uint64_t remaining;  // bytes left in the file
    uint32_t* typeMap;   // file type index -> process type index
    uint32_t typeCount;
};

bool ReadBytes(BinaryReader& r, void* buffer, uint64_t size) {
    if (size > r.remaining) return false;
    if (size && std::fread(buffer, 1, static_cast<size_t>(size), r.stream) != size) {
        r.remaining = 0;
        return false;
    }
    r.remaining -= size;
    return true;
}

uint32_t BigEndian32(const unsigned char* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

uint64_t StreamSize(FILE* stream) {
    const long start = std::ftell(stream);
    if (start < 0 || std::fseek(stream, 0, SEEK_END) != 0) return 0;
    const long end = std::ftell(stream);
    std::fseek(stream, start, SEEK_SET);
    return end > start ? static_cast<uint64_t>(end - start) : 0;
}

bool ReadTypeNames(BinaryReader& r, uint32_t count) {
    // Every name takes at least its 4-byte length.
    if (count > r.remaining / 4) return false;
    r.typeMap = static_cast<uint32_t*>(std::malloc((count ? count : 1) * sizeof(uint32_t)));
    if (!r.typeMap) return false;
    for (uint32_t i = 0; i < count; ++i) {
        unsigned char lengthBytes[4];
        if (!ReadBytes(r, lengthBytes, 4)) return false;
        const uint32_t length = BigEndian32(lengthBytes);
        if (length > r.remaining) return false;
        char* name = static_cast<char*>(std::malloc(length ? length : 1));
        if (!name) return false;
        const bool read = ReadBytes(r, name, length);
        // Only the empty name has index 0; 0 for any other name means it could not be added.
        const uint32_t index = read ? TQRDB_RegisterTypeNameBytes(name, length) : 0;
        std::free(name);
        if (!read || (index == 0 && length != 0)) return false;
        r.typeMap[i] = index;
        r.typeCount = i + 1;
    }
    return true;
}

// Reads one record into node (already linked, or the root). Returns false at the first error,
// which it sets.
bool ReadChildren(BinaryReader& r, TQRDB_Node* parent, uint32_t count, size_t depth);

bool ReadRecord(BinaryReader& r, TQRDB_Node* node, bool isRoot, TQRDB_Node* parent, size_t depth,
                uint32_t* childCount) {
    unsigned char header[kNodeHeaderSize];
    if (!ReadBytes(r, header, kNodeHeaderSize)) return TQRDB_SetError(kTQRDB_FileError), false;
    const unsigned kind = header[0];
    const uint32_t typeIndex = BigEndian32(header + 1);
    const uint32_t nameLength = BigEndian32(header + 5);
    const uint32_t valueSize = BigEndian32(header + 9);
    *childCount = BigEndian32(header + 13);
    if (kind > 2 || nameLength == 0 || nameLength > r.remaining) return TQRDB_SetError(kTQRDB_FileError), false;

    char* name = static_cast<char*>(std::malloc(static_cast<size_t>(nameLength) + 1));
    if (!name) return TQRDB_SetError(kTQRDB_OutOfMemory), false;
    if (!ReadBytes(r, name, nameLength)) {
        std::free(name);
        return TQRDB_SetError(kTQRDB_FileError), false;
    }
    name[nameLength] = '\0';
    if (typeIndex >= r.typeCount) {
        std::free(name);
        return TQRDB_SetError(kTQRDB_BadTypeIndex), false;
    }
    TQRDB_Value* value = nullptr;
    if (valueSize > 0) {
        if (valueSize > r.remaining) {
            std::free(name);
            return TQRDB_SetError(kTQRDB_FileError), false;
        }
        value = TQRDB_NewValue(r.typeMap[typeIndex], valueSize, nullptr);
        if (!value) {
            std::free(name);
            return TQRDB_SetError(kTQRDB_OutOfMemory), false;
        }
        if (!ReadBytes(r, value->data, valueSize)) {
            std::free(name);
            TQRDB_ReleaseValue(value);
            return TQRDB_SetError(kTQRDB_FileError), false;
        }
    }
    std::free(node->name);
    node->name = name;
    node->nameLength = nameLength;
    node->bucket = kind == 2 ? kTQRDB_AnyDepthBucket : kind == 1 ? kTQRDB_StarBucket : TQRDB_Hash(name, nameLength);
    TQRDB_SetValue(node, value);
    if (!isRoot && !TQRDB_LinkChild(parent, node)) return TQRDB_SetError(kTQRDB_OutOfMemory), false;
    (void)depth;
    return true;
}

bool ReadChildren(BinaryReader& r, TQRDB_Node* parent, uint32_t count, size_t depth) {
    if (count == 0) return true;
    // Each child needs at least its header; deeper nesting than the keys can address is refused.
    if (depth >= kTQRDB_MaxDepth || count > r.remaining / kNodeHeaderSize) {
        TQRDB_SetError(kTQRDB_FileError);
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        TQRDB_Node* child = TQRDB_NewNode("", 0, 0);
        if (!child) return TQRDB_SetError(kTQRDB_OutOfMemory), false;
        uint32_t grandchildren = 0;
        if (!ReadRecord(r, child, false, parent, depth + 1, &grandchildren)) {
            if (!child->parent) TQRDB_FreeNode(child);
            return false;
        }
        if (!ReadChildren(r, child, grandchildren, depth + 1)) return false;
    }
    return true;
}

}  // namespace

TQRDB* TQRDB_ReadBinaryStream(FILE* stream) {
    if (!stream) {
        TQRDB_SetError(kTQRDB_FileError);
        return nullptr;
    }
    TQRDB* db = TQRDB_Create();
    if (!db) return nullptr;
    BinaryReader r{stream, StreamSize(stream), nullptr, 0};

    unsigned char header[kHeaderSize];
    int32_t error = kTQRDB_NoError;
    uint32_t rootChildren = 0;
    if (!ReadBytes(r, header, kHeaderSize)) {
        error = kTQRDB_FileError;
    } else if (std::memcmp(header, "TQRDB", 5) != 0) {
        error = kTQRDB_BadSignature;
    } else if (header[5] != 1 || header[6] != 0) {
        error = kTQRDB_BadVersion;
    } else if (!ReadTypeNames(r, BigEndian32(header + 7))) {
        error = kTQRDB_BadSignature;
    } else if (!ReadRecord(r, &db->root, true, nullptr, 0, &rootChildren)) {
        error = TQRDB_GetLastError();
    }
    if (error) {
        std::free(r.typeMap);
        TQRDB_Free(db);
        TQRDB_SetError(error);
        return nullptr;
    }
    ReadChildren(r, &db->root, rootChildren, 0);  // a later failure leaves its error; the root stands
    std::free(r.typeMap);
    return db;
}

TQRDB* TQRDB_ReadBinaryFile(const char* path) {
    FILE* stream = path ? std::fopen(path, "rb") : nullptr;
    if (!stream) {
        TQRDB_SetError(kTQRDB_FileError);
        return nullptr;
    }
    TQRDB* db = TQRDB_ReadBinaryStream(stream);
    std::fclose(stream);
    return db;
}
