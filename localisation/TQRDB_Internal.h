// The database's records and the helpers its source files share.
#pragma once

#include <cstddef>
#include <cstdint>

#include "localisation/TQRDB.h"

constexpr int kTQRDB_Buckets = 258;
constexpr uint16_t kTQRDB_StarBucket = 256;
constexpr uint16_t kTQRDB_AnyDepthBucket = 257;

struct TQRDB_Value {
    uint32_t refs;
    uint32_t type;
    size_t size;
    unsigned char* data;
};

struct TQRDB_Node {
    char* name;  // NUL-terminated; "*" and "." for the wildcards
    size_t nameLength;
    uint16_t bucket;
    TQRDB_Node* parent;
    TQRDB_Node* next;
    TQRDB_Node* previous;
    uint32_t childCount;
    TQRDB_Node** children;  // kTQRDB_Buckets heads, allocated with the first child
    TQRDB_Value* value;
};

struct TQRDB {
    char signature[8];  // "-TQRDB-"
    TQRDB_Node root;
};

// One parsed key component.
enum TQRDB_ComponentKind { kComponentNamed = 0, kComponentStar = 1, kComponentAnyDepth = 2 };
struct TQRDB_Component {
    const char* text;  // unescaped, NUL-terminated (inside the parsed key's buffer)
    size_t length;
    TQRDB_ComponentKind kind;
};
struct TQRDB_ParsedKey {
    char* buffer;
    TQRDB_Component components[kTQRDB_MaxDepth];
    size_t count;
};

void TQRDB_SetError(int32_t error);
bool TQRDB_IsHandle(const TQRDB* db);

uint8_t TQRDB_Hash(const char* bytes, size_t length);
uint16_t TQRDB_BucketOf(TQRDB_ComponentKind kind, const char* name, size_t length);
// Splits key into components. False when out of memory (error 1) or deeper than kTQRDB_MaxDepth
// (error 4). The caller releases the buffer with TQRDB_FreeKey.
bool TQRDB_ParseKey(const char* key, TQRDB_ParsedKey* parsed);
void TQRDB_FreeKey(TQRDB_ParsedKey* parsed);

// Nodes and values.
TQRDB_Node* TQRDB_NewNode(const char* name, size_t length, uint16_t bucket);
bool TQRDB_LinkChild(TQRDB_Node* parent, TQRDB_Node* child);  // false when out of memory
void TQRDB_FreeNode(TQRDB_Node* node);                       // the node and its subtree
TQRDB_Node* TQRDB_FindChild(const TQRDB_Node* parent, uint16_t bucket, const char* name, size_t length);
TQRDB_Value* TQRDB_NewValue(uint32_t type, size_t size, const void* data);
void TQRDB_ReleaseValue(TQRDB_Value* value);
void TQRDB_SetValue(TQRDB_Node* node, TQRDB_Value* value);  // takes over one reference

// Type names given as bytes (binary files); 0 and error 1 when they cannot be added.
uint32_t TQRDB_RegisterTypeNameBytes(const char* bytes, size_t length);
