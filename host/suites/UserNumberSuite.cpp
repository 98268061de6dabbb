// The AI User Suite's number conversions: numbers written with a '.' decimal point, and text read
// as a number with an optional unit (converted into the asked units) or as picas and points, by
// the rules of the host's version (see NumberText.h).
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "SPErrors.h"
#include "host/Host.h"
#include "host/suites/DialogSuites.h"
#include "host/suites/NumberText.h"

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
    const Host* host = Host::Current();
    *failed = !ParseNumberText(text, *parameters, host ? host->Version() : 26, value);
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
