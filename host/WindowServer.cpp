/*
 * Connects the simulated window system to the plug-in's Qt windows. An application-wide event
 * filter watches for Show events on dialog, tool and sheet windows and sets each one's level
 * through a native class method. Edit-menu actions go two ways. Undo and redo go to the key
 * window's native view method when one exists. Copy, paste, cut and select all first ask the
 * native view whether Qt handles the key equivalent; if it does, a synthetic Control+key click
 * goes to Qt's focus widget. Any action Qt does not take goes to the application's own action
 * handler, and each choice is logged.
 */
#include "host/WindowServer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <map>
#include <utility>

#include "host/Host.h"
#include "host/WidgetInput.h"
#include "platform/HostApplication.h"
#include "platform/NativeClasses.h"
#include "platform/NativeEvents.h"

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
        // The filter only observes: it returns false on every path, so the Show event always
        // reaches the widget unchanged.
        if (event->type() != QEvent::Show) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // Only top-level widgets that already have a native window handle qualify, since the level
        // is set on that QWindow.
        if (!widget || !widget->isWindow() || !widget->windowHandle()) return false;
        const Qt::WindowType type = widget->windowType();
        if (type != Qt::Dialog && type != Qt::Tool && type != Qt::Sheet) return false;
        using SetLevel = void (*)(QWindow*, int);
        // If the native method lookup returns null, the window keeps whatever level it was shown
        // with.
        if (auto imp = reinterpret_cast<SetLevel>(platform::NativeClassMethod("QNSPanel__fyrnel", "setLevel:"))) {
            imp(widget->windowHandle(), kNormalWindowLevel);
        }
        return false;
    }
};

}  // namespace

void WatchQtWindowLevels() {
    QCoreApplication* application = QCoreApplication::instance();
    // The application becomes the watcher's parent and owns it. With no application instance
    // nothing is installed, so this must run after the application object is created.
    if (application) application->installEventFilter(new WindowLevelWatcher(application));
}

namespace {

// Copy, paste, cut and select all are key equivalents: the host asks the key window's view whether
// Qt performs the key itself; if it does, Qt gets the Command key (Control in Qt's modifiers here).
bool QtPerformsKeyEquivalent(Host& host, QWindow* keyWindow, const std::string& action) {
    // The int is the character code passed to the native view query; the Qt::Key is what the
    // synthetic click sends.
    static const std::map<std::string, std::pair<int, Qt::Key>> kKeys = {
        {"copy:", {'C', Qt::Key_C}}, {"paste:", {'V', Qt::Key_V}}, {"cut:", {'X', Qt::Key_X}},
        {"selectAll:", {'A', Qt::Key_A}}};
    const auto key = kKeys.find(action);
    if (key == kKeys.end() || !keyWindow) return false;
    using ShouldPerform = bool (*)(QWindow*, int, unsigned);
    auto imp = reinterpret_cast<ShouldPerform>(
        platform::NativeClassMethod("QNSView__fyrnel", "qt_shouldPerformKeyEquivalent:keyModifiers:"));
    // Qt takes the action only when the method exists and answers true for the key with the
    // Command flag; otherwise the caller falls back to the document path.
    if (!imp || !imp(keyWindow, key->second.first, platform::kCommandKeyFlag)) return false;
    // The click goes to Qt's focus widget, not to keyWindow itself; with no focus widget, the
    // action falls back to the document path.
    QWidget* target = QApplication::focusWidget();
    if (!target) return false;
    // Dropping the trailing colon turns "copy:" into "copy" in the log line.
    host.Log().Write("edit-menu " + action.substr(0, action.size() - 1) + " qt-window");
    WidgetKeyClick(target, key->second.second, Qt::ControlModifier);
    return true;
}

}  // namespace

void UserEditMenu(Host& host, QWindow* keyWindow, const std::string& action) {
    if (action != "undo:" && action != "redo:") {
        if (QtPerformsKeyEquivalent(host, keyWindow, action)) return;
        // Reached for any action that is not undo or redo and that Qt declined, including actions
        // missing from the key table.
        host.Log().Write("edit-menu " + action.substr(0, action.size() - 1) + " document");
        platform::SendApplicationAction(action.c_str());
        return;
    }
    const std::string name = action == "undo:" ? "undo" : "redo";
    using ViewAction = void (*)(QWindow*);
    // The native selector is the action string itself. A null keyWindow skips the lookup, so the
    // application's action runs instead.
    auto imp = keyWindow ? reinterpret_cast<ViewAction>(platform::NativeClassMethod("QNSView__fyrnel", action)) : nullptr;
    host.Log().Write("edit-menu " + name + (imp ? " qt-window" : " document"));
    if (imp) {
        imp(keyWindow);
    } else {
        platform::SendApplicationAction(action.c_str());
    }
}

}  // namespace dh
