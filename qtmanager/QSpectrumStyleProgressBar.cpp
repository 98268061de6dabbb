// The host look's progress bar: a capsule outline as its groove, the capsule filled up to the
// progress (or striped and moving while busy), and the text centred over it.
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

#include <algorithm>

#include "qtmanager/QSpectrumMetrics.h"
#include "qtmanager/QSpectrumPaintSupport.h"
#include "qtmanager/QSpectrumStyle.h"

namespace TQADMQtManager {
namespace {

using namespace SpectrumElement;

// A capsule on the rect: ends rounded by half its height.
QPainterPath Capsule(const QRectF& rect, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(rect, SpectrumShape::kPillRadiusRatio * radius, radius);
    return path;
}

// As the progress bar itself tells it in Qt 5: by the option's orientation (State_Horizontal is
// set along with it by QProgressBar, but not by every caller that builds an option).
bool IsVertical(const QStyleOptionProgressBar* bar) { return bar->orientation == Qt::Vertical; }

}  // namespace

qint64 QSpectrumStyle::ProgressFillLength(qint64 minimum, qint64 maximum, qint64 progress, qint64 length) {
    // In 64 bits: the range and the progress span up to 2^32 and times a length still fit.
    if (minimum >= maximum || length <= 0 || progress - minimum < 1) return 0;
    return std::min(length, (progress - minimum) * length / (maximum - minimum));
}

int QSpectrumStyle::BarberPoleOffset(qint64 age) {
    const qint64 moved = age * SpectrumShape::kBarberPoleSize / SpectrumShape::kBarberPoleStepMilliseconds;
    const qint64 offset = moved % SpectrumShape::kBarberPoleSize;
    return static_cast<int>(offset < 0 ? offset + SpectrumShape::kBarberPoleSize : offset);
}

void QSpectrumStyle::DrawProgressBarGroove(const QStyleOption* option, QPainter* painter) const {
    const QRect& r = option->rect;
    const qreal radius = (r.bottom() - r.top()) / 2.0;
    painter->save();
    AntialiasingSwitch antialiasing(painter);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(SolidPen(ResolveControlColor(sControlFrameCtlColors, 3, option->state, false), 1));
    painter->drawRoundedRect(Inset(r, SpectrumShape::kFlatFrameInset), SpectrumShape::kPillRadiusRatio * radius,
                             radius);
    painter->restore();
}

void QSpectrumStyle::DrawProgressBarContents(const QStyleOption* option, QPainter* painter,
                                             const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    if (!bar || !(bar->state & State_Enabled)) return;
    const QRect& r = bar->rect;
    const bool vertical = IsVertical(bar);
    const bool reversed = vertical || bar->direction == Qt::RightToLeft;
    const QPainterPath capsule = Capsule(QRectF(r), r.height() / 2.0);
    painter->save();
    if (bar->minimum != 0 || bar->maximum != 0) {
        const int length = vertical ? r.height() : r.width();
        const int filled = static_cast<int>(ProgressFillLength(bar->minimum, bar->maximum, bar->progress, length));
        QRect part = r;
        const bool atStart = bar->invertedAppearance == reversed;
        if (vertical) {
            if (atStart) part.setBottom(r.top() + filled - 1);
            else part.setTop(r.bottom() - filled + 1);
        } else {
            if (atStart) part.setRight(r.left() + filled - 1);
            else part.setLeft(r.right() - filled + 1);
        }
        if (!part.isEmpty()) {
            AntialiasingSwitch antialiasing(painter);
            painter->setClipRect(part, Qt::IntersectClip);
            painter->fillPath(capsule, sProgressBarCtlColor);
        }
    } else {
        // Busy: diagonal stripes over the bar's colour, moving a stripe pair every 333 ms.
        AntialiasingSwitch antialiasing(painter);
        painter->fillPath(capsule, sProgressBarCtlColor);
        if (sProgressBarBarberPoleCtlColor.style() != Qt::TexturePattern) UpdatePixmaps();
        const int offset = BarberPoleOffset(AnimationAge(widget));
        const QPointF origin = painter->brushOrigin();
        painter->setBrushOrigin(bar->invertedAppearance == reversed ? offset : -offset, 0);
        painter->fillPath(capsule, sProgressBarBarberPoleCtlColor);
        painter->setBrushOrigin(origin);
    }
    painter->restore();
}

void QSpectrumStyle::DrawProgressBarLabel(const QStyleOption* option, QPainter* painter) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    if (!bar || IsVertical(bar)) return;
    proxy()->drawItemText(painter, bar->rect, Qt::AlignCenter | Qt::TextSingleLine, bar->palette,
                          bar->state & State_Enabled, bar->text, QPalette::Text);
}

}  // namespace TQADMQtManager
