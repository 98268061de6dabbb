// The host look's primitive elements: frames and panels, line edits, arrows and spin indicators,
// check boxes and radio buttons, tool-button panels, separators and tool tips.
#include <QLineEdit>
#include <QPainter>
#include <QPolygonF>
#include <QStyleOption>

#include "qtmanager/QSpectrumMetrics.h"
#include "qtmanager/QSpectrumPaintSupport.h"
#include "qtmanager/QSpectrumStyle.h"
#include "qtmanager/TQADMShared.h"

namespace TQADMQtManager {
namespace {

using namespace SpectrumElement;

// The frame option the host look's frames need: a frame of the current version.
const QStyleOptionFrame* FrameOption(const QStyleOption* option) {
    return qstyleoption_cast<const QStyleOptionFrame*>(option);
}

// Returns false for a null widget or any widget that is not a QLineEdit, so options drawn without
// a widget keep the editable field's focus and hover look.
bool IsReadOnlyLineEdit(const QWidget* widget) {
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    return edit && edit->isReadOnly();
}

// A null widget, or a property that is unset or not numeric, yields 0, which DrawToolButtonPanel
// treats as the default panel.
int IntProperty(const QWidget* widget, const char* name) { return widget ? widget->property(name).toInt() : 0; }

// The colour group of an editable field's base: disabled, active while focused, else inactive.
QPalette::ColorGroup FieldGroup(QStyle::State state) {
    // Disabled wins over focus: a disabled field whose state still carries State_HasFocus takes
    // the Disabled group.
    if (!(state & QStyle::State_Enabled)) return QPalette::Disabled;
    return (state & QStyle::State_HasFocus) ? QPalette::Active : QPalette::Inactive;
}

}  // namespace

// Maps each QFrame shape to one frame painter; a null or non-frame option draws nothing, and a Box
// is drawn without passing the widget on.
void QSpectrumStyle::DrawFramePrimitive(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    const QStyleOptionFrame* frame = FrameOption(option);
    if (!frame) return;
    switch (frame->frameShape) {
        case QFrame::NoFrame: return;
        case QFrame::Box: DrawFrame(frame->rect, frame, painter, nullptr, true); return;
        case QFrame::Panel: DrawFlatFrame(frame->rect, frame, painter, widget); return;
        case QFrame::WinPanel: DrawControlFrame(frame->rect, frame, painter, widget, true); return;
        case QFrame::StyledPanel: DrawControlFrame(frame->rect, frame, painter, widget, false); return;
        case QFrame::HLine:
        case QFrame::VLine: DrawLineFrame(frame, painter); return;
        default:
            // Any shape value outside the listed ones is chosen by shadow: raised or sunken states
            // get the control frame, plain ones the flat frame.
            if (frame->state & (State_Raised | State_Sunken)) {
                DrawControlFrame(frame->rect, frame, painter, widget, true);
            } else {
                DrawFlatFrame(frame->rect, frame, painter, widget);
            }
            return;
    }
}

// A separating line: a bar 1.5 pixels thick through the middle, one pixel short of each end.
void QSpectrumStyle::DrawLineFrame(const QStyleOptionFrame* frame, QPainter* painter) const {
    // Worked example: for an HLine rect at (0,0) sized 100x10, the bar runs from x 1 to 99 (width
    // 98), centred on y 5; r.height() / 2 is integer division, so odd heights put the centre on
    // the upper of the two middle rows.
    const QRect& r = frame->rect;
    const qreal half = kLineThickness / 2;
    const QRectF bar = frame->frameShape == QFrame::HLine
                           ? QRectF(r.left() + 1, r.top() + r.height() / 2 - half, r.width() - 2, kLineThickness)
                           : QRectF(r.left() + r.width() / 2 - half, r.top() + 1, kLineThickness, r.height() - 2);
    AntialiasingSwitch antialiasing(painter);
    painter->fillRect(bar, ResolveControlColor(sFrameCtlColors, 3, frame->state, false));
}

void QSpectrumStyle::DrawGroupBoxFramePrimitive(const QStyleOption* option, QPainter* painter) const {
    // The same painter as a Box frame, with false as the last flag instead of true.
    DrawFrame(option->rect, option, painter, nullptr, false);
}

void QSpectrumStyle::DrawLineEditFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    const QStyleOptionFrame* source = FrameOption(option);
    // A zero or negative line width means the field has no frame, so nothing at all is drawn.
    if (!source || source->lineWidth <= 0) return;
    // Copied so the state bits can be cleared without changing the caller's option.
    QStyleOptionFrame frame(*source);
    // A read-only field takes no input, so it never looks focused or hot.
    if (IsReadOnlyLineEdit(widget)) frame.state &= ~(State_HasFocus | State_MouseOver);
    DrawControlFrame(frame.rect, &frame, painter, widget, false);
}

