// The busy animation: progress bars without a range show moving stripes. Every busy bar on a style
// object shares one coarse 40 ms timer that repaints them; the stripes' phase comes from the
// style's clock and the time each bar was registered. A bar leaves the animation when it is hidden,
// destroyed, unpolished or no longer busy, so the timer never reaches a widget that is gone.
#include <QElapsedTimer>
#include <QEvent>
#include <QProgressBar>
#include <QTimerEvent>
#include <QWidget>

#include <exception>
#include <string>

#include "platform/SystemLog.h"
#include "qtmanager/QSpectrumStyle.h"

namespace TQADMQtManager {
namespace {

constexpr int kAnimationIntervalMs = 40;

}  // namespace

void QSpectrumStyle::RegisterForAnimation(const QWidget* widget) {
    if (!widget || fAnimatedWidgets.contains(widget)) return;
    if (!fAnimationClock) {
        fAnimationClock = new QElapsedTimer;
        fAnimationClock->start();
        fAnimationTimerId = startTimer(kAnimationIntervalMs, Qt::CoarseTimer);
    }
    fAnimatedWidgets.insert(widget, static_cast<int>(fAnimationClock->elapsed()));
    // Whatever path the widget takes out of the animation, its destruction takes it out at last.
    fAnimationGuards.insert(widget, connect(widget, &QObject::destroyed, this,
                                            [this, widget] { UnregisterFromAnimation(widget); }));
}

bool QSpectrumStyle::IsRegisteredForAnimation(const QWidget* widget) const {
    return fAnimatedWidgets.contains(widget);
}

int QSpectrumStyle::AnimationClockTime() const {
    return fAnimationClock ? static_cast<int>(fAnimationClock->elapsed()) : 0;
}

int QSpectrumStyle::AnimationStartTime(const QWidget* widget) const {
    return fAnimatedWidgets.value(widget, AnimationClockTime());
}

void QSpectrumStyle::UnregisterFromAnimation(const QWidget* widget) {
    if (!fAnimatedWidgets.remove(widget)) return;
    disconnect(fAnimationGuards.take(widget));
    if (fAnimatedWidgets.isEmpty()) StopAnimation();
}

void QSpectrumStyle::StopAnimation() {
    delete fAnimationClock;
    fAnimationClock = nullptr;
    if (fAnimationTimerId != 0) killTimer(fAnimationTimerId);
    fAnimationTimerId = 0;
}

void QSpectrumStyle::TrackProgressBar(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Paint:
        case QEvent::Show:
        case QEvent::StyleChange:
            if (auto* bar = qobject_cast<QProgressBar*>(watched)) {
                if (bar->minimum() == bar->maximum()) {
                    RegisterForAnimation(bar);
                } else {
                    UnregisterFromAnimation(bar);
                }
            }
            break;
        case QEvent::Destroy:
        case QEvent::Hide:
            // The pointer is only a key here: the object may be half destroyed.
            UnregisterFromAnimation(static_cast<const QWidget*>(static_cast<void*>(watched)));
            break;
        default: break;
    }
}

void QSpectrumStyle::timerEvent(QTimerEvent* event) {
    if (!fAnimationClock || event->timerId() != fAnimationTimerId) {
        QCommonStyle::timerEvent(event);
        return;
    }
    event->accept();
    // Called from Qt's event loop: nothing thrown by a repaint may travel on to the host.
    try {
        // Over a copy: a repaint may hide or destroy a widget, which unregisters it.
        const QList<const QWidget*> widgets = fAnimatedWidgets.keys();
        for (const QWidget* widget : widgets) {
            if (fAnimatedWidgets.contains(widget)) const_cast<QWidget*>(widget)->update();
        }
    } catch (const std::exception& error) {
        platform::WriteSystemLog(std::string("The busy animation failed: ") + error.what());
    } catch (...) {
        platform::WriteSystemLog("The busy animation failed.");
    }
}

}  // namespace TQADMQtManager
