/*
 * Keeps a plug-in's Qt widget from painting while its panel is hidden. An application-wide event
 * filter turns updates off when such a widget is shown, and PanelViewVisibilityChanged sets
 * updates to match the panel's shown flag. The filter is installed once per QCoreApplication
 * instance.
 */
#include "host/PanelViewDrawing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "host/suites/Panels.h"

namespace dh {

namespace {

// Finds the panel whose view holds this widget; a widget attached to no panel is left alone.
bool IsAttachedToHiddenPanel(const QWidget* widget) {
    for (const auto& record : Panels().panels) {
        if (record->view.subview == widget) return !record->shown;
    }
    return false;
}

// Turns the updates of a widget off as it is shown while its panel is hidden; the panel's showing
// turns them on again.
class HiddenPanelViewWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        // Only top-level widgets are checked, although the filter sees the Show event of every
        // object in the application.
        if (widget->isWindow() && IsAttachedToHiddenPanel(widget)) widget->setUpdatesEnabled(false);
        return false;
    }
};

}  // namespace

void KeepHiddenPanelViewsFromDrawing() {
    // A QPointer becomes null when its application is destroyed, so a later application gets a
    // filter of its own. The filter is parented to the application and is destroyed with it.
    static QPointer<QCoreApplication> sWatched;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || sWatched == application) return;
    sWatched = application;
    application->installEventFilter(new HiddenPanelViewWatcher(application));
}

void PanelViewVisibilityChanged(const PanelRecord& panel) {
    auto* widget = static_cast<QWidget*>(panel.view.subview);
    if (widget && widget->updatesEnabled() != panel.shown) widget->setUpdatesEnabled(panel.shown);
}

}  // namespace dh
