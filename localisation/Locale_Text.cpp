// Text helpers of the locale layer: bounded copies and the check that keeps a translated printf
// format from asking for arguments the caller did not pass.
#include <cstring>
#include <string>
#include <vector>

#include "localisation/Locale_Internal.h"

size_t Locale_CharacterBoundary(const char* text, size_t length) {
    size_t end = length;
    // Step back over continuation bytes to the lead byte of the last character.
    size_t lead = end;
    while (lead > 0 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80 && end - lead < 3) --lead;
    if (lead == 0) return end;
    const unsigned char c = static_cast<unsigned char>(text[lead - 1]);
    size_t need = 1;
    if (c >= 0xF0) need = 4;
    else if (c >= 0xE0) need = 3;
    else if (c >= 0xC0) need = 2;
    if (need > 1 && end - (lead - 1) < need) return lead - 1;  // the last character is cut
    return end;
}

namespace {

// The conversions of a printf format, one token each ("i", "ls", "*", ...). False when the
// format holds a conversion that is not allowed here (%n, positional arguments, unknown letters).
bool Conversions(const char* format, std::vector<std::string>* out) {
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p && std::strchr("-+ #0'", *p)) ++p;
        if (*p == '*') {
            out->push_back("*");
            ++p;
        } else {
            while (*p >= '0' && *p <= '9') ++p;
        }
        if (*p == '$') return false;
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                out->push_back("*");
                ++p;
            } else {
                while (*p >= '0' && *p <= '9') ++p;
            }
        }
        std::string length;
        while (*p && std::strchr("hlLqjzt", *p)) length += *p++;
        const char c = *p;
        if (!c) return false;
        char kind;
        if (std::strchr("di", c)) kind = 'i';
        else if (std::strchr("ouxX", c)) kind = 'u';
        else if (std::strchr("eEfFgGaA", c)) kind = 'f';
        else if (c == 'c' || c == 's' || c == 'p') kind = c;
        else return false;
        out->push_back(length + kind);
    }
    return true;
}

}  // namespace

void Locale_CopyBounded(char* destination, size_t size, const char* text) {
    if (!destination || size == 0) return;
    size_t length = text ? std::strlen(text) : 0;
    if (length >= size) length = Locale_CharacterBoundary(text, size - 1);
    if (length) std::memmove(destination, text, length);
    destination[length] = '\0';
}

bool Locale_FormatsMatch(const char* original, const char* translation) {
    if (!original || !translation) return false;
    std::vector<std::string> expected;
    std::vector<std::string> given;
    if (!Conversions(translation, &given)) return false;
    if (!Conversions(original, &expected)) return false;
    return expected == given;
}
