// Dates and times in the current locale. The formats come from the catalogues ("Date.Formats.Short"
// and the like) and are expanded by a printf-like formatter:
//   %d weekday number (1 Monday .. 7 Sunday)   %D its name ("Date.WeekDays.<n>")
//   %n day   %N its name ("Date.MonthDays.<n>", else the number)
//   %o month   %O long name ("Date.Months.Long.<n>")   %Q short name ("Date.Months.Short.<n>")
//   %Y year   %y year modulo 100   %c century (%+c next, %-c previous)   %w week number
//   %H hour   %h hour on a 12-hour clock   %a AM/PM   %m minute   %s second   %u 0
// Flags, widths and precisions ("+", "-", ".", digits) between '%' and the letter apply as in
// printf. A backslash writes the next character as it is, "%%" writes '%'.
//
// Settled here: a piece that is not "%[flags][width][.precision]<letter>" with a known letter, or
// whose width or precision is above 4096, writes its '%' and the walk goes on right after it, so
// its flags and letter are written as plain text. A month outside 1..12 gives null (except month 0
// with day and year 0, the empty date of the time formats). Output that does not fit the date
// buffer is cut at a character boundary.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <string>

#include "localisation/Locale.h"
#include "localisation/Locale_Internal.h"

namespace {

constexpr size_t kDateBufferSize = 8192;
constexpr long kMaxFieldWidth = 4096;
char sDateBuffer[kDateBufferSize];

const int kMonthLengths[11] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30};

