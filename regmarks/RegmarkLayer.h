// The layer "Regmark" that holds the register marks.
#pragma once

#include "AITypes.h"

constexpr const char* kRegmarkLayerTitle = "Regmark";
constexpr const char* kRegmarkArtName = "kelvo Regmark";

// The art group of the layer titled "Regmark", made above all layers when there is none; null when
// it cannot be had.
AIArtHandle GetRegmarkLayerGroup();

// Deletes the layer titled "Regmark" with everything on it; when it is the only layer, an untitled
// layer is made first, because the last layer cannot go. 0 when there is no such layer.
ASErr DeleteRegmarkLayer();

// The layer titled "Regmark" (null when there is none); kErrRegmarkLayerLocked when it is locked
// or hidden, or the host's error.
ASErr FindEditableRegmarkLayer(AILayerHandle* layer);
