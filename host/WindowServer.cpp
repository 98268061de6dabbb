#include "host/WindowServer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "host/Host.h"
#include "platform/HostApplication.h"
#include "platform/NativeClasses.h"

namespace dh {

namespace {

constexpr int kNormalWindowLevel = 0;

// Qt's platform plug-in sets a window's level when it shows it; dialogs and tool windows are
// panels.
class WindowLevelWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->isWindow() || !widget->windowHandle()) return false;
        const Qt::WindowType type = widget->windowType();
        if (type != Qt::Dialog && type != Qt::Tool && type != Qt::Sheet) return false;
        using SetLevel = void (*)(QWindow*, int);
        if (auto imp = reinterpret_cast<SetLevel>(platform::NativeClassMethod("QNSPanel__fyrnel", "setLevel:"))) {
            imp(widget->windowHandle(), kNormalWindowLevel);
        }
        return false;
    }
};

}  // namespace

void WatchQtWindowLevels() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application) application->installEventFilter(new WindowLevelWatcher(application));
}

void UserEditMenu(Host& host, QWindow* keyWindow, const std::string& action) {
    const std::string name = action == "undo:" ? "undo" : "redo";
    using ViewAction = void (*)(QWindow*);
    auto imp = keyWindow ? reinterpret_cast<ViewAction>(platform::NativeClassMethod("QNSView__fyrnel", action)) : nullptr;
    host.Log().Write("edit-menu " + name + (imp ? " qt-window" : " document"));
    if (imp) {
        imp(keyWindow);
    } else {
        platform::SendApplicationAction(action.c_str());
    }
}

}  // namespace dh
