/*
 * Takes pictures of the plug-in's windows inside an already started simulated host.
 * GrabPluginWindows opens a document, then for each scheme sets the host's colour scheme and calls
 * GrabRegmarkDialog and GrabPalette. The dialog grab goes through the host's process-wide
 * DialogDriver, which is reset before and after so that no queued answer or failure carries over.
 * The palette grab needs the CutPlugin instance to have a layer dialog whose panel the host knows.
 * At the end the scheme is light again and the document is closed.
 */
#include "tests/support/LookGrabs.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

#include "host/DialogDriver.h"
#include "host/Host.h"
#include "host/HostOptions.h"
#include "host/PanelWidgets.h"
#include "host/document/Document.h"
#include "host/suites/Panels.h"
#include "linetypes/CutLayerDialog.h"
#include "linetypes/CutPlugin.h"
#include "qtmanager/QtManager.h"
#include "regmarks/CutOption.h"
#include "regmarks/CutOptionDialog.h"

namespace looksupport {

const std::vector<LookScheme>& LookSchemes() {
    // The list order is the grab order: light first, then dark.
    static const std::vector<LookScheme> schemes = {{1.0, "light"}, {0.0, "dark"}};
    return schemes;
}

bool UseScratchFolders(const QTemporaryDir& scratch, dh::HostOptions& options) {
    // Options are left untouched when this fails, so a false return never leaves them half pointed
    // at the scratch folder.
    if (!scratch.isValid() || !QDir(scratch.path()).mkpath(QStringLiteral("shared"))) return false;
    options.sharedDataFolder = scratch.filePath(QStringLiteral("shared")).toStdString();
    options.prefsFile = scratch.filePath(QStringLiteral("prefs.json")).toStdString();
    return true;
}

QPixmap GrabRegmarkDialog() {
    QTemporaryDir folder;
    if (!folder.isValid()) return {};
    const std::string path = folder.filePath(QStringLiteral("dialog.png")).toStdString();
    CutOption options;
    options.action = kRegmarksAutomatic;  // the density slider enabled, every control in use
    CutOptionDialog dialog(&options);
    // The host's dialog driver takes the picture once the dialog is the running modal dialog, then
    // cancels it, as a script's dialog-grab does.
    dh::DialogDriver& driver = dh::DialogDriver::Instance();
    // The driver is one instance for the whole process, so answers or failures left by earlier
    // dialogs would otherwise be counted here.
    driver.Reset();
    dh::DialogAnswer answer;
    answer.press = "cancel";
    answer.grabs.push_back(path);
    driver.Queue(answer);
    // Returns only after the driver has grabbed the dialog to the path and pressed cancel for it.
    dialog.Modal(CutOptionDialog::kTitle, false);
    // The PNG is read back below while the temporary folder still exists; the folder goes away
    // when this function returns.
    const bool grabbed = driver.AnsweredDialogs() == 1 && driver.Failures().empty();
    for (const std::string& failure : driver.Failures()) std::fprintf(stderr, "%s\n", failure.c_str());
    if (driver.AnsweredDialogs() != 1) std::fprintf(stderr, "the register-marks dialog did not come up\n");
    // Clears the queued answer when the dialog never came up, so that it cannot answer some later
    // dialog.
    driver.Reset();
    return grabbed ? QPixmap(QString::fromStdString(path)) : QPixmap();
}

QPixmap GrabPalette() {
    CutPlugin* plugin = CutPlugin::GetInstance();
    CutLayerDialog* palette = plugin ? plugin->GetLayerDialog() : nullptr;
    dh::PanelRecord* panel = palette ? dh::FindPanel(palette->GetPanel()) : nullptr;
    // Any missing link in the chain from plug-in to palette to panel to widget ends here with a
    // null picture.
    if (!panel || !dh::PanelWidget(*panel)) {
        std::fprintf(stderr, "the line-type palette has no panel\n");
        return {};
    }
    dh::UserShowPanel(*panel, true);
    // Grabs only once the host reports the panel shown; otherwise the picture stays null.
    const QPixmap picture = dh::WaitUntilPanelShown(*panel) ? dh::PanelWidget(*panel)->grab() : QPixmap();
    dh::UserShowPanel(*panel, false);
    // Lets the events from hiding the panel run before the caller changes the scheme or grabs the
    // next window.
    QCoreApplication::processEvents();
    if (picture.isNull()) std::fprintf(stderr, "the line-type palette did not show\n");
    return picture;
}

std::vector<LookGrab> GrabPluginWindows(dh::Host& host) {
    host.SetDocument(std::make_unique<dh::Document>(612, 792));
    // Runs the work the new document scheduled, so that the windows see it before they are
    // grabbed.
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
    std::string error;
    // dh::SavePicture fills the error text when it returns false.
    if (dh::SavePicture(picture, path.toStdString(), error)) return true;
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
}

}  // namespace looksupport