long FloorDiv(long a, long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

struct Calendar {
    long weekday;
    long week;
};

Calendar Compute(unsigned day, unsigned month, long year) {
    const long f = year % 100;
    const bool leap = f % 4 == 0;
    long w = static_cast<long>(day) + ((month > 2 && leap) ? 1 : 0);
    for (unsigned m = 1; m < month && m <= 11; ++m) w += kMonthLengths[m - 1];
    const long l = year / 100 == 20 ? f + 61 : f - 39;
    const long k = FloorDiv(l + 2, 4) + 365 * l + 5;
    long weekday = (w + k) % 7;
    if (weekday < 0) weekday += 7;  // outside 1939..2099 the result is at least a weekday
    const long g = (365 * f + FloorDiv(f - 37, 4) - 14229) % 7;
    const long offset = g < 4 ? g + 6 : g - 1;
    return Calendar{weekday + 1, (w + offset) / 7};
}

struct Output {
    size_t length = 0;
    bool full = false;

    void Put(const char* text, size_t count) {
        if (full) return;
        const size_t room = kDateBufferSize - 1 - length;
        if (count > room) {
            count = Locale_CharacterBoundary(text, room);
            full = true;
        }
        std::memcpy(sDateBuffer + length, text, count);
        length += count;
    }
    void Put(char c) { Put(&c, 1); }
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
// The name under a key such as "Date.WeekDays.3" (caller frees), with the usual fallbacks.
char* Name(const char* pattern, long number) {
    char key[256];
    std::snprintf(key, sizeof(key), pattern, number);
    return Locale_Get(nullptr, nullptr, key);
}

void PutNumber(Output& out, const std::string& spec, long value) {
    char piece[32];
    std::snprintf(piece, sizeof(piece), "%%%sld", spec.c_str());
    char text[kMaxFieldWidth * 2 + 64];
    const int n = std::snprintf(text, sizeof(text), piece, value);
    if (n > 0) out.Put(text, std::min(static_cast<size_t>(n), sizeof(text) - 1));
}

void PutText(Output& out, const std::string& spec, const char* value) {
    char piece[32];
    std::snprintf(piece, sizeof(piece), "%%%ss", spec.c_str());
    const int n = std::snprintf(nullptr, 0, piece, value);
    if (n <= 0) return;
    std::string text(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(&text[0], text.size(), piece, value);
    out.Put(text.data(), static_cast<size_t>(n));
}
#pragma GCC diagnostic pop

// Checks that spec is [flags][width][.precision] with flags from "+-0" and bounded numbers.
bool ValidSpec(const std::string& spec) {
    size_t i = 0;
    while (i < spec.size() && (spec[i] == '+' || spec[i] == '-' || spec[i] == '0')) ++i;
    auto number = [&]() {
        long value = 0;
        while (i < spec.size() && std::isdigit(static_cast<unsigned char>(spec[i]))) {
            value = value * 10 + (spec[i] - '0');
            if (value > kMaxFieldWidth) return false;
            ++i;
        }
        return true;
    };
    if (!number()) return false;
    if (i < spec.size() && spec[i] == '.') {
        ++i;
        if (!number()) return false;
    }
    return i == spec.size();
}

const char* FormatWithKey(const char* key, int a, int b, int c, bool isDate) {
    Locale_LazyInit();
    char* format = Locale_Get(nullptr, nullptr, key);
    if (!format) return nullptr;
    const char* result = isDate ? Locale_FormatDateTime(format, a, b, c, 0, 0, 0)
                                : Locale_FormatDateTime(format, 0, 0, 0, a, b, c);
    std::free(format);
    return result;
}

}  // namespace

const char* Locale_FormatShortDate(int day, int month, int year) {
    return FormatWithKey("Date.Formats.Short", day, month, year, true);
}
const char* Locale_FormatLongDate(int day, int month, int year) {
    return FormatWithKey("Date.Formats.Long", day, month, year, true);
}
const char* Locale_FormatShortTime(int hour, int minute, int second) {
    return FormatWithKey("Time.Formats.Short", hour, minute, second, false);
}
const char* Locale_FormatLongTime(int hour, int minute, int second) {
    return FormatWithKey("Time.Formats.Long", hour, minute, second, false);
}

const char* Locale_FormatDateTime(const char* format, int dayIn, int monthIn, int year, int hour, int minute,
                                  int second) {
    Locale_LazyInit();
    if (!format) return nullptr;
    const unsigned day = static_cast<unsigned char>(dayIn);
    const unsigned month = static_cast<unsigned char>(monthIn);
    const bool emptyDate = month == 0 && day == 0 && year == 0;
    if (!emptyDate && (month < 1 || month > 12)) return nullptr;
    const std::string copy(format);
    const Calendar calendar = Compute(day, month, year);

    Output out;
    for (size_t i = 0; i < copy.size(); ++i) {
        const char c = copy[i];
        if (c == '\\') {
            if (i + 1 < copy.size()) out.Put(copy[++i]);
            else break;
            continue;
        }
        if (c != '%') {
            out.Put(c);
            continue;
        }
        if (i + 1 < copy.size() && copy[i + 1] == '%') {
            out.Put('%');
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < copy.size() && std::strchr("+-.0123456789", copy[j])) ++j;
        const char code = j < copy.size() ? copy[j] : '\0';
        std::string spec = copy.substr(i + 1, j - i - 1);
        long centuryShift = 0;
        if (code == 'c' && !spec.empty() && (spec.back() == '+' || spec.back() == '-')) {
            centuryShift = spec.back() == '+' ? 1 : -1;
            spec.pop_back();
        }
        if (!code || !std::strchr("dDnNoOQYycwHhamsu", code) || !ValidSpec(spec)) {
            out.Put('%');
            continue;
        }
        i = j;
        char* name = nullptr;
        switch (code) {
            case 'd': PutNumber(out, spec, calendar.weekday); break;
            case 'D':
                if ((name = Name("Date.WeekDays.%ld", calendar.weekday))) PutText(out, spec, name);
                break;
            case 'n': PutNumber(out, spec, day); break;
            case 'N':
                if ((name = Name("Date.MonthDays.%ld", day))) PutText(out, spec, name);
                else PutNumber(out, spec, day);
                break;
            case 'o': PutNumber(out, spec, month); break;
            case 'O':
                if ((name = Name("Date.Months.Long.%ld", month))) PutText(out, spec, name);
                break;
            case 'Q':
                if ((name = Name("Date.Months.Short.%ld", month))) PutText(out, spec, name);
                break;
            case 'Y': PutNumber(out, spec, year); break;
            case 'y': PutNumber(out, spec, year % 100); break;
            case 'c': PutNumber(out, spec, year / 100 + centuryShift); break;
            case 'w': PutNumber(out, spec, calendar.week); break;
            case 'H': PutNumber(out, spec, hour); break;
            case 'h': PutNumber(out, spec, (hour + 11) % 12 + 1); break;
            case 'a': PutText(out, spec, hour < 12 ? "AM" : "PM"); break;
            case 'm': PutNumber(out, spec, minute); break;
            case 's': PutNumber(out, spec, second); break;
            case 'u': PutNumber(out, spec, 0); break;
            default: break;
        }
        std::free(name);
    }
    sDateBuffer[out.length] = '\0';
    return sDateBuffer;
}
