// The host look's painting routines: the colour for a widget state, button and frame shapes,
// arrows, icon pixmaps, the style's own pictures, and item text with elision and tab stops.
#include <QApplication>
#include <QBitmap>
#include <QComboBox>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QTextOption>
#include <QWindow>

#include <algorithm>
#include <array>

#include "qtmanager/QSpectrumMetrics.h"
#include "qtmanager/QSpectrumPaintSupport.h"
#include "qtmanager/QSpectrumStyle.h"
#include "qtmanager/QStyleSelector.h"
#include "qtmanager/SharedResources.h"
#include "qtmanager/TQADMShared.h"

namespace TQADMQtManager {
namespace {

using namespace SpectrumShape;

// The progress bar's barber pole: 32 x 32, one bit per pixel, most significant bit first; a pixel
// is set when (column + row) mod 32 < 16 (diagonal stripes 16 pixels wide).
constexpr int kBarberPoleBytesPerRow = kBarberPoleSize / 8;
// The table is built at compile time. For example column 10 of any row sets bit 0x80 >> 2, which
// is 0x20, in that row's second byte.
constexpr std::array<unsigned char, kBarberPoleSize * kBarberPoleBytesPerRow> MakeBarberPoleBitmap() {
    std::array<unsigned char, kBarberPoleSize * kBarberPoleBytesPerRow> bits{};
    for (int row = 0; row < kBarberPoleSize; ++row) {
        for (int column = 0; column < kBarberPoleSize; ++column) {
            if ((column + row) % kBarberPoleSize < kBarberPoleStripe) {
                bits[row * kBarberPoleBytesPerRow + column / 8] |= static_cast<unsigned char>(0x80 >> (column % 8));
            }
        }
    }
    return bits;
}
constexpr auto kProgressBarBarberPoleBitmap = MakeBarberPoleBitmap();

// Outline only, no fill.
void Outline(QPainter* painter, const QColor& color, qreal width) {
    painter->setBrush(Qt::NoBrush);
    painter->setPen(SolidPen(color, width));
}

// Reads a widget property as a bool; a null widget or an absent property counts as false.
bool HasProperty(const QWidget* widget, const char* name) { return widget && widget->property(name).toBool(); }

// Gives the widget only when the painter draws straight onto it; painting into a pixmap, image or
// other device returns null.
QWidget* PaintedWidget(const QPainter* painter) {
    QPaintDevice* device = painter->device();
    if (!device || device->devType() != QInternal::Widget) return nullptr;
    return static_cast<QWidget*>(device);
}

}  // namespace

// The colour array is indexed by state: 0 normal, 1 hover, 2 disabled, 3 pressed, 4 on. The count
// says how many of these entries exist, and a state whose entry is missing falls back to a lower
// one.
QColor QSpectrumStyle::ResolveControlColor(const QColor* colors, unsigned count, State state, bool useFocus) {
    if (!(state & State_Enabled)) {
        // A set without a disabled entry fades its normal colour toward the window background
        // instead.
        if (count < 3) {
            return Blend(SpectrumMix::kDisabledSetEntryWeight, colors[0], 1.0 - SpectrumMix::kDisabledSetEntryWeight,
                         sWindowBgColor);
        }
        return colors[2];
    }
    // Focus wins over every enabled state except pressed, and it gives way to pressed only when
    // the set has a pressed colour.
    if (useFocus && (state & State_HasFocus) && (count < 4 || !(state & State_Sunken))) return sFocusColor;
    // Order matters: with five colours, a state that is both on and sunken gives colors[4]; with
    // four colours it gives colors[3].
    if (count > 4 && (state & State_On)) return colors[4];
    if (count > 3 && (state & State_Sunken)) return colors[3];
    if (count > 1 && (state & State_MouseOver)) return colors[1];
    return colors[0];
}

void QSpectrumStyle::DrawButtonFrame(const QRect& rect, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget, bool useFocus) const {
    const int penWidth = HasProperty(widget, kPropIsDefault) ? kDefaultButtonPenWidth : kButtonPenWidth;
    // The inset keeps the whole stroke inside the rectangle; for example a 2-pixel pen gives an
    // inset of 2.
    const qreal inset = penWidth / 2.0 + 1;
    const State state = option->state;
    painter->save();
    AntialiasingSwitch antialiasing(painter);
    if (HasProperty(widget, kPropIsModalButton)) {
        // A pill in the dialog's own button colours.
        const QPalette::ColorGroup group = (state & State_Enabled) ? QPalette::Active : QPalette::Disabled;
        QColor fill = option->palette.color(group, QPalette::Button);
        QColor outline = option->palette.color(group, QPalette::ButtonText);
        // Pressed takes precedence over focus and focus over hover; hover fills the pill with its
        // outline colour.
        if (state & State_Sunken) {
            fill = outline = sIndicatorCtlColors[0];
        } else if (state & State_HasFocus) {
            fill = outline = sFocusColor;
        } else if (state & State_MouseOver) {
            fill = outline;
        }
        // The vertical radius is half the inset height but never above the cap, and the horizontal
        // radius is a multiple of it.
        const qreal radius = std::min(rect.height() / 2.0 - inset, kPillMaxRadius);
        painter->setPen(SolidPen(outline, penWidth));
        painter->setBrush(fill);
        painter->drawRoundedRect(Inset(rect, inset), kPillRadiusRatio * radius, radius);
    } else {
        // The outline always reacts to focus, while the body does so only when the caller asks.
        painter->setPen(SolidPen(ResolveControlColor(sButtonFrameCtlColors, 4, state, true), penWidth));
        painter->setBrush(ResolveControlColor(sButtonBodyCtlColors, 5, state, useFocus));
        painter->drawRoundedRect(Inset(rect, inset), kCornerRadius, kCornerRadius);
    }
    painter->restore();
}

void QSpectrumStyle::DrawMultiButtonFrame(const QRect& rect, const QStyleOption* option, QPainter* painter,
                                          const QWidget*, int joinedEdges) const {
    const State state = option->state;
    // joinedEdges is a bit mask of edges shared with a neighbour: 1 left, 2 right, 4 top, 8
    // bottom. Zero means the button stands alone.
    const bool standAlone = joinedEdges == 0;
    QColor outline;
    if (state & State_Enabled) {
        if ((state & State_HasFocus) && standAlone) {
            outline = sFocusColor;
        } else {
            outline = sButtonFrameCtlColors[(state & State_MouseOver) ? 1 : 0];
        }
    } else {
        // A stand-alone disabled button gets a faded outline; joined buttons keep the full
        // disabled colour so shared edges match.
        outline = standAlone ? Blend(SpectrumMix::kHalf, sButtonFrameCtlColors[2], SpectrumMix::kHalf, sWindowBgColor)
                             : sButtonFrameCtlColors[2];
    }

    const bool left = joinedEdges & 1, right = joinedEdges & 2, top = joinedEdges & 4, bottom = joinedEdges & 8;
    // A corner is rounded only when neither of its edges is joined; for example a mask of 2 leaves
    // only the two left corners round.
    const bool roundTopLeft = !left && !top, roundTopRight = !right && !top;
    const bool roundBottomRight = !right && !bottom, roundBottomLeft = !left && !bottom;
    // Half-pixel offsets put the 1-pixel pen on pixel centres so straight edges stay sharp.
    const qreal l = rect.left() + 0.5, t = rect.top() + 0.5, r = rect.right() + 0.5, b = rect.bottom() + 0.5;
    const qreal d = 2 * kCornerRadius;

    QPainterPath path;
    // The path runs clockwise from the top-left corner; each arc starts on the edge it leaves and
    // turns 90 degrees clockwise.
    path.moveTo(roundTopLeft ? l + kCornerRadius : l, t);
    if (roundTopRight) {
        path.lineTo(r - kCornerRadius, t);
        path.arcTo(QRectF(r - d, t, d, d), 90, -90);
    } else {
        path.lineTo(r, t);
    }
    if (roundBottomRight) {
        path.lineTo(r, b - kCornerRadius);
        path.arcTo(QRectF(r - d, b - d, d, d), 0, -90);
    } else {
        path.lineTo(r, b);
    }
    if (roundBottomLeft) {
        path.lineTo(l + kCornerRadius, b);
        path.arcTo(QRectF(l, b - d, d, d), 270, -90);
    } else {
        path.lineTo(l, b);
    }
    if (roundTopLeft) {
        path.lineTo(l, t + kCornerRadius);
        path.arcTo(QRectF(l, t, d, d), 180, -90);
    }
    path.closeSubpath();

    painter->save();
    AntialiasingSwitch antialiasing(painter);
    // The inner save lets the clip for the joined top edge end before the focus line is drawn.
    painter->save();
    // A joined top edge does not show: the rect without its top row, within the caller's clip.
    if (top) painter->setClipRect(rect.adjusted(0, 1, 0, 0), Qt::IntersectClip);
    painter->setPen(SolidPen(outline, 1));
    painter->setBrush(ResolveControlColor(sMultiButtonBodyCtlColors, 5, state, false));
    painter->drawPath(path);
    painter->restore();
    // A joined button does not use the focus colour for its outline, so focus is shown as a line
    // along the bottom edge, kept clear of rounded corners.
    if (!standAlone && (state & State_HasFocus)) {
        painter->setPen(SolidPen(sFocusColor, 1));
        painter->drawLine(QPointF(rect.left() + (roundBottomLeft ? 2.5 : 1.5), b),
                          QPointF(rect.right() - (roundBottomRight ? 1.5 : 0.5), b));
    }
    painter->restore();
}

void QSpectrumStyle::DrawMiniButtonFrame(const QRect& rect, const QStyleOption* option, QPainter* painter,
                                         const QWidget*, bool blend) const {
    QColor fill = ResolveControlColor(sMiniButtonBodyCtlColors, 5, option->state, false);
    if (blend) fill = Blend(SpectrumMix::kHalf, fill, SpectrumMix::kHalf, sWindowBgColor);
    painter->save();
    // The fill is laid over the whole rectangle before antialiasing is switched on, and the
    // outline is drawn inset over it.
    painter->fillRect(rect, fill);
    AntialiasingSwitch antialiasing(painter);
    Outline(painter, ResolveControlColor(sControlFrameCtlColors, 3, option->state, false), 1);
    painter->drawRect(Inset(rect, kFlatFrameInset));
    painter->restore();
}

void QSpectrumStyle::DrawControlFrame(const QRect& rect, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget, bool clearFirst) const {
    painter->save();
    // A wide stroke in the window colour first covers whatever was painted around the frame
    // before.
    if (clearFirst) {
        Outline(painter, sWindowBgColor, kClearPenWidth);
        painter->drawRect(Inset(rect, kClearInset));
    }
    AntialiasingSwitch antialiasing(painter);
    // Frames marked as separators use the plain frame colours with no focus colour; other control
    // frames show focus.
    const QColor color = HasProperty(widget, kPropHasFrameAsSeparator)
                             ? ResolveControlColor(sFrameCtlColors, 3, option->state, false)
                             : ResolveControlColor(sControlFrameCtlColors, 3, option->state, true);
    Outline(painter, color, 1);
    painter->drawRoundedRect(Inset(rect, kFrameInset), kCornerRadius, kCornerRadius);
    painter->restore();
}

void QSpectrumStyle::DrawFrame(const QRect& rect, const QStyleOption* option, QPainter* painter, const QWidget*,
                               bool clearFirst) const {
    painter->save();
    if (clearFirst) {
        Outline(painter, sWindowBgColor, kClearPenWidth);
        painter->drawRect(Inset(rect, kClearInset));
    }
    AntialiasingSwitch antialiasing(painter);
    Outline(painter, ResolveControlColor(sFrameCtlColors, 3, option->state, false), 1);
    painter->drawRoundedRect(Inset(rect, kFrameInset), kCornerRadius, kCornerRadius);
    painter->restore();
}

void QSpectrumStyle::DrawFlatFrame(const QRect& rect, const QStyleOption* option, QPainter* painter,
                                   const QWidget*) const {
    painter->save();
    // This frame is the only one here that passes false to the antialiasing switch.
    AntialiasingSwitch antialiasing(painter, false);
    Outline(painter, ResolveControlColor(sControlFrameCtlColors, 3, option->state, false), 1);
    painter->drawRect(Inset(rect, kFlatFrameInset));
    painter->restore();
}

void QSpectrumStyle::DrawArrow(const QRectF& rect, Qt::ArrowType arrow, const QStyleOption* option, QPainter* painter,
                               bool scrollBarArrow) const {
    const bool vertical = arrow == Qt::UpArrow || arrow == Qt::DownArrow;
    // Only the four plain arrow types are drawn; any other type draws nothing.
    if (!vertical && arrow != Qt::LeftArrow && arrow != Qt::RightArrow) return;
    const qreal breadth = vertical ? rect.width() : rect.height();
    // Small arrows are filled triangles; larger ones are stroked outlines, whose box is moved by
    // half a pixel and shrunk so the pen stays on pixel centres.
    const bool filled = breadth <= kArrowFilledMaxBreadth;

    QRectF box = rect;
    if (!filled) box = QRectF(rect.x() + 0.5, rect.y() + 0.5, rect.width() - 1, rect.height() - 1);
    // The largest triangle of base 2.4 times its depth centred in the box.
    const qreal neededHeight = vertical ? box.width() / kArrowBaseToDepth : box.width() * kArrowBaseToDepth;
    // For example a vertical arrow in a 12 by 12 box needs a height of 12 / 2.4 = 5, so 3.5 pixels
    // come off the top and the bottom.
    if (box.height() > neededHeight) {
        box.adjust(0, (box.height() - neededHeight) / 2, 0, -(box.height() - neededHeight) / 2);
    } else {
        const qreal neededWidth = vertical ? box.height() * kArrowBaseToDepth : box.height() / kArrowBaseToDepth;
        box.adjust((box.width() - neededWidth) / 2, 0, -(box.width() - neededWidth) / 2, 0);
    }

    QPolygonF points;
    switch (arrow) {
        case Qt::UpArrow:
            // Each triangle is its box's two corners on the base side plus the tip at the middle
            // of the opposite side.
            points << box.bottomLeft() << QPointF(box.center().x(), box.top()) << box.bottomRight();
            break;
        case Qt::DownArrow:
            points << box.topRight() << QPointF(box.center().x(), box.bottom()) << box.topLeft();
            break;
        case Qt::LeftArrow:
            points << box.bottomRight() << QPointF(box.left(), box.center().y()) << box.topRight();
            break;
        default:
            points << box.topLeft() << QPointF(box.right(), box.center().y()) << box.bottomLeft();
            break;
    }

    const QColor* colors = scrollBarArrow ? sScrollBarArrowCltColors : sArrowIndicatorCtlColors;
    const QColor color = ResolveControlColor(colors, 3, option->state, false);
    painter->save();
    AntialiasingSwitch antialiasing(painter);
    if (filled) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
        painter->drawPolygon(points);
    } else {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // On screens with a device pixel ratio above 1 one pen width serves all arrows; otherwise
        // scroll bar arrows use their own width.
        const qreal width = ratio > 1 ? kArrowPenHiDpi : (scrollBarArrow ? kScrollBarArrowPen : kArrowPen);
        Outline(painter, color, width);
        painter->drawPolyline(points);
    }
    painter->restore();
}