void QSpectrumStyle::DrawLineEditPanel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    const QStyleOptionFrame* source = FrameOption(option);
    if (!source) return;
    QStyleOptionFrame frame(*source);
    if (IsReadOnlyLineEdit(widget)) frame.state &= ~(State_HasFocus | State_MouseOver);
    // A framed field's fill stays kLineEditPanelInset inside each edge so the frame drawn
    // afterwards covers the border; a frameless field is filled edge to edge.
    const int inset = frame.lineWidth > 0 ? kLineEditPanelInset : 0;
    painter->fillRect(frame.rect.adjusted(inset, inset, -inset, -inset),
                      frame.palette.color(FieldGroup(frame.state), QPalette::Base));
    // Goes through proxy() so a proxy style can replace the frame, and passes the copy whose focus
    // and hover bits were cleared for read-only fields.
    if (frame.lineWidth > 0) proxy()->drawPrimitive(PE_FrameLineEdit, &frame, painter, widget);
}

void QSpectrumStyle::DrawMenuFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    // Forcing State_Enabled makes a menu frame use the enabled colours even when the menu itself
    // is disabled.
    QStyleOption enabled(*option);
    enabled.state |= State_Enabled;
    DrawFlatFrame(enabled.rect, &enabled, painter, widget);
}

void QSpectrumStyle::DrawToolButtonPanel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    // save() and restore() around the switch keep any pen, brush or clip set by the frame painters
    // from reaching the caller.
    painter->save();
    switch (IntProperty(widget, kPropButtonStyleHint)) {
        case 1:  // a segment of a segmented control
            // The multi-button hint property is handed on as the joined-edge flags, so the widget
            // itself says which sides meet a neighbouring segment.
            DrawMultiButtonFrame(option->rect, option, painter, nullptr,
                                 IntProperty(widget, kPropMultiButtonStyleHint));
            break;
        case SpectrumMetrics::kMiniButtonStyleHint:
            // A mini button's panel grows kMiniButtonPanelGrow beyond the option rect at the top
            // and at the bottom.
            DrawMiniButtonFrame(option->rect.adjusted(0, -kMiniButtonPanelGrow, 0, kMiniButtonPanelGrow), option,
                                painter, nullptr, true);
            break;
        default:
            // Shrunk by kToolButtonPanelInset on every side, with no joined edges, so it draws as
            // a stand-alone segment.
            DrawMultiButtonFrame(option->rect.adjusted(kToolButtonPanelInset, kToolButtonPanelInset,
                                                       -kToolButtonPanelInset, -kToolButtonPanelInset),
                                 option, painter, nullptr, 0);
            break;
    }
    painter->restore();
}

// Arrows, and the spin box's step symbols drawn as arrows.
void QSpectrumStyle::DrawArrowIndicator(PrimitiveElement element, const QStyleOption* option,
                                        QPainter* painter) const {
    Qt::ArrowType arrow = Qt::NoArrow;
    switch (element) {
        case PE_IndicatorArrowDown:
        case PE_IndicatorSpinDown:
        case PE_IndicatorSpinMinus: arrow = Qt::DownArrow; break;
        case PE_IndicatorArrowUp:
        case PE_IndicatorSpinUp:
        case PE_IndicatorSpinPlus: arrow = Qt::UpArrow; break;
        case PE_IndicatorArrowLeft: arrow = Qt::LeftArrow; break;
        case PE_IndicatorArrowRight: arrow = Qt::RightArrow; break;
        // Any element other than these arrows and spin symbols returns without drawing.
        default: return;
    }
    DrawArrow(QRectF(option->rect), arrow, option, painter, false);
}

