// The register-marks command that the menu item "Add kelvo Register Marks..." and a double click on
// either mark tool run: the dialog, then the chosen tool and the corner or automatic marks.
#pragma once

#include "SPTypes.h"

// Runs the dialog on the stored options. Cancel changes nothing and gives 0. OK stores the options,
// gives the tool of the chosen shape the dialog's colours and selects it, and places the marks of
// the chosen action. A placement that fails shows why and keeps the marks the document had; the
// message about marks that did not fit follows only a placement that was done. Returns the
// placement's result (0 for Cancel and for "Marks Manually").
ASErr RunRegmarkCommand();

// The texts the command shows, each its own catalogue key.
namespace RegmarkText {
constexpr const char* kNotAllPlaced = "Not all regmarks are placed because not enough space in the current artboard.";
constexpr const char* kLockedOrHidden = "Could not add regmarks because the regmark layer is locked or hidden.";
constexpr const char* kNoArtwork =
    "Could not add regmarks because the document has no artwork outside the regmark layer. The regmarks in the "
    "document were kept.";
constexpr const char* kNoCornerRoom =
    "Could not add regmarks because none of them fits in the current artboard. The regmarks in the document were "
    "kept.";
constexpr const char* kNoAutoRoom =
    "Could not add regmarks because there is no free space for them next to the artwork. The regmarks in the "
    "document were kept.";
constexpr const char* kNotAdded =
    "Could not add regmarks because the document could not be changed. The regmarks in the document were kept.";
}  // namespace RegmarkText