QPixmap QSpectrumStyle::GetIconPixmap(const QIcon& icon, const QSize& wanted, QSize* logicalSize,
                                      const QWidget* widget, bool enabled, bool on) {
    const QIcon::Mode mode = enabled ? QIcon::Normal : QIcon::Disabled;
    const QIcon::State state = on ? QIcon::On : QIcon::Off;
    // The normal, off sizes come first, so the loop also considers sizes that exist only for the
    // default mode and state.
    const QList<QSize> candidates = icon.availableSizes(QIcon::Normal, QIcon::Off) + icon.availableSizes(mode, state);
    QSize best(-1, -1);
    // Keeps the largest size that fits inside the wanted size in both dimensions; for a wanted 16
    // by 16 among 8, 16 and 32 square sizes it picks 16 by 16.
    for (const QSize& size : candidates) {
        if (size.width() <= wanted.width() && size.width() >= best.width() && size.height() <= wanted.height() &&
            size.height() >= best.height()) {
            best = size;
        }
    }
    // When no listed size fits, the wanted size is requested and the icon scales to it.
    if (best == QSize(-1, -1)) best = wanted;
    QWindow* window = nullptr;
    // The window handle lets the icon choose a pixmap for that window's device pixel ratio.
    if (widget && widget->window()) window = widget->window()->windowHandle();
    const QPixmap pixmap = icon.pixmap(window, best, mode, state);
    if (logicalSize) {
        // A null pixmap (a null icon) has no resolution to divide by.
        const qreal ratio = pixmap.devicePixelRatioF();
        *logicalSize = pixmap.isNull() || !(ratio > 0)
                           ? QSize(0, 0)
                           : QSize(qRound(pixmap.width() / ratio), qRound(pixmap.height() / ratio));
    }
    return pixmap;
}

