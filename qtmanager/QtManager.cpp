#include "qtmanager/QtManager.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>
#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>

#include <boost/thread/locks.hpp>
#include <boost/thread/mutex.hpp>

#include <string>
#include <vector>

#include "platform/SystemVersion.h"
#include "qtmanager/CocoaIntegration.h"
#include "qtmanager/DrawBordersHelper.h"
#include "qtmanager/ModalDialogParent.h"
#include "qtmanager/NativeStyleStandIn.h"
#include "qtmanager/PlatformPluginPath.h"
#include "qtmanager/QAppInstanceGuard.h"
#include "qtmanager/QAppStyle.h"
#include "qtmanager/QSpectrumStyle.h"
#include "qtmanager/QStyleSelector.h"
#include "qtmanager/QtManagerInternal.h"
#include "qtmanager/SharedResources.h"
#include "qtmanager/TQADMShared.h"
#include "qtmanager/TranslatorChoice.h"

namespace TQADMQtManager {
namespace {

class PluginNativeEventFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override {
        return qAppMacEventFilter(eventType.constData(), message, result);
    }
};

// The manager object: the dialog count, read and written with sMutex held.
struct Manager {
    int32_t dialogCount = 0;
};

Manager& Instance() {
    static Manager mngr;
    return mngr;
}

SPBasicSuite* sSPBasic = nullptr;
boost::mutex sMutex;
QAppInstanceGuard* sAppInstanceGuard = nullptr;
DrawBordersHelper* sDrawBordersHelper = nullptr;
PluginNativeEventFilter sEventFilter;
QTranslator* sTranslator = nullptr;
bool sApplicationChanging = false;
bool sTearingDown = false;
// True on the thread that holds sMutex while it changes the count, creates or tears down the
// application. The teardown destroys widgets, and a dialog destroyed there hands its count back
// from inside it; such a call comes back into this library on the same thread and must not lock
// sMutex again (it would wait for itself).
thread_local bool tHoldsLifecycleLock = false;

class LifecycleLock {
public:
    LifecycleLock() : fLock(sMutex) { tHoldsLifecycleLock = true; }
    ~LifecycleLock() { tHoldsLifecycleLock = false; }
    LifecycleLock(const LifecycleLock&) = delete;
    LifecycleLock& operator=(const LifecycleLock&) = delete;

private:
    boost::unique_lock<boost::mutex> fLock;
};
bool sIconReloadPending = false;
// The widget whose destruction is decreasing the count, while it does.
QObject* sDyingObject = nullptr;

// Invisible modal parents that still held the dialog being destroyed when the application went.
// They cannot be deleted without an application; they are kept (never destroyed) for the rest of
// the process.
std::vector<QPointer<QWidget>>& OrphanedModalParents() {
    static auto* sOrphans = new std::vector<QPointer<QWidget>>();
    return *sOrphans;
}

bool IsAncestorOf(const QObject* ancestor, const QObject* object) {
    for (const QObject* current = object; current; current = current->parent()) {
        if (current == ancestor) return true;
    }
    return false;
}

// Application attribute 19, set by number: past the last named attribute of the Qt series the
// library was first made for. In this Qt it marks the palette as set, which Create does anyway.
constexpr int kUnnamedApplicationAttribute = 19;

// Runs the icon reload asked for while the lock was held.
void RunPendingIconReload() {
    if (!sIconReloadPending) return;
    sIconReloadPending = false;
    SharedResources::ReloadDynamicIcons();
}

bool IsWindowBoundary(const QWidget* widget) {
    const unsigned type = static_cast<unsigned>(widget->windowType());
    return (type & ~1u) != 0 || InheritsClass(widget, "QMacNativeWidget");
}

// Qt's offscreen platform plug-in, which stands in for the host's window system here, does not free
// its screens when the application goes: they are released with the application.
void ReleaseOffscreenScreens() {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) return;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (QPlatformScreen* platformScreen = screen->handle()) {
            QWindowSystemInterface::handleScreenRemoved(platformScreen);
        }
    }
}

void RepaintAllWidgets() {
    for (QWidget* widget : QApplication::allWidgets()) widget->update();
}

}  // namespace

bool IsApplicationChanging() { return sApplicationChanging; }

void RequestIconReloadAfterChange() { sIconReloadPending = true; }

