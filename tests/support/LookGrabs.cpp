#include "tests/support/LookGrabs.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

#include "host/Host.h"
#include "host/HostOptions.h"
#include "host/document/Document.h"
#include "host/suites/Panels.h"
#include "linetypes/CutLayerDialog.h"
#include "linetypes/CutPlugin.h"
#include "qtmanager/QtManager.h"
#include "regmarks/CutOption.h"
#include "regmarks/CutOptionDialog.h"

namespace looksupport {

const std::vector<LookScheme>& LookSchemes() {
    static const std::vector<LookScheme> schemes = {{1.0, "light"}, {0.0, "dark"}};
    return schemes;
}

bool UseScratchFolders(const QTemporaryDir& scratch, dh::HostOptions& options) {
    if (!scratch.isValid() || !QDir(scratch.path()).mkpath(QStringLiteral("shared"))) return false;
    options.sharedDataFolder = scratch.filePath(QStringLiteral("shared")).toStdString();
    options.prefsFile = scratch.filePath(QStringLiteral("prefs.json")).toStdString();
    return true;
}

QPixmap GrabRegmarkDialog() {
    CutOption options;
    options.action = kRegmarksAutomatic;  // the density slider enabled, every control in use
    CutOptionDialog dialog(&options);
    QPointer<QDialog> target(&dialog);
    QPixmap picture;
    bool grabbed = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (grabbed || !target || QApplication::activeModalWidget() != target || !target->isVisible()) return;
        grabbed = true;
        QCoreApplication::processEvents();
        picture = target->grab();
        target->reject();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        if (target && target->isVisible()) target->done(-1000);
    });
    poll.start();
    watchdog.start(5000);
    dialog.Modal(CutOptionDialog::kTitle, false);
    if (!grabbed) std::fprintf(stderr, "the register-marks dialog did not come up\n");
    return picture;
}

QPixmap GrabPalette() {
    CutPlugin* plugin = CutPlugin::GetInstance();
    CutLayerDialog* palette = plugin ? plugin->GetLayerDialog() : nullptr;
    dh::PanelRecord* panel = palette ? dh::FindPanel(palette->GetPanel()) : nullptr;
    if (!panel || !palette->GetPaletteWidget()) {
        std::fprintf(stderr, "the line-type palette has no panel\n");
        return {};
    }
    dh::UserShowPanel(*panel, true);
    QWidget* widget = palette->GetPaletteWidget();
    QElapsedTimer waited;
    waited.start();
    while (!widget->isVisible() && waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
    const QPixmap picture = widget->isVisible() ? widget->grab() : QPixmap();
    dh::UserShowPanel(*panel, false);
    QCoreApplication::processEvents();
    if (picture.isNull()) std::fprintf(stderr, "the line-type palette did not show\n");
    return picture;
}

std::vector<LookGrab> GrabPluginWindows(dh::Host& host) {
    host.SetDocument(std::make_unique<dh::Document>(612, 792));
    host.FlushDeferred();
    std::vector<LookGrab> grabs;
    for (const LookScheme& scheme : LookSchemes()) {
        TQADMQtManager::QtManager::SetupUIColorScheme(scheme.brightness);
        const QString suffix = QLatin1Char('-') + QLatin1String(scheme.name);
        grabs.push_back({QStringLiteral("regmarks-dialog") + suffix, GrabRegmarkDialog()});
        grabs.push_back({QStringLiteral("palette") + suffix, GrabPalette()});
    }
    TQADMQtManager::QtManager::SetupUIColorScheme(1.0);
    host.SetDocument(nullptr);
    host.FlushDeferred();
    return grabs;
}

bool SavePicture(const QPixmap& picture, const QString& path) {
    if (picture.isNull() || picture.width() == 0 || picture.height() == 0) {
        std::fprintf(stderr, "empty picture: %s\n", qPrintable(path));
        return false;
    }
    if (!picture.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace looksupport
