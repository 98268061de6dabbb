/*
 * Computes the union of the transform bounds of each layer's art group, skipping the layer whose
 * title matches kRegmarkLayerTitle in any letter case, so marks already placed never widen the
 * area they are placed around. Layers are walked with the wrapper's layer search, and any host
 * error stops the walk and is returned.
 */
#include "regmarks/ArtworkBounds.h"

#include <algorithm>
#include <strings.h>

#include "regmarks/RegmarkErrors.h"
#include "regmarks/RegmarkLayer.h"
#include "wrapper/HXW_AIArt.h"
#include "wrapper/HXW_AILayer.h"

namespace {

// Visible bounds without guides.
constexpr int32_t kArtworkBoundsFlags = 0x50;

}  // namespace

ASErr GetArtworkBounds(AIRealRect* bounds) {
    // AIRealRect is left, top, right, bottom, so this starts inverted: left and bottom huge, top
    // and right far negative. The first real bounds replace every side; if no layer adds any, it
    // stays inverted and the final check fails.
    AIRealRect r{1e10, -1e11, -1e11, 1e10};
    HXW_LayerSearch search;
    HXW_InitLayerSearch(&search);
    AILayerHandle handle = nullptr;
    while (HXW_FindLayer(&search, &handle)) {
        HXW_AILayer layer(handle);
        char title[128];
        if (ASErr error = layer.GetTitle(title, sizeof title)) return error;
        if (strcasecmp(title, kRegmarkLayerTitle) == 0) continue;
        AIArtHandle group = layer.GetLayerArt();
        if (!group) {
            if (layer.GetLastError()) return layer.GetLastError();
            continue;  // a layer without a group holds no art
        }
        AIRealRect b;
        if (ASErr error = HXW_AIArt(group).GetTransformBounds(nullptr, kArtworkBoundsFlags, &b)) return error;
        // An empty group reports an inverted rectangle, which changes none of these.
        r.left = std::min(r.left, b.left);
        r.bottom = std::min(r.bottom, b.bottom);
        r.top = std::max(r.top, b.top);
        r.right = std::max(r.right, b.right);
    }
    if (bounds) *bounds = r;
    // Both extents must be strictly positive; bounds is written even when the result is
    // kErrNoArtBounds.
    return r.top > r.bottom && r.right > r.left ? 0 : kErrNoArtBounds;
}
