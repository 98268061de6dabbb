// What the locale layer's source files share.
#pragma once

#include <cstddef>

struct TQRDB;

// Initialises the layer from TQLANG on the first call.
void Locale_LazyInit();
// The main database (null before any domain loaded).
TQRDB* Locale_MainDatabase();
// The database of keys already recorded as missing (may be null) and its slot.
TQRDB*& Locale_MissingDatabase();

// Records key K followed by suffix S as missing (either may be null).
void Locale_RecordMissing(const char* key, const char* suffix);
// The catalogue of domain in the bundle that holds localePath, for locale (null or "Bundle": the
// bundle's own choice). New string (caller frees) or null.
char* Locale_FindBundleCatalogue(const char* localePath, const char* domain, const char* locale);

// The length of text[0, length) without a last character that the length cuts in two.
size_t Locale_CharacterBoundary(const char* text, size_t length);
// Copies text into a buffer of size bytes, cutting it at a character boundary when it is too long.
void Locale_CopyBounded(char* destination, size_t size, const char* text);
// True when the translation's printf conversions match the original's, in order and type.
bool Locale_FormatsMatch(const char* original, const char* translation);
