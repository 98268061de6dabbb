// The register-mark benchmark's sheet, shared with the test that checks placement on it: a 3 m by
// 1.5 m page with the objects as small rectangles in rows, a gap around each, inside a 150 pt margin.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "AITypes.h"

namespace testsupport {

constexpr double kRegmarkSheetWidth = 3000 * 72 / 25.4;
constexpr double kRegmarkSheetHeight = 1500 * 72 / 25.4;

// The objects' rectangles (left, top, right, bottom), row by row from the bottom left.
inline std::vector<AIRealRect> RegmarkSheetObjects(long objects) {
    std::vector<AIRealRect> rects;
    const double margin = 150;
    const double areaW = kRegmarkSheetWidth - 2 * margin, areaH = kRegmarkSheetHeight - 2 * margin;
    const long columns = std::max(1L, static_cast<long>(std::ceil(std::sqrt(objects * areaW / areaH))));
    const long rows = (objects + columns - 1) / columns;
    const double pitchX = areaW / columns, pitchY = areaH / rows;
    for (long n = 0; n < objects; ++n) {
        const double l = margin + (n % columns) * pitchX, b = margin + (n / columns) * pitchY;
        rects.push_back(AIRealRect{l, b + pitchY * 0.6, l + pitchX * 0.6, b});
    }
    return rects;
}

}  // namespace testsupport
