// The layer "Regmark" that holds the register marks.
#pragma once

#include "AITypes.h"

constexpr const char* kRegmarkLayerTitle = "Regmark";
constexpr const char* kRegmarkArtName = "kelvo Regmark";

// The art group of the layer titled "Regmark", made above all layers when there is none; null when
// it cannot be had (a layer made for it that cannot be titled is deleted again). created, when
// given, is the layer made by this call (null when the layer was there).
AIArtHandle GetRegmarkLayerGroup(AILayerHandle* created = nullptr);

// Deletes the layer titled "Regmark" with everything on it; when it is the only layer, an untitled
// layer is made first, because the last layer cannot go. 0 when there is no such layer.
ASErr DeleteRegmarkLayer();
