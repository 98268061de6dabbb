// The locale layer: one current locale and its string catalogues merged into one database — the
// default domain "tq" plus every domain a client adds — with look-ups that fall back to
// "Defaults.", a record of missing keys (LOCALE_MISSING), printf-style messages and dates.
//
// Environment: TQLANG (the locale), LOCALE_PATH (the catalogue folder inside a bundle's
// "Contents"), LOCALE_MISSING (the file missing keys are appended to, a developer's aid).
// Global state, no locks: main thread only. Results in the text buffer (8192 bytes) are valid until
// the next call that writes it.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

struct TQRDB;

constexpr size_t kLocaleTextBufferSize = 8192;

void Locale_SetLocale(const char* name);
// The current locale's name (null before the first initialisation).
const char* Locale_GetLocale();
void Locale_AddDomain(const char* name);
void Locale_Shutdown();

// New string (caller frees) for key (escaped here into one component) followed by suffix
// (unescaped: its dots separate levels), with the "Defaults." fallback; or null.
char* Locale_Get(TQRDB* database, const char* key, const char* suffix);
// The translation of an already escaped key in the text buffer, or null.
const char* Locale_Lookup(const char* escapedKey);
// The translated format (only when its conversions match the format's own), formatted with the
// arguments into the text buffer.
const char* Locale_Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
const char* Locale_VFormat(const char* format, va_list arguments) __attribute__((format(printf, 1, 0)));
// The key whose translation is text (valid until the next call), or null.
const char* Locale_Translate(const char* text);

// Dates and times in the current locale (the date buffer, or null).
const char* Locale_FormatShortDate(int day, int month, int year);
const char* Locale_FormatLongDate(int day, int month, int year);
const char* Locale_FormatShortTime(int hour, int minute, int second);
const char* Locale_FormatLongTime(int hour, int minute, int second);
const char* Locale_FormatDateTime(const char* format, int day, int month, int year, int hour, int minute, int second);

// The layer's interface record, for modules that call through it.
struct TQ_LOCALE {
    const char* name;  // "TQ_LOCALE"
    uint16_t version;  // 1
    const char* (*Format)(const char* format, ...);
    const char* (*Translate)(const char* text);
    const char* (*FormatShortDate)(int day, int month, int year);
    const char* (*FormatLongDate)(int day, int month, int year);
    const char* (*FormatShortTime)(int hour, int minute, int second);
    const char* (*FormatLongTime)(int hour, int minute, int second);
    void (*DefaultDate)(const TQ_LOCALE* record, int* day, int* month, int* year);
    void (*DefaultTime)(const TQ_LOCALE* record, int* hour, int* minute, int* second);
};

void Locale_DefaultDate(const TQ_LOCALE* record, int* day, int* month, int* year);
void Locale_DefaultTime(const TQ_LOCALE* record, int* hour, int* minute, int* second);
// The record installed by the last Locale_SetLocale (null before).
const TQ_LOCALE* Locale_Current();
