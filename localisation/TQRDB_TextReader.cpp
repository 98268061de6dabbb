// The ".asc" text catalogue: entries "key : value" or "key = value", '#', ';' and C-style comments,
// double quotes, backslash escapes and '+' joins. Reading stops at the first failure and reports
// it once on the standard error stream; entries read before stay in the database.
//
// Points this reader settles:
// - a key with no separator before the end of the file is "No ':' separator" and is reported;
// - a separator followed by the end of the file stores nothing and is no error;
// - a backslash at the end of the file ends the token;
// - an empty key ("= x", or "a = b:c") is a "Syntax error";
// - "/*" glued to a token starts a comment just like '#' and ';';
// - an escaped NUL ("\0") stays in the stored value (its size counts the whole token).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "localisation/TQRDB_Internal.h"

namespace {

constexpr size_t kTokenStep = 1024;

struct Reader {
    FILE* stream;
    unsigned long line = 1;
    int pushed[4] = {};
    int pushedCount = 0;
};

// The stream is the reader's alone while it reads, so bytes are taken without the stream's lock.
int Next(Reader& r) {
    const int c = r.pushedCount > 0 ? r.pushed[--r.pushedCount] : getc_unlocked(r.stream);
    if (c == '\n') ++r.line;
    return c;
}

void PushBack(Reader& r, int c) {
    if (c == EOF || r.pushedCount == 4) return;
    if (c == '\n') --r.line;
    r.pushed[r.pushedCount++] = c;
}

bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; }

enum SkipResult { kAtToken, kAtEnd, kReadError };

SkipResult EndOrError(Reader& r) { return std::ferror(r.stream) ? kReadError : kAtEnd; }

// Skips blanks and comments before a token.
SkipResult SkipBlanksAndComments(Reader& r) {
    for (;;) {
        int c = Next(r);
        if (c == EOF) return EndOrError(r);
        if (IsBlank(c)) continue;
        if (c == '#' || c == ';') {
            do c = Next(r);
            while (c != EOF && c != '\n');
            if (c == EOF) return EndOrError(r);
            continue;
        }
        if (c == '/') {
            const int c2 = Next(r);
            if (c2 == '*') {
                int previous = 0;
                for (;;) {
                    c = Next(r);
                    if (c == EOF) return EndOrError(r);
                    if (previous == '*' && c == '/') break;
                    previous = c;
                }
                continue;
            }
            PushBack(r, c2);
        }
        PushBack(r, c);
        return kAtToken;
    }
}

struct Token {
    char* bytes = nullptr;
    size_t length = 0;
    size_t capacity = 0;

    ~Token() { std::free(bytes); }
    bool Append(char c) {
        if (length + 1 >= capacity) {
            char* grown = static_cast<char*>(std::realloc(bytes, capacity + kTokenStep));
            if (!grown) return false;
            bytes = grown;
            capacity += kTokenStep;
        }
        bytes[length++] = c;
        bytes[length] = '\0';
        return true;
    }
    void Clear() {
        length = 0;
        if (bytes) bytes[0] = '\0';
    }
    const char* Text() const { return bytes ? bytes : ""; }
};

// Translates the byte after a backslash: t, r, n, a run of octal digits, or the byte itself.
int Unescape(Reader& r, int c) {
    if (c >= '0' && c <= '7') {
        unsigned value = 0;
        while (c >= '0' && c <= '7') {
            value = (value * 8u + static_cast<unsigned>(c - '0')) % 256u;
            c = Next(r);
        }
        PushBack(r, c);
        return static_cast<int>(value);
    }
    if (c == 't') return '\t';
    if (c == 'r') return '\r';
    if (c == 'n') return '\n';
    return c;
}

