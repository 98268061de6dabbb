/*
 * Parses typed numeric text in this order: optional spaces and a sign, then a plain decimal
 * number, then either a unit suffix or the picas-and-points form, and then only spaces. A table
 * maps case-insensitive suffixes to the host's unit codes. HostUnitPoints gives points per unit,
 * so a typed length converts into the caller's units through points. HostKnowsUnits gates feet,
 * metres and yards on host 25 or later, and both other functions consult it. No state is kept
 * between calls.
 */
#include "host/suites/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace dh {

namespace {

constexpr int32_t kNone = 0;
constexpr int32_t kPoints = 1;
constexpr int32_t kInches = 2;
constexpr int32_t kMillimetres = 3;
constexpr int32_t kCentimetres = 4;
constexpr int32_t kPicas = 5;
constexpr int32_t kPercent = 6;
constexpr int32_t kDegrees = 7;
constexpr int32_t kQ = 8;
constexpr int32_t kPixels = 10;
constexpr int32_t kFeet = 12;
constexpr int32_t kMetres = 15;
constexpr int32_t kYards = 16;

struct Suffix {
    const char* text;
    int32_t units;
};

// Longest first where one suffix begins another ("mm" before "m").
constexpr Suffix kSuffixes[] = {
    {"inch", kInches}, {"pt", kPoints},     {"in", kInches}, {"\"", kInches},    {"mm", kMillimetres},
    {"cm", kCentimetres}, {"pc", kPicas},   {"%", kPercent}, {"\xC2\xB0", kDegrees}, {"px", kPixels},
    {"ft", kFeet},       {"'", kFeet},      {"yd", kYards},  {"m", kMetres},     {"h", kQ},
    {"q", kQ},
};

// Only a is lowercased, so b must be lowercase, as every table entry is. The lengths must match,
// so a suffix matches an entry as a whole, never by prefix.
bool SameIgnoringCase(const std::string& a, const char* b) {
    if (a.size() != std::strlen(b)) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads an unsigned decimal number (digits with at most one '.', at least one digit) at text[pos].
bool ReadNumber(const std::string& text, size_t& pos, double& out) {
    const size_t start = pos;
    bool digits = false;
    bool point = false;
    while (pos < text.size()) {
        const char c = text[pos];
        if (IsDigit(c)) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        ++pos;
    }
    if (!digits) {
        pos = start;
        return false;
    }
    // chars_format::fixed means exponents are not read. Note that pos was rewound above only when
    // no digit was seen.
    const auto result = std::from_chars(text.data() + start, text.data() + pos, out, std::chars_format::fixed);
    return result.ec == std::errc() && std::isfinite(out);
}

}  // namespace

bool HostKnowsUnits(int32_t hostUnits, int hostVersion) {
    if (hostUnits == kFeet || hostUnits == kMetres || hostUnits == kYards) return hostVersion >= 25;
    return true;
}

double HostUnitPoints(int32_t hostUnits, int hostVersion) {
    if (!HostKnowsUnits(hostUnits, hostVersion)) return 0;
    switch (hostUnits) {
        case kPoints: return 1.0;
        case kInches: return 72.0;
        // A millimetre is 72/25.4 points. Q is a quarter of that, a centimetre ten times it and a
        // metre a thousand times it. Feet and yards are 12 and 36 inches of 72 points each.
        case kMillimetres: return 2.834645669291339;
        case kCentimetres: return 28.346456692913385;
        case kPicas: return 12.0;
        case kQ: return 0.7086614173228347;
        case kPixels: return 1.0;
        case kFeet: return 864.0;
        case kMetres: return 2834.645669291339;
        case kYards: return 2592.0;
        default: return 0;
    }
}

bool ParseNumberText(const char* input, const AIUserNumberParameters& parameters, int hostVersion, double* value) {
    if (!input || !value || !HostKnowsUnits(parameters.units, hostVersion)) return false;
    const std::string text(input);
    size_t pos = 0;
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';

    double number = 0;
    int32_t typedUnits = kNone;
    const bool hasNumber = ReadNumber(text, pos, number);
    // A 'p' starts the picas form unless t, x or c follows it, which leaves "pt", "px" and "pc" to
    // the suffix table.
    if (pos < text.size() && (text[pos] == 'p' || text[pos] == 'P') &&
        !(pos + 1 < text.size() && (text[pos + 1] == 't' || text[pos + 1] == 'T' || text[pos + 1] == 'x' ||
                                    text[pos + 1] == 'X' || text[pos + 1] == 'c' || text[pos + 1] == 'C'))) {
        // Picas and points: "3p6", "3p", "p6".
        ++pos;
        double points = 0;
        const bool hasPoints = ReadNumber(text, pos, points);
        if (!hasNumber && !hasPoints) return false;
        // A pica counts as 12 points, so "3p6" gives 3*12+6 = 42 points, "3p" gives 36 and "p6"
        // gives 6.
        number = number * 12 + points;
        typedUnits = kPoints;
    } else {
        if (!hasNumber) return false;
        while (pos < text.size() && IsSpace(text[pos])) ++pos;
        const size_t suffixStart = pos;
        while (pos < text.size() && !IsSpace(text[pos])) ++pos;
        const std::string suffix = text.substr(suffixStart, pos - suffixStart);
        if (!suffix.empty()) {
            bool known = false;
            for (const Suffix& s : kSuffixes) {
                if (SameIgnoringCase(suffix, s.text)) {
                    typedUnits = s.units;
                    known = true;
                    break;
                }
            }
            if (!known) return false;
        }
    }
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    if (pos != text.size()) return false;
    // The sign is applied after parsing, so "-3p6" gives -42 points.
    if (negative) number = -number;

    double result = number;
    if (typedUnits != kNone && typedUnits != parameters.units) {
        // A length converts into the asked length units; anything else must be in the asked units.
        const double from = HostUnitPoints(typedUnits, 26);
        const double to = HostUnitPoints(parameters.units, hostVersion);
        if (from == 0 || to == 0) return false;
        result = number * from / to;
    }
    // Both range limits are inclusive.
    if (!std::isfinite(result) || result < parameters.minimum || result > parameters.maximum) return false;
    *value = result;
    return true;
}

}  // namespace dh
