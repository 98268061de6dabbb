// AI Layer Suite: the document's layers, listed from the top.
#pragma once

#include "AITypes.h"
#include "AIUnicodeString.h"

constexpr const char* kAILayerSuite = "AI Layer Suite";

// The property operations come in Get/Set pairs: each getter writes an AIBoolean through its out
// pointer, and each setter takes the value directly.
struct AILayerSuite {
    AIErr (*CountLayers)(int32_t* count);
    // Together with CountLayers this bounds n: three layers give n of 0, 1 and 2, with 0 at the
    // top.
    AIErr (*GetNthLayer)(int32_t n, AILayerHandle* layer);  // 0: the top layer
    AIErr (*GetCurrentLayer)(AILayerHandle* layer);
    AIErr (*SetCurrentLayer)(AILayerHandle layer);
    AIErr (*GetFirstLayer)(AILayerHandle* first);
    AIErr (*GetNextLayer)(AILayerHandle prev, AILayerHandle* next);  // null past the last
    // Walks the opposite way from GetNextLayer, from a layer to the one listed before it.
    AIErr (*GetPrevLayer)(AILayerHandle next, AILayerHandle* prev);
    // Exact, case-sensitive title; a missing layer gives null and no error.
    AIErr (*GetLayerByTitle)(AILayerHandle* layer, const ai::UnicodeString& title);
    // paintOrder kPlaceAbove/kPlaceBelow relative to layer, or kPlaceAboveAll/kPlaceBelowAll.
    AIErr (*InsertLayer)(AILayerHandle layer, int16_t paintOrder, AILayerHandle* newLayer);
    // Takes the handle of the layer to remove, as found by GetNthLayer, GetLayerByTitle or the
    // first/next walk.
    AIErr (*DeleteLayer)(AILayerHandle layer);
    AIErr (*GetLayerTitle)(AILayerHandle layer, ai::UnicodeString* title);
    AIErr (*SetLayerTitle)(AILayerHandle layer, const ai::UnicodeString& title);
    AIErr (*GetLayerVisible)(AILayerHandle layer, AIBoolean* visible);
    AIErr (*SetLayerVisible)(AILayerHandle layer, AIBoolean visible);
    AIErr (*GetLayerPreview)(AILayerHandle layer, AIBoolean* preview);
    AIErr (*SetLayerPreview)(AILayerHandle layer, AIBoolean preview);
    AIErr (*GetLayerEditable)(AILayerHandle layer, AIBoolean* editable);
    AIErr (*SetLayerEditable)(AILayerHandle layer, AIBoolean editable);
    AIErr (*GetLayerPrinted)(AILayerHandle layer, AIBoolean* printed);
    AIErr (*SetLayerPrinted)(AILayerHandle layer, AIBoolean printed);
    AIErr (*GetLayerSelected)(AILayerHandle layer, AIBoolean* selected);
    AIErr (*SetLayerSelected)(AILayerHandle layer, AIBoolean selected);
    // LayerHasArt reports whether the layer holds any art; LayerHasSelectedArt counts only
    // selected art, so it can be false while LayerHasArt is true.
    AIErr (*LayerHasArt)(AILayerHandle layer, AIBoolean* hasArt);
    AIErr (*LayerHasSelectedArt)(AILayerHandle layer, AIBoolean* hasSelected);
    // The template flag is read and set like the other flags, one layer at a time, through its own
    // handle.
    AIErr (*GetLayerIsTemplate)(AILayerHandle layer, AIBoolean* isTemplate);
    AIErr (*SetLayerIsTemplate)(AILayerHandle layer, AIBoolean isTemplate);
    AIErr (*GetLayerDimPlacedImages)(AILayerHandle layer, AIBoolean* dim);
    AIErr (*SetLayerDimPlacedImages)(AILayerHandle layer, AIBoolean dim);
};