// Reads a key (backslashes kept before their byte) or a value token. False when out of memory.
bool ReadToken(Reader& r, Token& token, bool isKey) {
    token.Clear();
    if (!token.Append('\0')) return false;  // make sure the buffer exists
    token.Clear();
    bool quoted = false;
    bool dropping = false;
    for (;;) {
        const int c = Next(r);
        if (c == EOF) return true;
        if (dropping) {
            if (IsBlank(c)) return true;
            continue;
        }
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (c == '\\') {
            const int escaped = Next(r);
            if (escaped == EOF) return true;
            const int byte = Unescape(r, escaped);
            if (isKey && !token.Append('\\')) return false;
            if (!token.Append(static_cast<char>(byte))) return false;
            continue;
        }
        if (quoted) {
            if (!token.Append(static_cast<char>(c))) return false;
            continue;
        }
        if (IsBlank(c)) return true;
        if (c == ':' || c == '=') {
            PushBack(r, c);
            return true;
        }
        if (c == '+') {
            if (SkipBlanksAndComments(r) != kAtToken) return true;
            continue;
        }
        if (c == '#' || c == ';') {
            dropping = true;
            continue;
        }
        if (c == '/') {
            const int c2 = Next(r);
            if (c2 == '*') {
                dropping = true;
                continue;
            }
            PushBack(r, c2);
        }
        if (!token.Append(static_cast<char>(c))) return false;
    }
}

bool Fail(const Reader& r, const char* name, int32_t error, const char* message) {
    TQRDB_SetError(error);
    std::fprintf(stderr, "%s detected in file %s at line %lu.\n", message ? message : "Syntax error",
                 name ? name : "(stream)", r.line);
    return false;
}

}  // namespace

bool TQRDB_LoadTextStream(TQRDB* db, FILE* stream, const char* name) {
    TQRDB_ClearLastError();
    if (!TQRDB_IsHandle(db)) {
        TQRDB_SetError(kTQRDB_BadHandle);
        return false;
    }
    if (!stream) {
        TQRDB_SetError(kTQRDB_FileError);
        return false;
    }
    const uint32_t stringType = TQRDB_RegisterTypeName("string");
    if (TQRDB_GetLastError()) return false;

    Reader r{stream};
    Token key;
    Token value;
    for (;;) {
        const SkipResult skip = SkipBlanksAndComments(r);
        if (skip == kAtEnd) return true;
        if (skip == kReadError) return Fail(r, name, kTQRDB_FileError, "Premature END-OF-FILE");
        if (!ReadToken(r, key, true)) return Fail(r, name, kTQRDB_OutOfMemory, "Out of Memory Error");

        int c = Next(r);
        while (c != EOF && IsBlank(c)) c = Next(r);
        if (c != ':' && c != '=') return Fail(r, name, kTQRDB_FileError, "No ':' separator");
        if (key.length == 0) return Fail(r, name, kTQRDB_FileError, nullptr);

        const SkipResult beforeValue = SkipBlanksAndComments(r);
        if (beforeValue == kAtEnd) return true;
        if (beforeValue == kReadError) return Fail(r, name, kTQRDB_FileError, "Premature END-OF-FILE");
        if (!ReadToken(r, value, false)) return Fail(r, name, kTQRDB_OutOfMemory, "Out of Memory Error");

        if (!TQRDB_Put(db, key.Text(), stringType, value.length + 1, value.Text())) {
            const int32_t error = TQRDB_GetLastError();
            return Fail(r, name, error, error == kTQRDB_FileError ? nullptr : "Out of Memory Error");
        }
    }
}

bool TQRDB_LoadTextFile(TQRDB* db, const char* path) {
    TQRDB_ClearLastError();
    if (!TQRDB_IsHandle(db)) {
        TQRDB_SetError(kTQRDB_BadHandle);
        return false;
    }
    FILE* stream = path ? std::fopen(path, "rb") : nullptr;
    if (!stream) {
        TQRDB_SetError(kTQRDB_FileError);
        return false;
    }
    const bool ok = TQRDB_LoadTextStream(db, stream, path);
    std::fclose(stream);
    return ok;
}
