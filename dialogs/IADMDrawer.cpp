/*
 * Wraps a widget, and optionally a caller's QPainter, as a drawing context that keeps a pen
 * colour, bounds and an item state. When no painter is passed, GetPainter creates an antialiased
 * one on the widget at the first drawing call, and the destructor deletes it. The colour setters
 * update a pen colour that is allocated on first use and apply it as a solid, one-unit,
 * square-capped pen; the line, rectangle, fill and text calls then draw through GetPainter. A copy
 * shares a borrowed painter but never an owned one, so each copy creates and deletes only its own.
 */
#include "dialogs/IADMDrawer.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QWidget>

#include "dialogs/ADMFonts.h"

namespace qTQADM {

IADMDrawer::IADMDrawer(QWidget* widget, DefaultPainter* defaultPainter)
    : fOwnsPainter(true), fWidget(widget), fPainter(nullptr), fDefaultPainter(defaultPainter) {
    Init();
}

// fOwnsPainter is true when painter is null, so a painter that GetPainter creates later is
// deleted; a painter that is passed in is only borrowed.
IADMDrawer::IADMDrawer(QWidget* widget, QPainter* painter, const QRect& bounds, DefaultPainter* defaultPainter)
    : fOwnsPainter(painter == nullptr),
      fWidget(widget),
      fPainter(painter),
      fDefaultPainter(defaultPainter),
      fBounds(QRectToADMRect(bounds)) {
    Init();
}

IADMDrawer::IADMDrawer(QWidget* widget, const QRect& bounds, DefaultPainter* defaultPainter)
    : fOwnsPainter(true),
      fWidget(widget),
      fPainter(nullptr),
      fDefaultPainter(defaultPainter),
      fBounds(QRectToADMRect(bounds)) {
    Init();
}

// An owned painter is not shared: the copy starts with none and creates its own on demand.
// fPenColor keeps its null default, so the copy's colour starts again at red when first used.
IADMDrawer::IADMDrawer(const IADMDrawer& other)
    : fOwnsPainter(other.fOwnsPainter),
      fWidget(other.fWidget),
      fPainter(other.fOwnsPainter ? nullptr : other.fPainter),
      fDefaultPainter(other.fDefaultPainter),
      fBounds(other.fBounds),
      fState(other.fState) {}

IADMDrawer::~IADMDrawer() {
    // Only an owned painter is deleted. fPenColor is null unless PenColor allocated it.
    if (fOwnsPainter) delete fPainter;
    delete fPenColor;
}

void IADMDrawer::Init() {
    if (!fWidget) return;
    fWidget->ensurePolished();
    // The state starts as kDisabled when the widget carries WA_Disabled, otherwise as kNormal.
    fState = fWidget->testAttribute(Qt::WA_Disabled) ? kDisabled : kNormal;
}

QPainter* IADMDrawer::GetPainter() {
    // Without a widget this stays null, and every drawing call then does nothing.
    if (!fPainter && fWidget) {
        fPainter = new QPainter(fWidget);
        fPainter->setRenderHint(QPainter::Antialiasing, true);
        fOwnsPainter = true;
    }
    return fPainter;
}

QColor& IADMDrawer::PenColor() {
    // The colour is red until a SetADMColor or SetRGBColor call replaces it.
    if (!fPenColor) fPenColor = new QColor(255, 0, 0);
    return *fPenColor;
}

void IADMDrawer::ApplyPen() {
    if (QPainter* p = GetPainter()) p->setPen(QPen(QBrush(PenColor()), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

void IADMDrawer::GetBoundsRect(ADMRect& rect) {
    // A left edge of -9999 is the default that marks the bounds as unset. The first call fills
    // them from 0,0 with the widget's width and height, for example 200 by 30, or zeros when there
    // is no widget.
    if (fBounds.left == -9999) fBounds = {0, 0, fWidget ? fWidget->width() : 0, fWidget ? fWidget->height() : 0};
    rect = fBounds;
}

void IADMDrawer::SetADMColor(int code) {
    ResolveADMColor(code, PenColor(), fWidget);
    ApplyPen();
}

void IADMDrawer::SetRGBColor(uint16_t red, uint16_t green, uint16_t blue) {
    // Each 16-bit channel keeps its high byte: 0xFFFF gives 255 and 0x8000 gives 128.
    PenColor() = QColor(red >> 8, green >> 8, blue >> 8);
    ApplyPen();
}

namespace {

bool IsWhole(qreal v) { return v == std::floor(v); }

// The stroke of a level or upright line through pixel centres covers whole pixels, and paints exactly
// what filling them paints, when the pen is the drawer's own (solid, one unit wide, square caps) and
// the painter rasterises with antialiasing, moved and scaled by whole numbers only.
bool StrokeCoversWholePixels(const QPainter& p) {
    const QPen pen = p.pen();
    const QTransform& t = p.transform();
    return p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster &&
           p.testRenderHint(QPainter::Antialiasing) && pen.style() == Qt::SolidLine && pen.widthF() == 1.0 &&
           !pen.isCosmetic() && pen.capStyle() == Qt::SquareCap && pen.brush().style() == Qt::SolidPattern &&
           t.type() <= QTransform::TxScale && t.m11() >= 1 && t.m22() >= 1 && IsWhole(t.m11()) && IsWhole(t.m22()) &&
           IsWhole(t.dx()) && IsWhole(t.dy());
}

}  // namespace

void IADMDrawer::DrawLine(const ADMPoint& a, const ADMPoint& b) {
    QPainter* p = GetPainter();
    if (!p) return;
    // Separators and frames are level or upright lines: filling their pixels is much cheaper than
    // stroking them with antialiasing and gives the same pixels.
    if ((a.x == b.x) != (a.y == b.y) && StrokeCoversWholePixels(*p)) {
        p->fillRect(QRect(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)), QPoint(std::max(a.x, b.x), std::max(a.y, b.y))),
                    p->pen().brush());
        return;
    }
    // The half-pixel offset puts the stroke on pixel centres.
    p->drawLine(QPointF(a.x + 0.5, a.y + 0.5), QPointF(b.x + 0.5, b.y + 0.5));
}

void IADMDrawer::DrawRect(const ADMRect& r) {
    QPainter* p = GetPainter();
    if (!p) return;
    p->setBrush(Qt::NoBrush);
    // Placing the outline on pixel centres and shrinking it by one keeps the one-unit stroke
    // inside r.
    p->drawRect(QRectF(r.left + 0.5, r.top + 0.5, r.Width() - 1, r.Height() - 1));
}

void IADMDrawer::FillRect(const ADMRect& r) {
    // Fills with the pen colour, not with the painter's brush.
    if (QPainter* p = GetPainter()) p->fillRect(QRect(r.left, r.top, r.Width(), r.Height()), PenColor());
}

void IADMDrawer::DrawText(const char* text, const ADMRect& r) {
    QPainter* p = GetPainter();
    if (!p || !text) return;
    // Text wider than the rectangle is cut and ends with an ellipsis.
    const QString elided = p->fontMetrics().elidedText(QString::fromUtf8(text), Qt::ElideRight, r.Width());
    p->drawText(ADMRectToQRect(r), Qt::AlignLeft | Qt::AlignVCenter, elided);
}

void IADMDrawer::DrawDefault() {
    // Passes fPainter as it is, without calling GetPainter, so it is null if nothing has been
    // drawn yet.
    if (fDefaultPainter) fDefaultPainter->Paint(fPainter);
}

void IADMDrawer::SetState(int bits) {
    if (bits & QStyle::State_Enabled) {
        // Selected only when both enabled and selected; any state without the enabled bit becomes
        // kDisabled (3).
        fState = (bits & QStyle::State_Selected) ? kSelected : kNormal;
    } else {
        fState = kDisabled;
    }
}

}  // namespace qTQADM
