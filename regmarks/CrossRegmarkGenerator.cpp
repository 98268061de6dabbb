/*
 * Draws a cross register mark at a centre point under the mark parent. When the style has a fill
 * colour, it makes a group holding a filled backing square with the plus on top. Otherwise it
 * makes a compound path holding only the plus. Both parts are closed paths of corner segments with
 * overprinted fills, and the plus takes the stroke colour as its fill. Once the top art exists,
 * every failure, including a naming failure, goes through DisposeOnError with that art.
 */
#include "AIArt.h"
#include "AIPathStyle.h"
#include "regmarks/RegmarkErrors.h"
#include "regmarks/RegmarkGenerator.h"
#include "regmarks/RegmarkLayer.h"
#include "wrapper/HXW_Suites.h"

namespace {

// The square behind the plus, side size + 2 x weight, in the fill colour.
ASErr AddBackingSquare(AIArtHandle top, const RegmarkStyle& style, double x, double y) {
    AIArtHandle square = nullptr;
    if (ASErr error = sAIArt->NewArt(kPathArt, kPlaceInsideOnTop, top, &square)) return error;
    // This is half the square's side. For size 10 and weight 2, s = 7, so the square spans 14
    // while the arms reach only 5, leaving one stroke weight of fill beyond each arm tip.
    const double s = (2 * style.strokeWeight + style.size) / 2;
    const AIPathSegment corners[4] = {
        RegmarkCornerSegment(x - s, y - s),
        RegmarkCornerSegment(x + s, y - s),
        RegmarkCornerSegment(x + s, y + s),
        RegmarkCornerSegment(x - s, y + s),
    };
    if (ASErr error = sAIPath->SetPathSegments(square, 0, 4, corners)) return error;
    if (ASErr error = sAIPath->SetPathClosed(square, true)) return error;
    AIPathStyle paint{};
    paint.fillPaint = true;
    paint.fill.color = style.fillColor;
    paint.fill.overprint = true;
    return sAIPathStyle->SetPathStyle(square, &paint);
}

// The outline of the plus: arms of half length a, bars of half thickness t.
ASErr AddPlus(AIArtHandle top, const RegmarkStyle& style, double x, double y) {
    AIArtHandle plus = nullptr;
    if (ASErr error = sAIArt->NewArt(kPathArt, kPlaceInsideOnTop, top, &plus)) return error;
    const double a = style.size / 2;
    const double t = style.strokeWeight / 2;
    // The path walks the twelve corners of the plus in turn. For size 10 and weight 2, the arms
    // reach ±5 and the bars are ±1 thick.
    const AIPathSegment outline[12] = {
        RegmarkCornerSegment(x - a, y - t), RegmarkCornerSegment(x - t, y - t), RegmarkCornerSegment(x - t, y - a),
        RegmarkCornerSegment(x + t, y - a), RegmarkCornerSegment(x + t, y - t), RegmarkCornerSegment(x + a, y - t),
        RegmarkCornerSegment(x + a, y + t), RegmarkCornerSegment(x + t, y + t), RegmarkCornerSegment(x + t, y + a),
        RegmarkCornerSegment(x - t, y + a), RegmarkCornerSegment(x - t, y + t), RegmarkCornerSegment(x - a, y + t),
    };
    // A plus without its outline would be an empty mark reported as placed.
    if (ASErr error = sAIPath->SetPathSegments(plus, 0, 12, outline)) return error;
    if (ASErr error = sAIPath->SetPathClosed(plus, true)) return error;
    // Filled with the stroke colour, never stroked.
    AIPathStyle paint{};
    // The fill is painted only with a real stroke colour and a weight above
    // kMinVisibleStrokeWeight; otherwise the plus stays an unpainted outline.
    paint.fillPaint = style.strokeColor.kind != kNoneColor && style.strokeWeight > kMinVisibleStrokeWeight;
    if (paint.fillPaint) {
        paint.fill.color = style.strokeColor;
        paint.fill.overprint = true;
    }
    return sAIPathStyle->SetPathStyle(plus, &paint);
}

}  // namespace

ASErr CrossRegmarkGenerator::Generate(const RegmarkStyle& style, const AIRealPoint& centre) {
    AIArtHandle parent = Parent();
    // A missing parent or path suite is reported as a layer error before any art is made.
    if (!parent || !sAIPath || !sAIPathStyle) return kErrRegmarkLayer;
    const bool filled = style.fillColor.kind != kNoneColor;
    AIArtHandle top = nullptr;
    // The square and the plus take different paints, so a filled mark needs a group; a plain plus
    // is a single compound path.
    if (ASErr error = sAIArt->NewArt(filled ? kGroupArt : kCompoundPathArt, kPlaceInsideOnTop, parent, &top)) {
        return error;
    }
    // Whatever part fails, the whole mark goes again.
    if (filled) {
        if (ASErr error = AddBackingSquare(top, style, centre.h, centre.v)) return DisposeOnError(top, error);
    }
    if (ASErr error = AddPlus(top, style, centre.h, centre.v)) return DisposeOnError(top, error);
    return DisposeOnError(top, NameRegmark(top));
}
