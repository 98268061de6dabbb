// Any typed text is read without reading out of bounds or undefined arithmetic, by the rules of
// every host version; a number that is read is finite and within the bounds it was asked for.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/suites/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int32_t units = static_cast<int32_t>(data[0] % 18);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const AIUserNumberParameters parameters{units, -999999.0, 1000000.0, 0.0, 4};
    for (const int version : {24, 25, 26}) {
        double value = 0;
        if (dh::ParseNumberText(text.c_str(), parameters, version, &value)) {
            if (!std::isfinite(value) || value < parameters.minimum || value > parameters.maximum) std::abort();
        }
    }
    return 0;
}
