#include "host/document/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace dh {

std::string FormatNumber(double value) {
    if (!std::isfinite(value)) return "null";
    char buf[40];
    // The shortest of 15, 16 or 17 digits that reads back exactly.
    for (int digits = 15; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, value);
        if (std::strtod(buf, nullptr) == value) break;
    }
    return buf;
}

}  // namespace dh
