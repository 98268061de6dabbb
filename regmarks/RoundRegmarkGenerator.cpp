/*
 * Draws a round mark as a closed path of four smooth Bezier segments inside the mark group, paints
 * it with overprint and names it. Once the path exists, each failing step goes through
 * DisposeOnError, which removes the path and returns the error.
 */
#include "AIArt.h"
#include "AIPathStyle.h"
#include "regmarks/RegmarkErrors.h"
#include "regmarks/RegmarkGenerator.h"
#include "regmarks/RegmarkLayer.h"
#include "wrapper/HXW_Suites.h"

ASErr RoundRegmarkGenerator::Generate(const RegmarkStyle& style, const AIRealPoint& centre) {
    AIArtHandle parent = Parent();
    // No group or missing path suites yield kErrRegmarkLayer before any art is made.
    if (!parent || !sAIPath || !sAIPathStyle) return kErrRegmarkLayer;
    AIArtHandle path = nullptr;
    if (ASErr error = sAIArt->NewArt(kPathArt, kPlaceInsideOnTop, parent, &path)) return error;

    const double x = centre.h, y = centre.v;
    const double r = style.size / 2;
    // Example: size 10 gives r = 5 and handles of about 2.76.
    const double k = kRegmarkHandleFactor * r;
    // Counter-clockwise from the right, smooth.
    const AIPathSegment segments[4] = {
        {{x + r, y}, {x + r, y - k}, {x + r, y + k}, false},
        {{x, y + r}, {x + k, y + r}, {x - k, y + r}, false},
        {{x - r, y}, {x - r, y + k}, {x - r, y - k}, false},
        {{x, y - r}, {x - k, y - r}, {x + k, y - r}, false},
    };
    for (int16_t i = 0; i < 4; ++i) {
        // Segments are set one index at a time; a failure after the first removes the partial
        // path.
        if (ASErr error = sAIPath->SetPathSegments(path, i, 1, &segments[i])) return DisposeOnError(path, error);
    }
    // An open circle would lack its last quarter.
    if (ASErr error = sAIPath->SetPathClosed(path, true)) return DisposeOnError(path, error);

    AIPathStyle paint{};
    paint.fillPaint = style.fillColor.kind != kNoneColor;
    if (paint.fillPaint) {
        paint.fill.color = style.fillColor;
        paint.fill.overprint = true;
    }
    // A zero-weight round mark, or one with no stroke colour, gets no stroke at all.
    paint.strokePaint = style.strokeColor.kind != kNoneColor && style.strokeWeight > kMinVisibleStrokeWeight;
    if (paint.strokePaint) {
        paint.stroke.color = style.strokeColor;
        paint.stroke.overprint = true;
        paint.stroke.width = style.strokeWeight;
    }
    if (ASErr error = sAIPathStyle->SetPathStyle(path, &paint)) return DisposeOnError(path, error);
    // The naming error also goes through DisposeOnError; with 0 the path stays and 0 is returned.
    return DisposeOnError(path, NameRegmark(path));
}
