// The register marks' own four-character error codes.
#pragma once

#include "SPTypes.h"

constexpr ASErr kErrRegmarkLayer = FourCharCode("!Add");  // the "Regmark" layer's group cannot be had
constexpr ASErr kErrNoArtBounds = FourCharCode("!BND");   // no art outside the "Regmark" layer