void QtManager::SetSPBasicSuite(SPBasicSuite* basic) {
    // Suites acquired through another basic suite (or before the plug-in said goodbye with null)
    // are not this host's to use.
    if (basic != sSPBasic) QStyleSelector::ForgetSuites();
    sSPBasic = basic;
}

SPBasicSuite* QtManager::BasicSuite() { return sSPBasic; }

void QtManager::IncreaseDialogCount() {
    if (tHoldsLifecycleLock) {
        // From inside the creation or teardown of the application, on this thread. While it is
        // created the count is taken (the creation counts too once it is done); an application
        // being destroyed takes no new dialog, so the increase is ignored, and so will be its
        // decrease.
        if (!sTearingDown) ++Instance().dialogCount;
        return;
    }
    {
        const LifecycleLock lock;
        if (Instance().dialogCount == 0) Create();
        ++Instance().dialogCount;
    }
    RunPendingIconReload();
}

void QtManager::DecreaseDialogCount() {
    if (tHoldsLifecycleLock) {
        // From inside the creation or teardown of the application, on this thread: the count is
        // 0 there unless the same work raised it, and such a decrease never starts a teardown.
        if (Instance().dialogCount > 0) --Instance().dialogCount;
        return;
    }
    const LifecycleLock lock;
    HandleDecrease();
}

void DecreaseDialogCountFor(QObject* dying) {
    // A teardown started by one dying widget destroys others, whose decreases come back here: the
    // first one stays the one whose modal parent is kept.
    QObject* const outer = sDyingObject;
    if (!outer) sDyingObject = dying;
    QtManager::DecreaseDialogCount();
    sDyingObject = outer;
}

void QtManager::DecreaseDialogCountLater(QObject* object) {
    if (!object) {
        DecreaseDialogCount();
        return;
    }
    if (!sAppInstanceGuard) sAppInstanceGuard = new QAppInstanceGuard();
    if (object->isWidgetType()) {
        sAppInstanceGuard->RegisterGuard(object);
    } else {
        // Plain objects get no destroy event: their destruction signal decreases instead, so that
        // they do not keep the application alive for good.
        QObject::connect(object, &QObject::destroyed, sAppInstanceGuard,
                         [](QObject* dying) { DecreaseDialogCountFor(dying); });
    }
}

void QtManager::Create() {
    sApplicationChanging = true;

    // The system fonts of newer systems, by the names the older ones gave them.
    const int versionCode = platform::MacOSVersionCode();
    if (versionCode >= 11) QFont::insertSubstitution(".Lucida Grande UI", "Lucida Grande");
    if (versionCode >= 12) QFont::insertSubstitution(".Helvetica Neue DeskInterface", "Helvetica Neue");

    // A guest inside the host process.
    QCoreApplication::setAttribute(Qt::AA_PluginApplication);

    // Host suites and the master host-look style, before the application exists.
    QStyleSelector::AcquireSuites();
    QStyleSelector::GetMasterInstance();

    // Window-system events are delivered at once, inside the host's own event handling.
    QWindowSystemInterface::setSynchronousWindowSystemEvents(true);

    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setAttribute(static_cast<Qt::ApplicationAttribute>(kUnnamedApplicationAttribute));

    // Arguments, refilled every time (the application consumes the plug-in path ones). Qt loads
    // its platform plug-in from the folder "platforms" next to this library.
    static int argc = 1;
    static char dummy[] = "dummy";
    static char platformPathOption[] = "-platformpluginpath";
    static std::string pluginPath;
    static char* argv[4] = {nullptr, nullptr, nullptr, nullptr};
    argc = 1;
    argv[0] = dummy;
    argv[1] = argv[2] = argv[3] = nullptr;
    pluginPath = PlatformPluginFolder(LibraryFilePath());
    if (!pluginPath.empty()) {
        argv[1] = platformPathOption;
        argv[2] = &pluginPath[0];
        argc = 3;
    }

    new QApplication(argc, argv);

    QStyleSelector::InstallIconResources();
    InstallTranslator();

    // Native events pass the library's filter. Installed on the event dispatcher itself: the application refuses native filters for a guest.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        dispatcher->installNativeEventFilter(&sEventFilter);
    }

    // No menu or tooltip animations.
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);

    // The application style chooses each widget's look; the host's colours are read.
    QApplication::setStyle(new QAppStyle());
    QStyleSelector::GetMasterInstance()->setParent(qApp);
    QStyleSelector::UpdateUIColorScheme();

    // No minimum size for controls.
