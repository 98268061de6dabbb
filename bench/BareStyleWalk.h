// The bare art walk the document benchmarks are measured beside: every layer's art, each path's
// style read once through the host's suites, as little as a plug-in can do to look at a selection.
#pragma once

#include <cstdint>

#include "AIArt.h"
#include "AILayer.h"
#include "AIPathStyle.h"
#include "wrapper/HXW_Suites.h"

// The number of styles read.
inline int64_t BareStyleWalk() {
    int32_t count = 0;
    sAILayer->CountLayers(&count);
    int64_t read = 0;
    for (int32_t i = 0; i < count; ++i) {
        AILayerHandle layer = nullptr;
        sAILayer->GetNthLayer(i, &layer);
        AIArtHandle art = nullptr;
        sAIArt->GetFirstArtOfLayer(layer, &art);
        sAIArt->GetArtFirstChild(art, &art);
        for (; art; sAIArt->GetArtSibling(art, &art)) {
            AIPathStyle style{};
            AIBoolean advanced = false;
            read += sAIPathStyle->GetPathStyle(art, &style, &advanced) == 0;
        }
    }
    return read;
}
