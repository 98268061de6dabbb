// The bounds of the document's art outside the "Regmark" layer.
#pragma once

#include "AITypes.h"

// The union of the bounds of every layer's group except layers titled "Regmark" in any letter
// case. 0, "!BND" when that union is empty or degenerate, or the host's error.
ASErr GetArtworkBounds(AIRealRect* bounds);
