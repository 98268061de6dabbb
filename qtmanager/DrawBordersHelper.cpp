/*
 * Outlines child widgets after each paint, as a debug aid. Trace installs the helper as event
 * filter over a widget tree, and ChildAdded events keep new children covered. On a paint event the
 * filter removes itself, lets the widget paint normally, reinstalls itself and then draws a
 * rectangle around each visible child that is not a window. The outline colour shows whether the
 * widget follows the host's look and whether its background is dark.
 */
#include "qtmanager/DrawBordersHelper.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPen>
#include <QWidget>

#include "qtmanager/QtManager.h"
#include "qtmanager/TQADMShared.h"

namespace TQADMQtManager {

void DrawBordersHelper::Trace(QWidget* widget) {
    if (!widget) return;
    widget->installEventFilter(this);
    // findChildren is recursive, so every descendant widget gets the filter too.
    for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
}

bool DrawBordersHelper::eventFilter(QObject* object, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return false;
    if (event->type() == QEvent::Paint && !InheritsClass(widget, "QGLWidget")) {
        // Paint the widget first, then the outlines over it.
        widget->removeEventFilter(this);
        QCoreApplication::sendEvent(widget, event);
        widget->installEventFilter(this);
        PaintBorders(widget);
        // The event is consumed because the widget has already painted.
        return true;
    }
    if (event->type() == QEvent::ChildAdded) {
        auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
        // Tracing the new child also covers its own descendants.
        if (child) Trace(child);
    }
    return false;
}

void DrawBordersHelper::PaintBorders(QWidget* widget) {
    const QPalette::ColorRole role =
        widget->backgroundRole() == QPalette::NoRole ? QPalette::Window : widget->backgroundRole();
    const QColor background = widget->palette().color(role);
    // Weighted gray of the background from 0 to 255: white gives 255, black 0, and pure green
    // (0,255,0) gives 127, which counts as dark.
    const int gray = (background.red() * 11 + background.green() * 16 + background.blue() * 5) / 32;
    const bool hostLook = QtManager::IsDVAStyleAware(widget);
    QColor color;
    if (gray < 128) {
        color = hostLook ? QColor(Qt::green) : QColor(Qt::red);
    } else {
        color = hostLook ? QColor(Qt::darkGreen) : QColor(Qt::darkRed);
    }
    // One device pixel wide; at ratio 2 the pen is 0.5 logical pixels.
    const qreal width = 1.0 / widget->devicePixelRatioF();
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    for (QObject* object : widget->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || !child->isVisible() || child->isWindow()) continue;
        // Grown by half the pen width so the inner edge of the stroke meets the child's edge.
        const QRectF rect = QRectF(child->geometry()).adjusted(-width / 2, -width / 2, width / 2, width / 2);
        painter.drawRect(rect);
    }
}

}  // namespace TQADMQtManager
