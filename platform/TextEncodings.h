// Text encodings and converters, standing in for the system's text-encoding converter (iconv
// underneath). The system script's encoding here is Mac Roman.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/KeyModifiers.h"  // FYRNEL_PLATFORM_API

namespace platform {

typedef uint32_t TextEncoding;
constexpr TextEncoding kTextEncodingMacRoman = 0;
constexpr TextEncoding kTextEncodingISOLatin1 = 0x0201;
constexpr TextEncoding kTextEncodingUTF8 = 0x08000100;

// Converter errors, as the system's converter reports them.
constexpr int kTECNoConversionPathErr = -8749;
constexpr int kTECUnmappableElementErr = -8753;
constexpr int kTECOutputBufferFullStatus = -8785;

// The encoding of the system script; 0 on success.
FYRNEL_PLATFORM_API int SystemScriptEncoding(TextEncoding* encoding);
// Converts length bytes of UTF-8 (or UTF-16, length in units) to the encoding, writing at most
// capacity bytes and no terminator; *written tells how many. 0 when everything was converted.
FYRNEL_PLATFORM_API int ConvertFromUTF8(const char* text, size_t length, TextEncoding to, char* destination,
                                        size_t capacity, size_t* written);
FYRNEL_PLATFORM_API int ConvertFromUTF16(const uint16_t* text, size_t length, TextEncoding to, char* destination,
                                         size_t capacity, size_t* written);

}  // namespace platform
