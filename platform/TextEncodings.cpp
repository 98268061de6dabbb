/*
 * Converts UTF-8 or UTF-16LE text to a few fixed encodings through iconv, mapping iconv's failures
 * to converter status codes.
 */
#include "platform/TextEncodings.h"

#include <iconv.h>

#include <cerrno>

namespace platform {
namespace {

// Only these three targets are known; any other value gives null, which becomes
// kTECNoConversionPathErr.
const char* IconvName(TextEncoding encoding) {
    switch (encoding) {
        case kTextEncodingMacRoman: return "MACINTOSH";
        case kTextEncodingISOLatin1: return "ISO-8859-1";
        case kTextEncodingUTF8: return "UTF-8";
        default: return nullptr;
    }
}

// Converts in one iconv call, with no terminator added. *written always ends up holding the bytes
// produced, even on failure.
int Convert(const char* from, const char* bytes, size_t length, TextEncoding to, char* destination, size_t capacity,
            size_t* written) {
    *written = 0;
    const char* target = IconvName(to);
    if (!target) return kTECNoConversionPathErr;
    iconv_t cd = iconv_open(target, from);
    // iconv_open signals failure with (iconv_t)-1, not null.
    if (cd == reinterpret_cast<iconv_t>(-1)) return kTECNoConversionPathErr;
    // iconv takes char** for its input even though it does not write the text.
    char* in = const_cast<char*>(bytes);
    size_t inLeft = length;
    char* out = destination;
    size_t outLeft = capacity;
    const size_t result = iconv(cd, &in, &inLeft, &out, &outLeft);
    // Saved before iconv_close, which may change errno.
    const int error = errno;
    iconv_close(cd);
    *written = capacity - outLeft;
    // E2BIG means output space ran out; with capacity 0 and any text, the result is buffer-full
    // and 0 written. Any other failure is reported as unmappable.
    if (result == static_cast<size_t>(-1)) return error == E2BIG ? kTECOutputBufferFullStatus : kTECUnmappableElementErr;
    return 0;
}

}  // namespace

int SystemScriptEncoding(TextEncoding* encoding) {
    // A null pointer returns -50 and writes nothing; otherwise the answer is always Mac Roman.
    if (!encoding) return -50;
    *encoding = kTextEncodingMacRoman;
    return 0;
}

int ConvertFromUTF8(const char* text, size_t length, TextEncoding to, char* destination, size_t capacity,
                    size_t* written) {
    return Convert("UTF-8", text, length, to, destination, capacity, written);
}

int ConvertFromUTF16(const uint16_t* text, size_t length, TextEncoding to, char* destination, size_t capacity,
                     size_t* written) {
    // The length counts 16-bit units, so 3 units are 6 bytes, read as little-endian.
    return Convert("UTF-16LE", reinterpret_cast<const char*>(text), length * 2, to, destination, capacity, written);
}

}  // namespace platform
