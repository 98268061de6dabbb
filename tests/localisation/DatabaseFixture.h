// Helpers shared by the database tests: a database that frees itself and string look-ups that
// return std::string.
#pragma once

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "localisation/TQRDB.h"

struct DatabaseDeleter {
    void operator()(TQRDB* db) const {
        if (db) TQRDB_Free(db);
    }
};
using Database = std::unique_ptr<TQRDB, DatabaseDeleter>;

inline Database NewDatabase() { return Database(TQRDB_Create()); }

// The string value of key, or nothing.
inline std::optional<std::string> Lookup(TQRDB* db, const std::string& key) {
    char* value = TQRDB_GetString(db, key.c_str());
    if (!value) return std::nullopt;
    std::string text(value);
    std::free(value);
    return text;
}

inline std::string Escaped(const std::string& text) {
    char* escaped = Locale_EscapeKey(text.c_str());
    std::string result(escaped ? escaped : "");
    std::free(escaped);
    return result;
}
