// The register marks' own four-character error codes.
#pragma once

#include "SPTypes.h"

constexpr ASErr kErrRegmarkLayer = FourCharCode("!Add");  // the "Regmark" layer's group cannot be had
constexpr ASErr kErrNoArtBounds = FourCharCode("!BND");   // no art outside the "Regmark" layer
// Automatic marks found no free space next to the art. Only the register-marks command sees it: it
// tells the user and reports success to the host.
constexpr ASErr kErrNoRegmarkRoom = FourCharCode("!RRM");
