// Small helpers shared by the host look's painting routines and element drawing: the antialiasing
// switch, insets of integer rectangles, solid pens and a widget's tab stops.
#pragma once

#include <QPainter>
#include <QPen>
#include <QRect>
#include <QRectF>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include "qtmanager/QStyleSelector.h"
#include "qtmanager/TQADMShared.h"

namespace TQADMQtManager {

// For the duration of a routine, antialiasing as the debug option wants it.
class AntialiasingSwitch {
public:
    explicit AntialiasingSwitch(QPainter* painter, bool wanted = !QStyleSelector::sAntialiasingDisabled)
        : fPainter(painter), fBefore(painter->testRenderHint(QPainter::Antialiasing)) {
        if (wanted != fBefore) fPainter->setRenderHint(QPainter::Antialiasing, wanted);
    }
    ~AntialiasingSwitch() {
        if (fPainter->testRenderHint(QPainter::Antialiasing) != fBefore) {
            fPainter->setRenderHint(QPainter::Antialiasing, fBefore);
        }
    }
    AntialiasingSwitch(const AntialiasingSwitch&) = delete;
    AntialiasingSwitch& operator=(const AntialiasingSwitch&) = delete;

private:
    QPainter* fPainter;
    bool fBefore;
};

// The integer rectangle as a real one, shrunk by d on every side.
inline QRectF Inset(const QRect& rect, qreal d) { return QRectF(rect).adjusted(d, d, -d, -d); }

inline QPen SolidPen(const QColor& color, qreal width) {
    return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// The pixel ratio of what the painter paints on (1 without a device).
inline qreal DevicePixelRatio(const QPainter* painter) {
    return painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
}

// The widget's "_tqadm_texttabulation": x positions in the widget, given as any list of ints
// (QVariantList, QList<int>, QVector<int>). False when the widget names none.
inline bool ReadTabStops(const QWidget* widget, QVector<int>* stops) {
    const QVariant value = widget ? widget->property(kPropTextTabulation) : QVariant();
    if (!value.isValid() || value.isNull() || !value.canConvert<QVariantList>()) return false;
    for (const QVariant& stop : value.value<QVariantList>()) stops->append(stop.toInt());
    return true;
}

}  // namespace TQADMQtManager