#if QT_DEPRECATED_SINCE(5, 15)
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setGlobalStrut(QSize(0, 0));
    QT_WARNING_POP
#endif

    // The palette counts as set by the application.
    QApplication::setPalette(QPalette().resolve(QApplication::palette()));

    InstallCocoaHooks();

    sApplicationChanging = false;
}

void QtManager::HandleDecrease() {
    Manager& manager = Instance();
    if (manager.dialogCount <= 0) return;  // an unmatched decrease is ignored
    --manager.dialogCount;
    if (manager.dialogCount != 0) return;

    sApplicationChanging = true;
    sTearingDown = true;
    delete sAppInstanceGuard;
    sAppInstanceGuard = nullptr;
    if (qApp) {
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
            dispatcher->removeNativeEventFilter(&sEventFilter);
        }
        if (sTranslator) QCoreApplication::removeTranslator(sTranslator);
    }
    delete sTranslator;
    sTranslator = nullptr;
    QStyleSelector::UninstallIconResources();
    if (qApp) {
        // Invisible modal parents would outlive the application: they go with it, except one that
        // still holds the dialog being destroyed right now, which is hidden and kept. Deleting one
        // deletes the windows inside it too, so each is looked at only while it still exists.
        std::vector<QPointer<QWidget>> modalParents;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<ModalDialogParent*>(widget)) modalParents.emplace_back(widget);
        }
        for (const QPointer<QWidget>& widget : modalParents) {
            if (!widget) continue;
            if (sDyingObject && IsAncestorOf(widget, sDyingObject)) {
                widget->hide();
                OrphanedModalParents().push_back(widget);
            } else {
                delete widget.data();
            }
        }
    }
    delete sDrawBordersHelper;
    sDrawBordersHelper = nullptr;
    // A dialog destroyed above asked for a new guard to hand back its count: it goes too.
    delete sAppInstanceGuard;
    sAppInstanceGuard = nullptr;
    if (qApp) ReleaseOffscreenScreens();
    delete qApp;
    RemoveCocoaHooks();
    sTearingDown = false;
    sApplicationChanging = false;
}

void QtManager::InstallTranslator() {
    if (sTranslator) return;
    const QLocale locale = QLocale::system();
    const QString catalogue = TranslatorCatalogue(locale.language(), locale.name());
    sTranslator = new QTranslator();
    if (!catalogue.isEmpty() && sTranslator->load(catalogue)) {
        QCoreApplication::installTranslator(sTranslator);
    } else {
        delete sTranslator;
        sTranslator = nullptr;
    }
}

bool QtManager::IsInDarkMode(const QWidget* widget) {
    if (!widget || IsDVAStyleAware(widget)) return QStyleSelector::IsInDarkMode();
    return false;
}

bool QtManager::IsDVAStyleAware(const QWidget* widget) { return IsDVAStyleAware(widget, nullptr); }

bool QtManager::IsDVAStyleAware(const QWidget* widget, bool* resolved) {
    if (resolved) *resolved = false;
    if (!widget) return false;
    auto* start = const_cast<QWidget*>(widget);
    bool boundaryPassed = false;
    for (const QWidget* current = widget; current; current = current->parentWidget()) {
        const QVariant mark = current->property(kPropDVAStyle);
        if (mark.isValid()) {
            const bool aware = mark.toBool();
            if (resolved) *resolved = true;
            if (current != widget) start->setProperty(kPropDVAStyle, aware);
            return aware;
        }
        if (IsWindowBoundary(current)) boundaryPassed = true;
    }
    if (boundaryPassed) {
        if (resolved) *resolved = true;
        start->setProperty(kPropDVAStyle, false);
    }
    return false;
}

bool QtManager::IsOnNonModalDialog(const QWidget* widget) { return IsOnNonModalDialog(widget, nullptr); }

