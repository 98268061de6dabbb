// The current locale, its domains and its databases.
#include <strings.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "localisation/Locale.h"
#include "localisation/Locale_Internal.h"
#include "localisation/TQRDB.h"

namespace {

bool sInitialised = false;
char* sLocaleName = nullptr;
TQRDB* sMain = nullptr;
// Maps translations back to keys; built from sMain on the first Locale_Translate, then kept
// current by LoadDomain, and freed at each locale switch.
TQRDB* sInverted = nullptr;
// Keys already recorded as missing; reloaded from the LOCALE_MISSING file at each locale switch so
// earlier records are not appended again.
TQRDB* sMissing = nullptr;
// Domains added by clients, kept across locale switches so that Locale_SetLocale can load them
// again.
char** sDomains = nullptr;
size_t sDomainCount = 0;
char sTextBuffer[kLocaleTextBufferSize];
// The result of the last Locale_Translate, owned here and freed by the next call or by
// Locale_Shutdown.
char* sReverse = nullptr;

const TQ_LOCALE kLocaleRecord = {
    "TQ_LOCALE",           1,
    Locale_Format,         Locale_Translate,
    Locale_FormatShortDate, Locale_FormatLongDate,
    Locale_FormatShortTime, Locale_FormatLongTime,
    Locale_DefaultDate,    Locale_DefaultTime,
};
TQ_LOCALE sCurrentRecord;
bool sRecordInstalled = false;

// Resets the slot to null so that later checks, such as the lazy build of sInverted, see the
// database as gone.
void FreeDatabase(TQRDB*& db) {
    if (db) TQRDB_Free(db);
    db = nullptr;
}

const char* Env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// Both paths name one existing file (for the base locale the bundle's catalogue is the file read
// first, and reading it again would change nothing).
bool SameFile(const char* a, const char* b) {
    struct stat first {};
    struct stat second {};
    // Compares device and inode, so two different spellings of one file count as the same; false
    // when either path cannot be stat'ed.
    return ::stat(a, &first) == 0 && ::stat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// Without LOCALE_PATH the domain stays empty but is still merged, so the domain counts as loaded.
void LoadDomain(const char* name) {
    TQRDB* domain = TQRDB_Create();
    if (!domain) return;
    if (const char* localePath = Env("LOCALE_PATH")) {
        const std::string file = std::string(localePath) + "/" + name + ".asc";
        TQRDB_LoadTextFile(domain, file.c_str());  // a missing file is no error
        if (char* catalogue = Locale_FindBundleCatalogue(localePath, name, sLocaleName)) {
            if (*catalogue && !SameFile(catalogue, file.c_str())) TQRDB_LoadTextFile(domain, catalogue);
            std::free(catalogue);
        }
    }
    // While sInverted does not exist, nothing is merged here; it is built later from the whole of
    // sMain.
    if (sInverted) {
        if (TQRDB* inverted = TQRDB_Invert(domain)) {
            TQRDB_Merge(sInverted, inverted);
            TQRDB_Free(inverted);
        }
    }
    // The first domain loaded after a switch, always "tq", becomes sMain itself; later domains are
    // merged into it and then freed.
    if (sMain) {
        TQRDB_Merge(sMain, domain);
        TQRDB_Free(domain);
    } else {
        sMain = domain;
    }
}

std::string Join(const char* a, const char* b, const char* c = nullptr) {
    std::string s;
    if (a) s += a;
    if (b) s += b;
    if (c) s += c;
    return s;
}

}  // namespace

void Locale_LazyInit() {
    if (sInitialised) return;
    // Set before the call because Locale_SetLocale calls Locale_LazyInit itself; without it, the
    // two would recurse.
    sInitialised = true;
    const char* name = Env("TQLANG");
    Locale_SetLocale(name ? name : "C");
}

TQRDB* Locale_MainDatabase() { return sMain; }
TQRDB*& Locale_MissingDatabase() { return sMissing; }

const char* Locale_GetLocale() { return sLocaleName; }

void Locale_SetLocale(const char* name) {
    Locale_LazyInit();
    // An unchanged name keeps the databases already loaded and returns before the record is
    // installed.
    if (name == sLocaleName || (name && sLocaleName && std::strcmp(name, sLocaleName) == 0)) return;
    char* copy = name ? strdup(name) : nullptr;
    // A failed copy keeps the old locale and its databases; a null name still reloads everything,
    // with no locale name.
    if (!name || copy) {
        std::free(sLocaleName);
        sLocaleName = copy;
        FreeDatabase(sMain);
        FreeDatabase(sInverted);
        FreeDatabase(sMissing);
        if (const char* missingFile = Env("LOCALE_MISSING")) {
            sMissing = TQRDB_Create();
            if (sMissing) TQRDB_LoadTextFile(sMissing, missingFile);
        }
        // "tq" goes first so that it becomes sMain; the added domains follow in the order they
        // were added.
        LoadDomain("tq");
        for (size_t i = 0; i < sDomainCount; ++i) LoadDomain(sDomains[i]);
    }
    sCurrentRecord = kLocaleRecord;
    sRecordInstalled = true;
}

void Locale_AddDomain(const char* name) {
    Locale_LazyInit();
    if (!name) return;
    for (size_t i = 0; i < sDomainCount; ++i) {
        // Compared without case, so adding "Edit" after "edit" neither stores nor loads anything.
        if (strcasecmp(sDomains[i], name) == 0) return;
    }
    auto** grown = static_cast<char**>(std::realloc(sDomains, (sDomainCount + 1) * sizeof(char*)));
    if (!grown) return;
    sDomains = grown;
    char* copy = strdup(name);
    // When the copy fails, the grown array is kept but the count is unchanged, so the domain is
    // simply not added.
    if (!copy) return;
    sDomains[sDomainCount++] = copy;
    LoadDomain(copy);
}

void Locale_Shutdown() {
    FreeDatabase(sMain);
    FreeDatabase(sInverted);
    FreeDatabase(sMissing);
    for (size_t i = 0; i < sDomainCount; ++i) std::free(sDomains[i]);
    std::free(sDomains);
    sDomains = nullptr;
    sDomainCount = 0;
    std::free(sLocaleName);
    sLocaleName = nullptr;
    std::free(sReverse);
    sReverse = nullptr;
    sRecordInstalled = false;
    // Clearing this makes the next call read TQLANG again; sRecordInstalled hides the stale
    // sCurrentRecord.
    sInitialised = false;
}

char* Locale_Get(TQRDB* database, const char* key, const char* suffix) {
    TQRDB* target = database ? database : sMain;
    // Requires sMain even when a database is passed, so before any domain is loaded every look-up
    // gives null.
    const bool canFind = sMain != nullptr && target != nullptr;
    if (key) {
        char* escaped = Locale_EscapeKey(key);
        if (!escaped) return nullptr;
        const std::string full = Join(escaped, suffix);
        char* found = canFind ? TQRDB_GetString(target, full.c_str()) : nullptr;
        if (!found) {
            // Recorded only for the main database, so the reverse look-ups of Locale_Translate
            // record nothing; a key later served by "Defaults." is still recorded.
            if (!database) Locale_RecordMissing(escaped, suffix);
            if (canFind) found = TQRDB_GetString(target, Join("Defaults.", full.c_str()).c_str());
        }
        std::free(escaped);
        return found;
    }
    // Without a key, the suffix is taken as the whole already escaped key.
    if (!suffix) return nullptr;
    char* found = canFind ? TQRDB_GetString(target, suffix) : nullptr;
    if (found) return found;
    if (!database) Locale_RecordMissing(nullptr, suffix);
    return canFind ? TQRDB_GetString(target, Join("Defaults.", suffix).c_str()) : nullptr;
}

const char* Locale_Lookup(const char* escapedKey) {
    Locale_LazyInit();
    char* found = Locale_Get(nullptr, nullptr, escapedKey);
    if (!found) return nullptr;
    Locale_CopyBounded(sTextBuffer, sizeof(sTextBuffer), found);
    std::free(found);
    return sTextBuffer;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
const char* Locale_VFormat(const char* format, va_list arguments) {
    Locale_LazyInit();
    if (!format) {
        sTextBuffer[0] = '\0';
        return sTextBuffer;
    }
    // The format itself is the key, escaped into a single component.
    char* translation = Locale_Get(nullptr, format, nullptr);
    // A translation whose conversions differ from the original's would read arguments that were
    // never passed: the original is used instead.
    const char* used = translation && Locale_FormatsMatch(format, translation) ? translation : format;
    const int written = std::vsnprintf(sTextBuffer, sizeof(sTextBuffer), used, arguments);
    if (written < 0) {
        sTextBuffer[0] = '\0';
    } else if (static_cast<size_t>(written) >= sizeof(sTextBuffer)) {
        sTextBuffer[Locale_CharacterBoundary(sTextBuffer, sizeof(sTextBuffer) - 1)] = '\0';
    }
    std::free(translation);
    return sTextBuffer;
}
#pragma GCC diagnostic pop

const char* Locale_Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const char* result = Locale_VFormat(format, arguments);
    va_end(arguments);
    return result;
}

const char* Locale_Translate(const char* text) {
    // Freed first, so the previous result is invalid even when this call fails.
    std::free(sReverse);
    sReverse = nullptr;
    if (!text) return nullptr;
    char* escaped = Locale_EscapeKey(text);
    if (!escaped) return nullptr;
    if (sMain) {
        if (!sInverted) sInverted = TQRDB_Invert(sMain);
        // The text is escaped once, here, and given as the suffix so that it is not escaped again.
        if (sInverted) sReverse = Locale_Get(sInverted, nullptr, escaped);
    }
    std::free(escaped);
    return sReverse;
}

void Locale_DefaultDate(const TQ_LOCALE*, int* day, int* month, int* year) {
    if (day) *day = 1;
    if (month) *month = 1;
    // Fixed defaults; the record argument is not used.
    if (year) *year = 1980;
}

void Locale_DefaultTime(const TQ_LOCALE*, int* hour, int* minute, int* second) {
    if (hour) *hour = 0;
    if (minute) *minute = 0;
    if (second) *second = 0;
}

// Null before the first switch reaches the install and again after Locale_Shutdown.
const TQ_LOCALE* Locale_Current() { return sRecordInstalled ? &sCurrentRecord : nullptr; }
