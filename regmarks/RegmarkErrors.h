// The register marks' own four-character error codes.
#pragma once

#include "SPTypes.h"

constexpr ASErr kErrRegmarkLayer = FourCharCode("!Add");  // the "Regmark" layer's group cannot be had
constexpr ASErr kErrNoArtBounds = FourCharCode("!BND");   // no art outside the "Regmark" layer
// The "Regmark" layer is locked or hidden: the user keeps it as it is, so no marks replace it.
constexpr ASErr kErrRegmarkLayerLocked = FourCharCode("!RLK");
// Not one mark fits: the corners all leave the artboard, or there is no free space next to the art.
constexpr ASErr kErrNoRegmarkRoom = FourCharCode("!RRM");