void QSpectrumStyle::DrawCheckBoxIndicator(const QStyleOption* option, QPainter* painter) const {
    const QRect& r = option->rect;
    const State state = option->state;
    const QColor color = ResolveControlColor(sIndicatorCtlColors, 2, state, true);
    // A device pixel ratio above 1 selects the hi-DPI corner radius and drops the outline pen of
    // the check mark.
    const bool hiDpi = DevicePixelRatio(painter) > 1;
    painter->save();
    AntialiasingSwitch antialiasing(painter);

    painter->setBrush(Qt::NoBrush);
    painter->setPen(SolidPen(color, 1));
    const qreal radius = hiDpi ? kCheckBoxRadiusHiDpi : kCheckBoxRadius;
    painter->drawRoundedRect(Inset(r, SpectrumShape::kFrameInset), radius, radius);

    // Both checked and partially checked boxes fill their body with the control colour; unchecked
    // ones are filled with the window colour, covering whatever lay beneath.
    const bool filled = state & (State_On | State_NoChange);
    painter->fillRect(r.adjusted(kCheckBoxBodyInset, kCheckBoxBodyInset, -kCheckBoxBodyInset, -kCheckBoxBodyInset),
                      filled ? color : sWindowBgColor);

    // State_On is tested first, so a state carrying both State_On and State_NoChange shows the
    // check mark rather than the bar.
    if (state & State_On) {
        QPolygonF mark;
        // The points are offsets from the rect's top-left corner, so the mark keeps a fixed size
        // whatever the size of the rect.
        for (const auto& point : kCheckMarkPoints) mark << QPointF(r.left() + point[0], r.top() + point[1]);
        painter->setBrush(sWindowBgColor);
        if (hiDpi) {
            painter->setPen(Qt::NoPen);
        } else {
            painter->setPen(SolidPen(sWindowBgColor, kCheckMarkOutline));
        }
        painter->drawPolygon(mark);
    } else if (state & State_NoChange) {
        // The partial bar is the rect inset by kPartialBarInsetX left and right and
        // kPartialBarInsetY top and bottom, drawn in the window colour over the filled body.
        painter->fillRect(QRectF(r.x() + kPartialBarInsetX, r.y() + kPartialBarInsetY,
                                 r.width() - 2 * kPartialBarInsetX, r.height() - 2 * kPartialBarInsetY),
                          sWindowBgColor);
    }
    painter->restore();
}

// A thin ring when off; a thick ring round a small window-coloured dot when on.
void QSpectrumStyle::DrawRadioButtonIndicator(const QStyleOption* option, QPainter* painter) const {
    const QRect& r = option->rect;
    const bool on = option->state & State_On;
    // Off: the coloured disc fills the base and the window disc is inset by the ring width,
    // leaving a thin ring; on: the coloured disc is inset by kRadioCheckedInset and the dot by
    // that plus kRadioCheckedDotInset.
    const qreal ring = on ? kRadioCheckedInset : 0.0;
    const qreal dot = on ? kRadioCheckedDotInset : (DevicePixelRatio(painter) > 1 ? kRadioRingHiDpi : kRadioRing);
    // For a 16x16 rect at (0,0), right() - left() is 15, so the base is 15x15 starting at (1,1).
    const QRectF base(r.left() + 1, r.top() + 1, r.right() - r.left(), r.bottom() - r.top());
    painter->save();
    AntialiasingSwitch antialiasing(painter);
    painter->setPen(Qt::NoPen);
    painter->setBrush(ResolveControlColor(sIndicatorCtlColors, 2, option->state, true));
    painter->drawEllipse(base.adjusted(ring, ring, -ring, -ring));
    const qreal centre = ring + dot;
    painter->setBrush(sWindowBgColor);
    painter->drawEllipse(base.adjusted(centre, centre, -centre, -centre));
    painter->restore();
}

