// A layer handle with the last host error of the calls made through it, and the search for layers
// by their properties from the top of the document down.
#pragma once

#include <cstddef>

#include "AITypes.h"

// Layer property bits of the search masks.
enum HXW_LayerProperty : int32_t {
    kHXW_LayerVisible = 0x1,
    kHXW_LayerPreview = 0x2,
    kHXW_LayerEditable = 0x4,
    kHXW_LayerPrinted = 0x8,
    kHXW_LayerSelected = 0x20,
    kHXW_LayerHasArt = 0x40,
    kHXW_LayerHasSelectedArt = 0x80,
    kHXW_LayerTemplate = 0x100,
    kHXW_LayerDimPlacedImages = 0x200,
};

class HXW_AILayer {
public:
    explicit HXW_AILayer(AILayerHandle layer) : fLayer(layer) {}
    virtual ~HXW_AILayer() = default;

    // Each asks the host; without the suite or a handle the default (true for the first four,
    // false for the rest) is returned and the last error is 1.
    bool IsVisible();
    bool IsPreview();
    bool IsEditable();
    bool IsPrinted();
    bool IsSelected();
    bool HasArt();
    bool HasSelectedArt();
    bool IsTemplate();
    bool IsDimPlacedImages();

    // The title as UTF-8 in at most size bytes with its NUL; 1 without suite or handle.
    ASErr GetTitle(char* buffer, size_t size);
    // The layer's art group, null when it cannot be had.
    AIArtHandle GetLayerArt();

    AILayerHandle GetHandle() const { return fLayer; }
    ASErr GetLastError() const { return fLastError; }

private:
    bool Property(AIErr (*get)(AILayerHandle, AIBoolean*), bool fallback);

    AILayerHandle fLayer;
    ASErr fLastError = 0;
};

typedef bool (*HXW_LayerAcceptProc)(AILayerHandle layer, void* argument);

struct HXW_LayerSearch {
    AILayerHandle current;        // null: start at the top; then the layer last found
    int32_t required;             // properties that must all be true
    int32_t forbidden;            // properties that must all be false
    HXW_LayerAcceptProc accept;   // optional last word
    void* argument;
};

void HXW_InitLayerSearch(HXW_LayerSearch* search);
// The next qualifying layer below the current one; false past the last (the search then starts
// again from the top).
bool HXW_FindLayer(HXW_LayerSearch* search, AILayerHandle* layer);