bool QtManager::IsOnNonModalDialog(const QWidget* widget, bool* resolved) {
    if (resolved) *resolved = false;
    if (!widget) return false;
    auto* start = const_cast<QWidget*>(widget);
    bool boundaryPassed = false;
    for (const QWidget* current = widget; current; current = current->parentWidget()) {
        const QVariant mark = current->property(kPropOnNonModalDialog);
        if (mark.isValid()) {
            const bool onNonModal = mark.toBool();
            if (resolved) *resolved = true;
            if (current != widget) start->setProperty(kPropOnNonModalDialog, onNonModal);
            return onNonModal;
        }
        if (InheritsClass(current, "TQADM_NonModalDialog") || current->windowType() == Qt::Popup) {
            if (resolved) *resolved = true;
            start->setProperty(kPropOnNonModalDialog, true);
            return true;
        }
        if (IsWindowBoundary(current)) boundaryPassed = true;
    }
    if (boundaryPassed) {
        if (resolved) *resolved = true;
        start->setProperty(kPropOnNonModalDialog, false);
    }
    return false;
}

void QtManager::MakeDVAStyleAware(QWidget* widget, bool aware) {
    if (!widget) return;
    widget->setProperty(kPropDVAStyle, aware);
    for (QObject* descendant : widget->findChildren<QObject*>()) descendant->setProperty(kPropDVAStyle, QVariant());
    if (!aware && widget->testAttribute(Qt::WA_SetStyle)) widget->setStyle(nullptr);
    widget->ensurePolished();
}

void QtManager::ForceRepolish(QWidget* widget) {
    if (!widget) return;
    QList<QPointer<QWidget>> widgets{QPointer<QWidget>(widget)};
    for (QWidget* descendant : widget->findChildren<QWidget*>()) widgets.append(QPointer<QWidget>(descendant));
    QList<QPair<QPointer<QWidget>, QString>> styleSheets;
    QList<QPointer<QWidget>> unpolished;
    for (const QPointer<QWidget>& each : widgets) {
        if (!each) continue;
        if (!each->styleSheet().isEmpty()) {
            styleSheets.append({each, each->styleSheet()});
            each->setStyleSheet(QString());
        }
        if (each && each->testAttribute(Qt::WA_WState_Polished)) {
            each->style()->unpolish(each);
            each->setAttribute(Qt::WA_WState_Polished, false);
            unpolished.append(each);
        }
    }
    const QFont font = widget->font();
    widget->setFont(QFont());
    widget->setFont(font);
    for (const auto& [each, sheet] : styleSheets) {
        if (each) each->setStyleSheet(sheet);
    }
    // This Qt does not polish a widget twice by itself: widgets still unpolished are polished here,
    // parents first, by their style as it now is.
    for (const QPointer<QWidget>& each : unpolished) {
        if (!each || each->testAttribute(Qt::WA_WState_Polished)) continue;
        QEvent polish(QEvent::Polish);
        QCoreApplication::sendEvent(each.data(), &polish);
    }
}

QWidget* QtManager::GetModalDialogParent(QWidget* parent, bool aware) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!parent) parent = QApplication::activeModalWidget();
    if (parent && IsDVAStyleAware(parent) == aware) return parent;

    ModalDialogParent* modalParent = nullptr;
    if (parent) {
        modalParent = new ModalDialogParent(parent, Qt::FramelessWindowHint);
        modalParent->setGeometry(0, 0, parent->width(), parent->height());
    } else {
        modalParent = new ModalDialogParent(nullptr, Qt::FramelessWindowHint);
        QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen) screen = QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->geometry() : QRect(0, 0, 2, 2);
        const int cx = (area.left() + area.right()) / 2;
        const int cy = (area.top() + area.bottom()) / 2;
        modalParent->setGeometry(QRect(QPoint(cx - 1, cy - 1), QPoint(cx, cy)));
        modalParent->setAttribute(Qt::WA_TranslucentBackground);
        modalParent->setAttribute(Qt::WA_TransparentForMouseEvents);
        modalParent->show();
    }
    ModalDialogParent::AsyncUpdateChildEvent::EventType();
    MakeDVAStyleAware(modalParent, aware);
    return modalParent;
}

QStyle* QtManager::CreateNativeStyleInstance(QObject* owner) {
    // The host platform's native style does not exist here; Fusion stands in for it.
    QStyle* style = QStyleFactory::create(QStringLiteral("macintosh"));
    if (!style) style = new NativeStyleStandIn;
    if (owner && style) style->setParent(owner);
    return style;
}

