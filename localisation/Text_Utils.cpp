/*
 * Provides text helpers: UTF-8 checking and truncation, case mapping through the C library, UTF-8
 * to UTF-16 decoding of one- to three-byte sequences, conversion into a platform text encoding,
 * and thin wrappers for converting between paths and file references. Text_UTF8ToEncoding first
 * asks the platform to convert the UTF-8 directly. If that fails, it decodes the text with
 * Text_UTF8ToUTF16 and asks the platform again from UTF-16. The system encoding is fetched once
 * and cached in static variables.
 */
#include "localisation/Text_Utils.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Returns the sequence length implied by a lead byte, or 0 for a continuation byte (0x80–0xBF) or
// a byte of 0xF8 or above. For example, 0xC3 gives 2. Overlong forms are not checked.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xC0) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    if (lead < 0xF8) return 4;
    return 0;
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

// Null text counts as valid. A sequence cut short by the terminator is invalid, so "ab\xC3"
// becomes "ab" and the result is false.
bool Text_TruncateInvalidUTF8(char* text) {
    if (!text) return true;
    size_t i = 0;
    while (text[i]) {
        const size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
        bool valid = length > 0;
        for (size_t k = 1; valid && k < length; ++k) {
            // The terminator is checked first, so a short sequence never reads past the end of the
            // string.
            valid = text[i + k] != '\0' && IsContinuation(static_cast<unsigned char>(text[i + k]));
        }
        if (!valid) {
            text[i] = '\0';
            return false;
        }
        i += length;
    }
    return true;
}

char* Text_ToLower(char* text) {
    if (text) {
        for (char* p = text; *p; ++p) *p = static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    }
    return text;
}

char* Text_ToUpper(char* text) {
    if (text) {
        for (char* p = text; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    }
    return text;
}

size_t Text_UTF16Length(const uint16_t* text) {
    size_t length = 0;
    if (text) {
        while (text[length]) ++length;
    }
    return length;
}

int Text_UTF8ToUTF16(const char* text, uint16_t* destination, size_t capacity) {
    if (!text || !destination) return kTextParameterErr;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    size_t units = 0;
    int result = 0;
    while (*p) {
        if (units == capacity) {
            result = kTextBufferFullErr;
            break;
        }
        const unsigned char lead = *p;
        const size_t length = SequenceLength(lead);
        // Four-byte sequences are refused because their code points do not fit in one 16-bit unit.
        // For "é", the bytes C3 A9 give (0x03 << 6) | 0x29 = 0xE9.
        if (length == 0 || length == 4) {
            result = kTextIllegalSequenceErr;
            break;
        }
        uint32_t code = length == 1 ? lead : length == 2 ? (lead & 0x1Fu) : (lead & 0x0Fu);
        size_t k = 1;
        for (; k < length; ++k) {
            if (p[k] == 0) break;
            if (!IsContinuation(p[k])) break;
            code = (code << 6) | (p[k] & 0x3Fu);
        }
        if (k < length) {
            // A terminator inside a sequence means the text ended early. Any other bad byte means
            // the sequence is illegal.
            result = p[k] == 0 ? kTextIncompleteSequenceErr : kTextIllegalSequenceErr;
            break;
        }
        destination[units++] = static_cast<uint16_t>(code);
        p += length;
    }
    // Whatever was decoded before an error is kept and terminated.
    destination[units] = 0;
    return result;
}

int Text_GetSystemEncoding(platform::TextEncoding* encoding) {
    static bool sKnown = false;
    static platform::TextEncoding sEncoding = 0;
    if (!encoding) return kTextParameterErr;
    // A failed query is not cached, so the next call asks the platform again.
    if (!sKnown) {
        const int error = platform::SystemScriptEncoding(&sEncoding);
        if (error) return error;
        sKnown = true;
    }
    *encoding = sEncoding;
    return 0;
}

int Text_UTF8ToEncoding(const char* text, char* destination, platform::TextEncoding encoding, size_t size) {
    if (!text || !destination) return kTextParameterErr;
    // A size of 0 leaves no room even for the terminator.
    if (size == 0) return kTextBufferFullErr;
    const size_t capacity = size - 1;
    size_t written = 0;
    if (platform::ConvertFromUTF8(text, std::strlen(text), encoding, destination, capacity, &written) == 0) {
        destination[written] = '\0';
        return 0;
    }
    if (*text == '\0') {
        destination[0] = '\0';
        return 0;
    }
    const size_t length = std::strlen(text);
    std::vector<uint16_t> utf16;
    try {
        // UTF-8 never needs more UTF-16 units than it has bytes, so length units plus a terminator
        // always suffice. A failed allocation is reported as a full buffer.
        utf16.resize(length + 1);
    } catch (...) {
        destination[0] = '\0';
        return kTextBufferFullErr;
    }
    const int error = Text_UTF8ToUTF16(text, utf16.data(), length);
    if (error) {
        destination[0] = '\0';
        return error;
    }
    const size_t units = Text_UTF16Length(utf16.data());
    if (units == 0) {
        destination[0] = '\0';
        return 0;
    }
    const int converted = platform::ConvertFromUTF16(utf16.data(), units, encoding, destination, capacity, &written);
    destination[written] = '\0';
    return converted;
}

int File_PathToFSRef(const char* path, platform::FSRef* ref) {
    if (!path || !ref) return platform::kFileNotFoundErr;
    return platform::MakeFSRef(path, ref);
}

bool File_FSRefToPath(const platform::FSRef* ref, char* destination, size_t size) {
    if (!destination || size == 0) return false;
    // When a destination is given, it is emptied first, so every failure leaves an empty string.
    destination[0] = '\0';
    if (!ref) return false;
    return platform::FSRefMakePath(ref, destination, size) == 0;
}