// A hairline across the middle, in the frame colour whatever the state.
void QSpectrumStyle::DrawSeparator(const QStyleOption* option, QPainter* painter) const {
    const QRect& r = option->rect;
    // Integer division, then half a pixel: for top 0 and bottom 9, y is 4.5, the middle of pixel
    // row 4, so the line covers whole pixels.
    const qreal y = (r.top() + r.bottom()) / 2 + 0.5;
    painter->save();
    AntialiasingSwitch antialiasing(painter);
    // A pen 1 / ratio wide is exactly one device pixel at any scale.
    painter->setPen(SolidPen(sFrameCtlColors[0], 1.0 / DevicePixelRatio(painter)));
    painter->drawLine(QPointF(r.left() + kSeparatorInset, y), QPointF(r.right() - kSeparatorInset, y));
    painter->restore();
}

void QSpectrumStyle::DrawTipLabelPanel(const QStyleOption* option, QPainter* painter) const {
    painter->fillRect(option->rect, option->palette.brush(QPalette::ToolTipBase));
}

// A tree's branch: the selection colour under a selected row, a chevron for an item with children.
void QSpectrumStyle::DrawBranchIndicator(const QStyleOption* option, QPainter* painter) const {
    const QRect& r = option->rect;
    painter->save();
    // The highlight is filled before the chevron, so the arrow is drawn on top of it.
    if (option->state & State_Selected) painter->fillRect(r, option->palette.brush(QPalette::Highlight));
    if (option->state & State_Children) {
        const int w = r.right() - r.left(), h = r.bottom() - r.top();
        if (option->state & State_Open) {
            // An open branch gets a box kBranchArrowLong wide and kBranchArrowShort tall for the
            // down arrow; a closed one swaps the two for the right arrow; both are centred, then
            // shifted 2 pixels right.
            const QRectF box(r.left() + (w - (kBranchArrowLong - 1)) / 2 + 2, r.top() + (h - (kBranchArrowShort - 1)) / 2,
                             kBranchArrowLong, kBranchArrowShort);
            DrawArrow(box, Qt::DownArrow, option, painter, false);
        } else {
            const QRectF box(r.left() + (w - (kBranchArrowShort - 1)) / 2 + 2, r.top() + (h - (kBranchArrowLong - 1)) / 2,
                             kBranchArrowShort, kBranchArrowLong);
            DrawArrow(box, Qt::RightArrow, option, painter, false);
        }
    }
    painter->restore();
}

// A descending sort shows an arrow pointing up, an ascending one an arrow pointing down, as the
// host's own lists do.
void QSpectrumStyle::DrawHeaderArrow(const QStyleOption* option, QPainter* painter) const {
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    // Non-header options, and headers with no sort indicator, draw nothing.
    if (!header) return;
    if (header->sortIndicator == QStyleOptionHeader::SortDown) {
        DrawArrow(QRectF(header->rect), Qt::UpArrow, header, painter, false);
    } else if (header->sortIndicator == QStyleOptionHeader::SortUp) {
        DrawArrow(QRectF(header->rect), Qt::DownArrow, header, painter, false);
    }
}

void QSpectrumStyle::DrawMenuCheckMark(const QStyleOption* option, QPainter* painter) const {
    // The icon is built on first use, when it is still null.
    if (sCheckMarkPixmap.isNull()) UpdatePixmaps();
    const QPixmap pixmap =
        sCheckMarkPixmap.pixmap(QSize(kMenuCheckMarkSize, kMenuCheckMarkSize), QIcon::Normal, QIcon::Off);
    proxy()->drawItemPixmap(painter, option->rect, Qt::AlignCenter, pixmap);
}

// Where a dragged item would land: an outline round a row, or a two-pixel line between rows.
void QSpectrumStyle::DrawItemDropIndicator(const QStyleOption* option, QPainter* painter) const {
    const QRect& r = option->rect;
    // A zero-height rect marks a gap between rows: its bottom() is top() - 1, so the fill runs
    // from top() - 1 to top(), two rows.
    if (r.height() > 0) {
        painter->save();
        AntialiasingSwitch antialiasing(painter);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(SolidPen(sFocusColor, 1));
        painter->drawRect(Inset(r, SpectrumShape::kFlatFrameInset));
        painter->restore();
    } else {
        painter->fillRect(QRect(QPoint(r.left(), r.top() - 1), QPoint(r.right(), r.bottom() + 1)), sFocusColor);
    }
}

}  // namespace TQADMQtManager