void QSpectrumStyle::UpdatePixmaps() {
    // Without an application object no pixmaps are loaded.
    if (!qApp) return;
    sCheckMarkPixmap = SharedResources::GetBuiltinIcon(kCheckMarkIconId, nullptr);
    sSizeGripPixmap = SharedResources::GetBuiltinIcon(kSizeGripIconId, nullptr);
    // The texture is set only once; later calls leave the brush as it is.
    if (sProgressBarBarberPoleCtlColor.style() != Qt::TexturePattern) {
        const QColor color = sProgressBarBarberPoleCtlColor.color();
        sProgressBarBarberPoleCtlColor.setTexture(QBitmap::fromData(
            QSize(kBarberPoleSize, kBarberPoleSize), kProgressBarBarberPoleBitmap.data(), QImage::Format_Mono));
        // The colour is saved before the texture is set and applied again after, so the stripes
        // are drawn in the brush's own colour.
        sProgressBarBarberPoleCtlColor.setColor(color);
    }
}

void QSpectrumStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                  bool enabled, const QString& text, QPalette::ColorRole textRole) const {
    QVector<int> stops;
    // Stops are read only when the painter draws straight onto a widget; otherwise the text is
    // drawn without tab stops.
    const bool tabulated = ReadTabStops(PaintedWidget(painter), &stops);

    QString shown = text;
    const bool wraps = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    // Button labels are never shortened, except a combo box's.
    const bool comboBox = qobject_cast<const QComboBox*>(PaintedWidget(painter)) != nullptr;
    if (!wraps && (textRole != QPalette::ButtonText || comboBox) && !text.isEmpty()) {
        const QFontMetrics metrics = painter->fontMetrics();
        if (!text.contains(QLatin1Char('\t'))) {
            // Text without tabs is elided only when it overflows, fits on a single line, and still
            // overflows once the last character's right bearing is subtracted.
            const QRect bounds = metrics.boundingRect(rect, flags, text);
            if (bounds.width() > rect.width() && metrics.height() >= bounds.height() &&
                bounds.width() - metrics.rightBearing(text.back()) > rect.width()) {
                shown = metrics.elidedText(text, Qt::ElideRight, rect.width());
            }
        } else {
            QVector<int> relative;
            for (int stop : stops) relative.append(stop - rect.left());
            // The zero ends the tab array the font metrics read.
            relative.append(0);
            auto width = [&](const QString& candidate) {
                return metrics.boundingRect(rect, flags | Qt::TextExpandTabs, candidate, kTabWidth, relative.data())
                    .width();
            };
            // Once too wide, the text ends in an ellipsis that replaces one character more each
            // round, until it fits or nothing is left.
            if (width(shown) > rect.width()) {
                while (!shown.isEmpty()) {
                    // For example "abcdef" becomes "abcde…", then "abcd…", and so on; if nothing
                    // fits the string ends empty and nothing is drawn.
                    shown[shown.size() - 1] = QChar(0x2026);
                    if (width(shown) <= rect.width()) break;
                    shown.chop(1);
                }
            }
        }
    }

    if (tabulated) {
        // The tab stops are drawn only through the tabular path; other text goes to the common
        // style with the possibly shortened string.
        DrawTabularItemText(painter, rect, flags, palette, enabled, shown, textRole, stops);
    } else {
        QCommonStyle::drawItemText(painter, rect, flags, palette, enabled, shown, textRole);
    }
}

void QSpectrumStyle::DrawTabularItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                         bool, const QString& text, QPalette::ColorRole textRole,
                                         const QVector<int>& tabs) const {
    // The enabled flag is not used here; the colour comes from the palette's current colour group.
    if (text.isEmpty()) return;
    const QPen saved = painter->pen();
    // With no colour role the painter's current pen is used as it is.
    if (textRole != QPalette::NoRole) {
        QPen pen(palette.brush(palette.currentColorGroup(), textRole), saved.widthF());
        pen.setJoinStyle(Qt::BevelJoin);
        painter->setPen(pen);
    }
    QTextOption textOption(static_cast<Qt::Alignment>(flags & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)));
    textOption.setWrapMode(QTextOption::NoWrap);
    QList<QTextOption::Tab> stops;
    // Stops arrive in the painter's coordinates and become offsets from the rectangle's left edge.
    for (int tab : tabs) stops.append(QTextOption::Tab(tab - rect.left(), QTextOption::LeftTab));
    textOption.setTabs(stops);
    painter->drawText(QRectF(rect), text, textOption);
    // The painter's pen is put back so later painting is unaffected.
    painter->setPen(saved);
}

}  // namespace TQADMQtManager
