// Pictures of the plug-in's own windows in the host look, taken inside a started simulated host:
// the register-marks dialog while it runs as the plug-in runs it, and the line-type palette in its
// host panel. Shared by the look's reference-image tests and the grab mode of bench_style_paint.
#pragma once

#include <QPixmap>
#include <QString>

#include <memory>
#include <vector>

class QTemporaryDir;

namespace dh {
struct HostOptions;
class Host;
}  // namespace dh

namespace looksupport {

// The schemes the pictures are taken in, by the host's brightness.
struct LookScheme {
    double brightness;
    const char* name;  // "light", "dark"
};
const std::vector<LookScheme>& LookSchemes();

// Points the plug-in's presets (shared data folder) and options (preferences file) into the scratch
// folder, so that pictures never depend on, nor change, a user's files. False when the folder is
// unusable.
bool UseScratchFolders(const QTemporaryDir& scratch, dh::HostOptions& options);

// Runs the register-marks dialog as the plug-in does (automatic marks, so every control is in use),
// grabs it once it is the running modal dialog, then cancels it. Null when the dialog never came up.
QPixmap GrabRegmarkDialog();

// Shows the line-type palette in its host panel, grabs it and hides it again. Null when the plug-in
// has no palette or the panel never showed.
QPixmap GrabPalette();

// One picture of a plug-in window in one scheme, named "<window>-<scheme>" (for example
// "regmarks-dialog-dark").
struct LookGrab {
    QString name;
    QPixmap picture;
};

// The register-marks dialog and the palette in every scheme, with a document open in the host (the
// dialog and the palette need one; it is closed again at the end). The scheme is light again
// afterwards.
std::vector<LookGrab> GrabPluginWindows(dh::Host& host);

// Saves a picture; false, with a note on stderr, when it is empty or cannot be written.
bool SavePicture(const QPixmap& picture, const QString& path);

}  // namespace looksupport
