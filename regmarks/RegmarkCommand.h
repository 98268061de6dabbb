// The register-marks command that the menu item "Add kelvo Register Marks..." and a double click on
// either mark tool run: the dialog, then the chosen tool and the corner or automatic marks.
#pragma once

#include "SPTypes.h"

// Who runs the command: the menu item tells the user of every failure itself; a double click on a
// tool hands errors to the host, which reports them.
enum class RegmarkCommandOrigin { kMenu, kToolDoubleClick };

// Runs the dialog on the stored options. Cancel changes nothing and gives 0. OK stores the options,
// gives the tool of the chosen shape the dialog's colours and selects it, and places the marks of
// the chosen action. A placement that fails keeps the marks the document had. Marks that do not fit
// (corner marks) or find no free place (automatic marks) are not an error: the user is told, and
// the result is 0. Any other error is returned; from the menu it is shown to the user first.
ASErr RunRegmarkCommand(RegmarkCommandOrigin origin);

// The texts the command shows, each its own catalogue key.
namespace RegmarkText {
constexpr const char* kNotAllPlaced = "Not all regmarks are placed because not enough space in the current artboard.";
constexpr const char* kLockedOrHidden = "Could not add regmarks because the regmark layer is locked or hidden.";
constexpr const char* kNoArtwork =
    "Could not add regmarks because the document has no artwork outside the regmark layer. The regmarks in the "
    "document were kept.";
constexpr const char* kNoAutoRoom =
    "Could not add regmarks because there is no free space for them next to the artwork. The regmarks in the "
    "document were kept.";
constexpr const char* kNotAdded = "Could not add regmarks because the document could not be changed.";
}  // namespace RegmarkText
