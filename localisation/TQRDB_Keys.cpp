// Key syntax: components separated by unescaped dots; a backslash makes the next byte literal;
// "*" alone is a one-level wildcard; two dots in a row stand for an any-depth wildcard (further
// dots are absorbed); one leading dot is ignored unless the key begins with two dots; a trailing
// dot gives an empty last component. The empty key names the root.
#include <cstdlib>
#include <cstring>

#include "localisation/TQRDB_Internal.h"

namespace {

bool NeedsEscape(char c) { return c == '\\' || c == '.' || c == '*' || c == '"' || c == '\n' || c == '\r'; }

}  // namespace

char* Locale_EscapeKey(const char* text) {
    if (!text) {
        TQRDB_SetError(kTQRDB_OutOfMemory);
        return nullptr;
    }
    size_t length = 0;
    for (const char* p = text; *p; ++p) length += NeedsEscape(*p) ? 2 : 1;
    char* escaped = static_cast<char*>(std::malloc(length + 1));
    if (!escaped) {
        TQRDB_SetError(kTQRDB_OutOfMemory);
        return nullptr;
    }
    char* out = escaped;
    for (const char* p = text; *p; ++p) {
        if (NeedsEscape(*p)) *out++ = '\\';
        *out++ = *p;
    }
    *out = '\0';
    return escaped;
}

uint8_t TQRDB_Hash(const char* bytes, size_t length) {
    unsigned h = 0;
    for (size_t i = 0; i < length; ++i) h = (h * 91u + static_cast<unsigned char>(bytes[i])) % 256u;
    return static_cast<uint8_t>(h);
}

uint16_t TQRDB_BucketOf(TQRDB_ComponentKind kind, const char* name, size_t length) {
    if (kind == kComponentStar) return kTQRDB_StarBucket;
    if (kind == kComponentAnyDepth) return kTQRDB_AnyDepthBucket;
    return TQRDB_Hash(name, length);
}

bool TQRDB_ParseKey(const char* key, TQRDB_ParsedKey* parsed) {
    parsed->buffer = nullptr;
    parsed->count = 0;
    if (!key) key = "";
    const size_t keyLength = std::strlen(key);
    // Unescaped components never take more room than the key, plus one NUL each.
    parsed->buffer = static_cast<char*>(std::malloc(2 * keyLength + 2));
    if (!parsed->buffer) {
        TQRDB_SetError(kTQRDB_OutOfMemory);
        return false;
    }
    const char* p = key;
    if (p[0] == '.' && p[1] != '.') ++p;  // one leading dot is ignored
    if (*p == '\0') return true;          // the root

    char* out = parsed->buffer;
    bool more = true;
    while (more) {
        char* start = out;
        bool escaped = false;
        for (;;) {
            const char c = *p;
            if (c == '\0') {
                more = false;
                break;
            }
            ++p;
            if (c == '.') break;
            if (c == '\\') {
                if (*p == '\0') continue;  // a backslash at the very end is dropped
                *out++ = *p++;
                escaped = true;
                continue;
            }
            *out++ = c;
        }
        const size_t length = static_cast<size_t>(out - start);
        *out++ = '\0';

        TQRDB_ComponentKind kind = kComponentNamed;
        if (length == 1 && start[0] == '*' && !escaped) kind = kComponentStar;
        if (length == 0 && !escaped) {
            const bool previousIsAnyDepth =
                parsed->count > 0 && parsed->components[parsed->count - 1].kind == kComponentAnyDepth;
            if (previousIsAnyDepth) continue;  // further dots are absorbed
            if (more) kind = kComponentAnyDepth;
            // else: a trailing dot gives an empty last component
        }
        if (parsed->count == kTQRDB_MaxDepth) {
            TQRDB_FreeKey(parsed);
            TQRDB_SetError(kTQRDB_FileError);
            return false;
        }
        parsed->components[parsed->count++] = TQRDB_Component{start, length, kind};
    }
    return true;
}

void TQRDB_FreeKey(TQRDB_ParsedKey* parsed) {
    std::free(parsed->buffer);
    parsed->buffer = nullptr;
    parsed->count = 0;
}
