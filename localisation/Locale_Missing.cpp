// Keys that have no translation are appended, once each, to the file LOCALE_MISSING names, as
// catalogue lines a translator can fill in:  "<escaped key>" : "<English text>".
// Both texts are written so that the file reads back as a catalogue (the file is read again at
// every locale switch to know what is recorded already), and the file is not appended to once it
// has reached kMissingFileLimit bytes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "localisation/Locale_Internal.h"
#include "localisation/TQRDB.h"

namespace {

constexpr long kMissingFileLimit = 4L * 1024 * 1024;

// The last component of an escaped key, unescaped.
std::string LastComponent(const char* key) {
    const char* start = key;
    for (const char* p = key; *p; ++p) {
        if (*p == '\\') {
            if (p[1]) ++p;
            continue;
        }
        if (*p == '.') start = p + 1;
    }
    std::string text;
    for (const char* p = start; *p; ++p) {
        if (*p == '\\') {
            if (!p[1]) break;
            ++p;
        }
        text += *p;
    }
    return text;
}

// The key inside double quotes: backslash pairs pass as they are, a bare quote is escaped and a
// lone backslash at the end is dropped (it would escape the closing quote).
std::string QuotedKey(const std::string& key) {
    std::string out = "\"";
    for (size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        if (c == '\\') {
            if (i + 1 == key.size()) break;
            out += c;
            out += key[++i];
        } else if (c == '"') {
            out += "\\\"";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The text as a quoted catalogue value.
std::string QuotedValue(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

void AppendLine(const char* path, const std::string& key, const std::string& text) {
    FILE* file = std::fopen(path, "a");
    if (!file) return;
    if (std::fseek(file, 0, SEEK_END) == 0 && std::ftell(file) < kMissingFileLimit) {
        const std::string line = "\n" + QuotedKey(key) + " : " + QuotedValue(text);
        std::fwrite(line.data(), 1, line.size(), file);
    }
    std::fclose(file);
}

}  // namespace

void Locale_RecordMissing(const char* key, const char* suffix) {
    const std::string full = std::string(key ? key : "") + (suffix ? suffix : "");
    TQRDB*& missing = Locale_MissingDatabase();
    if (missing) {
        // Compared as written: a wildcard line in the file is one more recorded key, not a pattern
        // that would stand for every key it matches.
        char* known = TQRDB_GetStringExact(missing, full.c_str());
        if (known) {
            std::free(known);
            return;
        }
    }
    const char* source = key ? key : suffix;
    if (!source || !*source) return;
    const std::string text = LastComponent(source);

    const char* file = std::getenv("LOCALE_MISSING");
    if (file && *file) {
        if (!missing) {
            missing = TQRDB_Create();
            if (missing) TQRDB_LoadTextFile(missing, file);
        }
        AppendLine(file, full, text);
    }
    if (missing) TQRDB_PutString(missing, full.c_str(), text.c_str());
}
