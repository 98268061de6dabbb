// TQRDB: the string resource database. A tree of named nodes addressed by dotted keys
// (Date.Months.Long.3), each node optionally holding a typed, reference-counted value. Filled from
// ".asc" text catalogues or from the binary database form, merged and inverted.
//
// Plain procedural interface: a handle checked by signature, malloc'ed results that the caller
// frees, and one process-wide last-error code instead of exceptions. Not thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Last-error codes.
enum {
    kTQRDB_NoError = 0,
    kTQRDB_OutOfMemory = 1,
    kTQRDB_BadHandle = 2,
    kTQRDB_EmptyComponentOutOfMemory = 3,
    kTQRDB_FileError = 4,  // cannot open or read, malformed catalogue, or a limit below exceeded
    kTQRDB_BadSignature = 5,
    kTQRDB_BadVersion = 6,
    kTQRDB_BadTypeIndex = 7,
};

// Limits that keep hostile files from exhausting the stack or memory. A key or a binary node
// deeper than kTQRDB_MaxDepth levels is refused with kTQRDB_FileError; the process-wide type-name
// table holds at most kTQRDB_MaxTypeNames names.
constexpr size_t kTQRDB_MaxDepth = 256;
constexpr size_t kTQRDB_MaxTypeNames = 4096;

// The type index of "string": registered with "" (index 0) when the type table is first made.
constexpr uint32_t kTQRDB_StringType = 1;

struct TQRDB;

int32_t TQRDB_GetLastError();
void TQRDB_ClearLastError();

// New text (caller frees) with a backslash before each backslash, '.', '*', '"', LF and CR, so
// that any text becomes one key component. Null (error 1) when out of memory or text is null.
char* Locale_EscapeKey(const char* text);

TQRDB* TQRDB_Create();
void TQRDB_Free(TQRDB* db);

// Stores a copy of data (size bytes) as the value of key; no value when size is 0 or data is null.
// Returns true on success.
bool TQRDB_Put(TQRDB* db, const char* key, uint32_t type, size_t size, const void* data);
// The value of the first node matching key, copied into new memory (caller frees). Outputs are
// cleared first. Returns true when a value was found.
bool TQRDB_Get(TQRDB* db, const char* key, uint32_t* type, size_t* size, void** data);

// Resets the last error; stores text with its NUL as a "string" value (no value for null).
bool TQRDB_PutString(TQRDB* db, const char* key, const char* text);
// Resets the last error; a new NUL-terminated copy of the key's string value, or null. A string
// value read from a binary file that lacks its NUL is terminated all the same.
char* TQRDB_GetString(TQRDB* db, const char* key);

// Merges source into destination: later merges override earlier values key by key. Values are
// shared, not copied.
// Resets the last error; like TQRDB_GetString, but the key's components are compared as they are
// written: a wildcard in the key finds only the same wildcard stored in the database, and stored
// wildcards match nothing else.
char* TQRDB_GetStringExact(TQRDB* db, const char* key);

bool TQRDB_Merge(TQRDB* destination, TQRDB* source);
// Resets the last error; a new database mapping "ancestors.value" to the node's name for every
// string value.
TQRDB* TQRDB_Invert(TQRDB* db);

// Resets the last error; reads an ".asc" catalogue into db. Returns true when the whole file was read.
bool TQRDB_LoadTextFile(TQRDB* db, const char* path);
// The same over an open stream; name is used in the error message.
bool TQRDB_LoadTextStream(TQRDB* db, FILE* stream, const char* name);

// A new database read from a binary file, or null. Does not reset the last error; a database is
// returned when its root record was read even if a later record failed (the last error tells).
TQRDB* TQRDB_ReadBinaryFile(const char* path);
TQRDB* TQRDB_ReadBinaryStream(FILE* stream);

// Index of the type name in the process-wide table (0 and error 1 when it cannot be added).
uint32_t TQRDB_RegisterTypeName(const char* name);