QStyle* QtManager::CreateDVAStyleInstance(QObject* owner) {
    QStyle* style = QStyleSelector::CreateInstance();
    if (owner && style) style->setParent(owner);
    return style;
}

QColor QtManager::GetControlColor(const QWidget* widget, EControlColor color, bool enabled) {
    if (IsDVAStyleAware(widget)) return QStyleSelector::GetControlColor(widget, color, enabled);
    const QPalette palette = QApplication::palette();
    const QPalette::ColorGroup group = enabled ? QPalette::Active : QPalette::Disabled;
    switch (color) {
        case kControlFrameColor: return palette.color(group, QPalette::Mid);
        case kHoveredControlBodyColor: return palette.color(group, QPalette::Highlight);
        case kCheckedControlBodyColor: return palette.color(group, QPalette::Window);
        default: return QColor(Qt::black);
    }
}

QPalette QtManager::GetPalette(const QWidget* widget, EControlPalette palette) {
    if (IsDVAStyleAware(widget)) return QStyleSelector::GetPalette(palette);
    switch (palette) {
        case kItemViewPalette:
        case kPopupPalette: return QApplication::palette("QAbstractItemView");
        case kTextEditPalette: return QApplication::palette("QTextEdit");
        default: return QApplication::palette();
    }
}

QPalette QtManager::GetPalette(const QWidget* widget, const char* className) {
    if (IsDVAStyleAware(widget)) return QStyleSelector::GetPalette(widget, className);
    if (className) return QApplication::palette(className);
    return widget ? QApplication::palette(widget) : QApplication::palette();
}

void QtManager::SetupUIColorScheme(double brightness) { QStyleSelector::SetupUIColorScheme(brightness); }

void QtManager::UpdateUIColorScheme() {
    // Without an application the host suites may not be acquired yet: the next creation reads it.
    if (!qApp) return;
    QStyleSelector::UpdateUIColorScheme();
}

void QtManager::TraceWidget(QWidget* widget) {
    if (sDrawBordersHelper) sDrawBordersHelper->Trace(widget);
}

void QtManager::EnableDebugOption(EDebugOption option) {
    if (!qApp) return;
    switch (option) {
        case kDrawWidgetBorders:
            if (sDrawBordersHelper) return;
            sDrawBordersHelper = new DrawBordersHelper();
            for (QWidget* widget : QApplication::allWidgets()) widget->installEventFilter(sDrawBordersHelper);
            RepaintAllWidgets();
            break;
        case kDisableAntialiasing:
            if (QStyleSelector::sAntialiasingDisabled) return;
            QStyleSelector::sAntialiasingDisabled = true;
            RepaintAllWidgets();
            break;
        case kNativeWindows:
            if (QCoreApplication::testAttribute(Qt::AA_NativeWindows)) return;
            QCoreApplication::setAttribute(Qt::AA_NativeWindows, true);
            for (QWidget* widget : QApplication::allWidgets()) widget->setAttribute(Qt::WA_NativeWindow, true);
            RepaintAllWidgets();
            break;
        default:
            break;
    }
}

void QtManager::DisableDebugOption(EDebugOption option) {
    if (!qApp) return;
    switch (option) {
        case kDrawWidgetBorders:
            if (!sDrawBordersHelper) return;
            for (QWidget* widget : QApplication::allWidgets()) widget->removeEventFilter(sDrawBordersHelper);
            RepaintAllWidgets();
            delete sDrawBordersHelper;
            sDrawBordersHelper = nullptr;
            break;
        case kDisableAntialiasing:
            if (!QStyleSelector::sAntialiasingDisabled) return;
            QStyleSelector::sAntialiasingDisabled = false;
            RepaintAllWidgets();
            break;
        case kNativeWindows:
            if (!QCoreApplication::testAttribute(Qt::AA_NativeWindows)) return;
            QCoreApplication::setAttribute(Qt::AA_NativeWindows, false);
            for (QWidget* widget : QApplication::allWidgets()) widget->setAttribute(Qt::WA_NativeWindow, false);
            RepaintAllWidgets();
            break;
        default:
            break;
    }
}

}  // namespace TQADMQtManager
