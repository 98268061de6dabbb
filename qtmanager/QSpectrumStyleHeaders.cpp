// The host look's item-view headers: sections as filled cells sharing their border lines with
// their neighbours (and with the view's frame), and labels with an optional icon.
#include <QPainter>
#include <QStyleOption>

#include "qtmanager/QSpectrumMetrics.h"
#include "qtmanager/QSpectrumPaintSupport.h"
#include "qtmanager/QSpectrumStyle.h"
#include "qtmanager/TQADMShared.h"

namespace TQADMQtManager {
namespace {

// A sorted column is shaded with a tenth of the text colour.
constexpr double kSortedWindowWeight = 0.9;
constexpr double kSortedTextWeight = 0.1;
// The gap between a header's icon and its text.
constexpr int kHeaderIconTextGap = 2;

}  // namespace

void QSpectrumStyle::DrawHeaderSection(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (!header) return;
    const QRect rect = HeaderSectionRect(header, widget);
    const QPalette::ColorGroup group = (header->state & State_Enabled) ? QPalette::Active : QPalette::Disabled;
    QColor fill = header->palette.color(group, QPalette::Window);
    if (header->sortIndicator != QStyleOptionHeader::None) {
        fill = Blend(kSortedWindowWeight, fill, kSortedTextWeight, header->palette.color(group, QPalette::WindowText));
    }
    painter->save();
    painter->fillRect(rect, fill);
    AntialiasingSwitch antialiasing(painter);
    const bool frameAsSeparator = widget && widget->property(kPropHasFrameAsSeparator).toBool();
    const QColor outline = ResolveControlColor(frameAsSeparator ? sFrameCtlColors : sControlFrameCtlColors, 3,
                                               header->state, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(SolidPen(outline, 1));
    painter->drawRect(Inset(rect, SpectrumShape::kFlatFrameInset));
    painter->restore();
}

void QSpectrumStyle::DrawHeaderLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (!header) return;
    QRect text = header->rect;
    if (!header->icon.isNull()) {
        const int side = proxy()->pixelMetric(PM_SmallIconSize, header, widget);
        QSize size;
        const QPixmap pixmap = GetIconPixmap(header->icon, QSize(side, side), &size, widget,
                                             header->state & State_Enabled, false);
        // A picture larger than the label is cut to it.
        painter->save();
        painter->setClipRect(header->rect, Qt::IntersectClip);
        painter->drawPixmap(alignedRect(header->direction, header->iconAlignment, size, header->rect), pixmap);
        painter->restore();
        if (header->direction == Qt::RightToLeft) {
            text.setRight(text.right() - size.width() - kHeaderIconTextGap);
        } else {
            text.setLeft(text.left() + size.width() + kHeaderIconTextGap);
        }
    }
    proxy()->drawItemText(painter, text, header->textAlignment, header->palette, header->state & State_Enabled,
                          header->text, QPalette::ButtonText);
}

}  // namespace TQADMQtManager
