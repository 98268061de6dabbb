/*
 * Wraps a host layer handle so that each property query and title read records the host's last
 * error, and a default is returned when the suite or the handle is missing. Every boolean property
 * goes through a single helper that takes the suite function, or null when the suite is absent.
 * HXW_FindLayer walks the layers from the first one (index 0) through GetNextLayer, asking each
 * layer only for the properties its masks name. The position is kept in the search struct, so
 * repeated calls continue below the layer found last.
 */
#include "wrapper/HXW_AILayer.h"

#include <cstring>
#include <utility>

#include "AIArt.h"
#include "AILayer.h"
#include "wrapper/HXW_Suites.h"

// A null getter, which is what HXW_LAYER_OP gives without the layer suite, counts as missing, just
// like a null handle.
bool HXW_AILayer::Property(AIErr (*get)(AILayerHandle, AIBoolean*), bool fallback) {
    if (!get || !fLayer) {
        fLastError = 1;
        return fallback;
    }
    // The default stays when the host does not write the value.
    AIBoolean value = fallback;
    fLastError = get(fLayer, &value);
    // The result does not depend on fLastError: after a host error the caller gets whatever the
    // host wrote, or else the fallback, so only GetLastError tells the two apart.
    return value != 0;
}

// Yields the named suite function, or null when the layer suite is not acquired.
#define HXW_LAYER_OP(op) (sAILayer ? sAILayer->op : nullptr)

bool HXW_AILayer::IsVisible() { return Property(HXW_LAYER_OP(GetLayerVisible), true); }
bool HXW_AILayer::IsPreview() { return Property(HXW_LAYER_OP(GetLayerPreview), true); }
bool HXW_AILayer::IsEditable() { return Property(HXW_LAYER_OP(GetLayerEditable), true); }
bool HXW_AILayer::IsPrinted() { return Property(HXW_LAYER_OP(GetLayerPrinted), true); }
bool HXW_AILayer::IsSelected() { return Property(HXW_LAYER_OP(GetLayerSelected), false); }
bool HXW_AILayer::HasArt() { return Property(HXW_LAYER_OP(LayerHasArt), false); }
bool HXW_AILayer::HasSelectedArt() { return Property(HXW_LAYER_OP(LayerHasSelectedArt), false); }
bool HXW_AILayer::IsTemplate() { return Property(HXW_LAYER_OP(GetLayerIsTemplate), false); }
bool HXW_AILayer::IsDimPlacedImages() { return Property(HXW_LAYER_OP(GetLayerDimPlacedImages), false); }

ASErr HXW_AILayer::GetTitle(char* buffer, size_t size) {
    if (!sAILayer || !fLayer || !buffer || size == 0) {
        fLastError = 1;
        return fLastError;
    }
    ai::UnicodeString title;
    fLastError = sAILayer->GetLayerTitle(fLayer, &title);
    // The buffer is emptied first, so a host error leaves an empty string rather than stale bytes.
    buffer[0] = '\0';
    if (fLastError == 0) {
        // Cut at a character boundary when the title does not fit.
        const std::string& text = title.as_UTF8();
        // Example: "abé" is 4 bytes (a, b, C3, A9), and with size 4, n starts at 3. The byte
        // text[3] is a continuation byte, so n backs up to 2 and "ab" is copied. When the text
        // fits, n is its whole length.
        size_t n = text.size() < size ? text.size() : size - 1;
        while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
        std::memcpy(buffer, text.data(), n);
        buffer[n] = '\0';
    }
    return fLastError;
}

AIArtHandle HXW_AILayer::GetLayerArt() {
    if (!sAIArt || !fLayer) {
        fLastError = 1;
        return nullptr;
    }
    AIArtHandle art = nullptr;
    fLastError = sAIArt->GetFirstArtOfLayer(fLayer, &art);
    // On a host error the result is null even if the host wrote a handle.
    return fLastError ? nullptr : art;
}

void HXW_InitLayerSearch(HXW_LayerSearch* search) {
    // All fields are zeroed, so the search starts at the top with no required or forbidden
    // property and no accept callback.
    if (search) *search = HXW_LayerSearch{nullptr, 0, 0, nullptr, nullptr};
}

namespace {

// The properties among those wanted; only those are asked for (whether a layer has selected art
// costs the host a walk over the layer's art).
int32_t Properties(AILayerHandle handle, int32_t wanted) {
    // A temporary wrapper whose errors are dropped, so a property the host fails to report counts
    // as that property's default.
    HXW_AILayer layer(handle);
    const std::pair<int32_t, bool (HXW_AILayer::*)()> properties[] = {
        {kHXW_LayerVisible, &HXW_AILayer::IsVisible},
        {kHXW_LayerPreview, &HXW_AILayer::IsPreview},
        {kHXW_LayerEditable, &HXW_AILayer::IsEditable},
        {kHXW_LayerPrinted, &HXW_AILayer::IsPrinted},
        {kHXW_LayerSelected, &HXW_AILayer::IsSelected},
        {kHXW_LayerHasArt, &HXW_AILayer::HasArt},
        {kHXW_LayerHasSelectedArt, &HXW_AILayer::HasSelectedArt},
        {kHXW_LayerTemplate, &HXW_AILayer::IsTemplate},
        {kHXW_LayerDimPlacedImages, &HXW_AILayer::IsDimPlacedImages},
    };
    int32_t bits = 0;
    for (const auto& [bit, ask] : properties) {
        // The wanted bit is tested first, so host getters for unwanted properties are never
        // called.
        if ((wanted & bit) && (layer.*ask)()) bits |= bit;
    }
    return bits;
}

}  // namespace

bool HXW_FindLayer(HXW_LayerSearch* search, AILayerHandle* found) {
    if (!search || !sAILayer) return false;
    AILayerHandle layer = nullptr;
    // Without a current layer the search begins at the first layer; otherwise it continues after
    // the layer found last.
    const AIErr first = search->current ? sAILayer->GetNextLayer(search->current, &layer)
                                        : sAILayer->GetNthLayer(0, &layer);
    if (first) {
        // On a host error the position is reset, so the next call starts again from the top.
        search->current = nullptr;
        return false;
    }
    search->current = layer;
    while (search->current) {
        const int32_t bits = Properties(search->current, search->required | search->forbidden);
        // Example: with required Visible (0x1) and forbidden Template (0x100), a layer whose bits
        // are 0x101 fails the forbidden test.
        const bool qualifies = (bits & search->required) == search->required && (bits & search->forbidden) == 0;
        // The accept callback is consulted only for layers that pass both masks.
        if (qualifies && (!search->accept || search->accept(search->current, search->argument))) {
            if (found) *found = search->current;
            return true;
        }
        AILayerHandle next = nullptr;
        if (sAILayer->GetNextLayer(search->current, &next)) {
            search->current = nullptr;
            return false;
        }
        // A null next layer ends the loop and leaves current null, so the next call restarts from
        // the top.
        search->current = next;
    }
    return false;
}
