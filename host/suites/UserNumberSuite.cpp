// The AI User Suite's number conversions: numbers written with a '.' decimal point, and text read
// as a number with an optional unit suffix (which the host's ruler units would convert; the
// simulated host accepts the suffix of the asked units only, or none).
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "SPErrors.h"
#include "host/suites/DialogSuites.h"

namespace dh {
namespace {

AIErr NumberToTextImpl(int16_t precision, char* text, int32_t size, int32_t, double value) {
    if (!text || size <= 0 || precision < 0 || precision > 17 || !std::isfinite(value)) return kSPBadParameterError;
    char buffer[400];
    std::snprintf(buffer, sizeof(buffer), "%.*f", static_cast<int>(precision), value);
    std::strncpy(text, buffer, static_cast<size_t>(size) - 1);
    text[size - 1] = '\0';
    return kNoErr;
}

AIErr TextToNumberImpl(const char* text, const AIUserNumberParameters* parameters, AIBoolean* failed, double* value) {
    if (!text || !parameters || !failed || !value) return kSPBadParameterError;
    *failed = true;
    errno = 0;
    char* end = nullptr;
    const double number = std::strtod(text, &end);
    if (end == text || errno == ERANGE || !std::isfinite(number)) return kNoErr;
    while (*end == ' ') ++end;
    // Any suffix of letters, '%' or the degree sign is taken as the field's own unit.
    for (const char* p = end; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (!(std::isalpha(c) || c == '%' || c >= 0x80 || c == ' ')) return kNoErr;
    }
    if (number < parameters->minimum || number > parameters->maximum) return kNoErr;
    *value = number;
    *failed = false;
    return kNoErr;
}

}  // namespace

AIErr UserNumberToText(int16_t precision, char* text, int32_t size, int32_t flags, double value) {
    return NumberToTextImpl(precision, text, size, flags, value);
}

AIErr UserTextToNumber(const char* text, const AIUserNumberParameters* parameters, AIBoolean* failed,
                       double* value) {
    return TextToNumberImpl(text, parameters, failed, value);
}

}  // namespace dh
