// AI Unicode String Suite: encodings 0 and 1 are UTF-8.
#include "AIUnicodeStringSuite.h"
#include "SPErrors.h"
#include "host/suites/DocumentSuites.h"

namespace dh {
namespace {

// Both accepted encodings are handled as UTF-8.
bool KnownEncoding(int32_t encoding) {
    return encoding == kAIPlatformCharacterEncoding || encoding == kAIUTF8CharacterEncoding;
}

AIErr Initialize(ai::UnicodeString* string, const char* text, int32_t encoding) {
    if (!string || !KnownEncoding(encoding)) return kSPBadParameterError;
    *string = ai::UnicodeString(text, kAIUTF8CharacterEncoding);
    return kNoErr;
}

AIErr GetAs(const ai::UnicodeString& string, int32_t encoding, char* buffer, size_t size, size_t* needed) {
    if (!KnownEncoding(encoding)) return kSPBadParameterError;
    const size_t bytes = string.getAs(kAIUTF8CharacterEncoding, buffer, size);
    if (needed) *needed = bytes;
    // *needed gets the count getAs returns even when it is larger than size, and in that case the
    // call fails.
    return bytes <= size ? kNoErr : kSPBadParameterError;
}

AIErr Length(const ai::UnicodeString& string, size_t* length) {
    if (!length) return kSPBadParameterError;
    *length = string.length();
    return kNoErr;
}

// Entry order must follow the suite's field order.
const AIUnicodeStringSuite kSuite = {Initialize, GetAs, Length};

}  // namespace

const void* UnicodeStringSuite() { return &kSuite; }

}  // namespace dh
