/*
 * Sets the application-wide proxy over the native style. Widgets that should not keep the native
 * look are polished by the style QStyleSelector redirects them to. Those it cannot resolve yet are
 * queued and repolished on a later event-loop turn, together with their polished descendants, from
 * the outermost inwards. The other overrides adjust text eliding, arrow drawing, button shift,
 * slider clicks, combo popups and disabled icons.
 */
#include "qtmanager/QAppStyle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <vector>

#include "qtmanager/QStyleSelector.h"
#include "qtmanager/QtManager.h"
#include "qtmanager/TQADMShared.h"

namespace TQADMQtManager {
namespace {

// A widget to repolish, with its number of ancestors (-1 until computed).
struct WidgetData {
    QWidget* widget;
    int depth;
};

int AncestorCount(const QWidget* widget) {
    int depth = 0;
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) ++depth;
    return depth;
}

}  // namespace

QAppStyle::QAppStyle() : QProxyStyle(QtManager::CreateNativeStyleInstance(nullptr)) {}

QAppStyle::~QAppStyle() = default;

// The queued RepolishUnresolvedWidgets call arrives as a MetaCall, so it has to reach
// QObject::event to run.
bool QAppStyle::event(QEvent* event) {
    // Queued slot calls are this object's own; everything else goes to the base style.
    if (event->type() == QEvent::MetaCall) return QObject::event(event);
    return QProxyStyle::event(event);
}

void QAppStyle::polish(QWidget* widget) {
    QtManager::TraceWidget(widget);
    if (!QStyleSelector::ShouldRetainNativeStyle(widget)) {
        bool resolved = false;
        // When a host-look style is returned, that style alone polishes the widget and this
        // style's own polish is skipped.
        if (QStyle* hostLook = QStyleSelector::RedirectStyle(widget, this, &resolved)) {
            hostLook->polish(widget);
            return;
        }
        // fPendingSet keeps each widget queued once, and only the first widget of a batch
        // schedules the queued call; later ones join that batch.
        if (!resolved && !fPendingSet.contains(widget)) {
            const bool wasEmpty = fPendingWidgets.isEmpty();
            fPendingWidgets.append(QPointer<QWidget>(widget));
            fPendingSet.insert(widget);
            if (wasEmpty) QMetaObject::invokeMethod(this, "RepolishUnresolvedWidgets", Qt::QueuedConnection);
        }
    }
    QProxyStyle::polish(widget);
}

void QAppStyle::RepolishUnresolvedWidgets() {
    std::vector<WidgetData> widgets;
    for (const QPointer<QWidget>& pending : fPendingWidgets) {
        QWidget* widget = pending.data();
        // Widgets deleted or no longer polished since they were queued are skipped, together with
        // their children.
        if (!widget || !widget->testAttribute(Qt::WA_WState_Polished)) continue;
        widgets.push_back({widget, -1});
        // Polished descendants join the batch unless they were queued themselves.
        for (QWidget* child : widget->findChildren<QWidget*>()) {
            if (child->testAttribute(Qt::WA_WState_Polished) && !fPendingSet.contains(child)) {
                widgets.push_back({child, -1});
            }
        }
    }
    fPendingWidgets.clear();
    fPendingSet.clear();

    // Depths are computed once after collecting; stable_sort keeps queue order among equal depths,
    // so e.g. a dialog (depth 0) is repolished before its buttons (depth 2).
    for (WidgetData& data : widgets) data.depth = AncestorCount(data.widget);
    std::stable_sort(widgets.begin(), widgets.end(),
                     [](const WidgetData& a, const WidgetData& b) { return a.depth < b.depth; });
    // A repolish may delete widgets further down the list: hold them by guarded pointers.
    std::vector<QPointer<QWidget>> ordered;
    ordered.reserve(widgets.size());
    for (const WidgetData& data : widgets) ordered.emplace_back(data.widget);
    for (const QPointer<QWidget>& guarded : ordered) {
        QWidget* widget = guarded.data();
        if (!widget) continue;
        // The widget's current style unpolishes it, and the Polish event then lets the style
        // polish it again.
        widget->style()->unpolish(widget);
        QEvent polishEvent(QEvent::Polish);
        QCoreApplication::sendEvent(widget, &polishEvent);
        // guarded is checked again because handling the Polish event may delete the widget.
        if (guarded && widget->isVisible()) widget->update();
    }
    fPendingWidgets.clear();
    fPendingSet.clear();
}

void QAppStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                             const QString& text, QPalette::ColorRole textRole) const {
    QString shown = text;
    // Only unwrapped, non-button, non-empty text is considered, which also makes text.back() below
    // valid.
    if (!(flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere)) && textRole != QPalette::ButtonText && !text.isEmpty()) {
        const QFontMetrics metrics = painter->fontMetrics();
        const QRect bounding = metrics.boundingRect(rect, flags, text);
        // Elides single-line text only when it still overflows after allowing for the last
        // character's right bearing.
        if (bounding.width() > rect.width() && metrics.height() >= bounding.height() &&
            bounding.width() - metrics.rightBearing(text.back()) > rect.width()) {
            shown = metrics.elidedText(text, Qt::ElideRight, rect.width());
        }
    }
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, shown, textRole);
}

void QAppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    // Skips drawing a tool button's down arrow whose rectangle is inverted, with right before left
    // or bottom above top.
    if (element == PE_IndicatorArrowDown && widget && widget->inherits("QToolButton") && option &&
        (option->rect.right() < option->rect.left() || option->rect.bottom() < option->rect.top())) {
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int QAppStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    // Pressed buttons do not shift their contents.
    if (metric == PM_ButtonShiftHorizontal || metric == PM_ButtonShiftVertical) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int QAppStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
    // A left click on the groove sets the slider to that point.
    if (hint == SH_Slider_AbsoluteSetButtons) return Qt::LeftButton;
    if (hint == SH_ComboBox_Popup) {
        // The combo popup follows the host-look style when RedirectStyle returns one; no resolved
        // flag is asked for here.
        if (QStyle* hostLook =
                QStyleSelector::RedirectStyle(const_cast<QWidget*>(widget), const_cast<QAppStyle*>(this), nullptr)) {
            return hostLook->styleHint(hint, option, widget, returnData);
        }
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QPixmap QAppStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const {
    // Selected icons are used unchanged.
    if (mode == QIcon::Selected) return pixmap;
    if (mode == QIcon::Disabled) {
        QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = line[x];
                // The weights 11, 16 and 5 sum to 32; e.g. pure opaque red (255, 0, 0) gives gray
                // 87 with alpha 63.
                const int gray = (qRed(pixel) * 11 + qGreen(pixel) * 16 + qBlue(pixel) * 5) / 32;
                line[x] = qRgba(gray, gray, gray, qAlpha(pixel) / 4);
            }
        }
        QPixmap result = QPixmap::fromImage(image);
        // Keeps the source's device pixel ratio, so high-density icons keep their drawn size.
        result.setDevicePixelRatio(pixmap.devicePixelRatioF());
        return result;
    }
    return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
}

}  // namespace TQADMQtManager
