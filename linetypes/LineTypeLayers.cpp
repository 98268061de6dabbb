/*
 * Places line-type layers in the document's layer stack through the host's layer and art suites.
 * The layers of two other plug-ins are recognised by title, and when they are not one run at the
 * top they are gathered there. Moving a layer means duplicating its art group into a new layer at
 * the top, copying the original's title and attributes to it, then deleting the original and the
 * helper layer. New line-type layers then go, one after another, directly below the last layer of
 * that top run, or at the very top when there is no such run.
 */
#include "linetypes/LineTypeLayers.h"

#include "AIArt.h"
#include "AILayer.h"
#include "wrapper/HXW_ErrorCodes.h"
#include "wrapper/HXW_Suites.h"

namespace {

bool LayerHasTitle(const ai::UnicodeString& title) {
    AILayerHandle found = nullptr;
    sAILayer->GetLayerByTitle(&found, title);  // only a missing layer counts, not the look-up's error
    return found != nullptr;
}

// The visibility, lock, printing, preview, template and image-dimming of one layer given to another.
void CopyLayerAttributes(AILayerHandle from, AILayerHandle to) {
    using Get = AIErr (*)(AILayerHandle, AIBoolean*);
    using Set = AIErr (*)(AILayerHandle, AIBoolean);
    // Getter and setter pairs from the layer suite, applied in this order. When a getter fails,
    // that attribute is skipped without an error.
    const std::pair<Get, Set> attributes[] = {
        {sAILayer->GetLayerVisible, sAILayer->SetLayerVisible},
        {sAILayer->GetLayerPreview, sAILayer->SetLayerPreview},
        {sAILayer->GetLayerPrinted, sAILayer->SetLayerPrinted},
        {sAILayer->GetLayerIsTemplate, sAILayer->SetLayerIsTemplate},
        {sAILayer->GetLayerDimPlacedImages, sAILayer->SetLayerDimPlacedImages},
        {sAILayer->GetLayerEditable, sAILayer->SetLayerEditable},  // last: the others may need it open
    };
    for (const auto& attribute : attributes) {
        AIBoolean value = false;
        if (attribute.first(from, &value) == 0) attribute.second(to, value);
    }
}

}  // namespace

bool IsOtherMarksLayer(AILayerHandle layer) {
    ai::UnicodeString title;
    if (!sAILayer || !layer || sAILayer->GetLayerTitle(layer, &title) != 0) return false;
    // The titles must match exactly in UTF-8, so a layer with a renamed or differently cased title
    // does not count.
    return title.as_UTF8() == "Quillaret" || title.as_UTF8() == "Tessavane";
}

ASErr BringOtherMarksLayersToTop() {
    if (!sAILayer) return kErrParameter;
    int32_t count = 0;
    // When the layers cannot be counted or listed, the error is returned before anything moves.
    if (ASErr error = sAILayer->CountLayers(&count)) return error;
    std::vector<AILayerHandle> others;
    for (int32_t i = 0; i < count; ++i) {
        AILayerHandle layer = nullptr;
        if (ASErr error = sAILayer->GetNthLayer(i, &layer)) return error;
        // A null layer without an error ends the scan, and nothing is moved.
        if (!layer) return 0;
        if (IsOtherMarksLayer(layer)) others.push_back(layer);
    }
    // Moves run only after the scan, so the indices it used are not shifted midway. Each moved
    // layer lands above those moved before it.
    for (AILayerHandle layer : others) {
        if (ASErr error = MoveLayerToTop(layer)) return error;
    }
    return 0;
}

ASErr MoveLayerToTop(AILayerHandle layer) {
    if (!sAILayer || !sAIArt) return kErrParameter;
    AILayerHandle temporary = nullptr;
    // A helper layer is placed above all; the duplicate goes above its art group so that the copy
    // ends up at the top.
    if (ASErr error = sAILayer->InsertLayer(nullptr, kPlaceAboveAll, &temporary)) return error;
    if (!temporary) return 0;
    // Every way out before the end takes the temporary layer (and a copy made) away again.
    AILayerHandle copy = nullptr;
    auto undo = [&](ASErr error) {
        if (copy) sAILayer->DeleteLayer(copy);
        sAILayer->DeleteLayer(temporary);
        return error;
    };
    AIArtHandle temporaryGroup = nullptr;
    AIArtHandle group = nullptr;
    if (ASErr error = sAIArt->GetFirstArtOfLayer(temporary, &temporaryGroup)) return undo(error);
    if (ASErr error = sAIArt->GetFirstArtOfLayer(layer, &group)) return undo(error);
    // When the helper layer has no art group, the move stops with no error and the helper layer is
    // removed.
    if (!temporaryGroup) return undo(0);
    AIArtHandle duplicate = nullptr;
    // Duplicating the layer's whole art group above the helper's group creates a new layer, copy,
    // that holds all of the layer's art.
    if (ASErr error = sAIArt->DuplicateArt(group, kPlaceAbove, temporaryGroup, &duplicate)) return undo(error);
    if (!duplicate) return undo(0);
    if (ASErr error = sAIArt->GetLayerOfArt(duplicate, &copy)) return undo(error);
    // When the duplicate has no layer there is nothing to title, so the move is undone with a
    // parameter error.
    if (!copy) return undo(kErrParameter);
    ai::UnicodeString title;
    if (ASErr error = sAILayer->GetLayerTitle(layer, &title)) return undo(error);
    if (ASErr error = sAILayer->SetLayerTitle(copy, title)) return undo(error);
    // Attribute failures are ignored; only errors with the title or with deletion undo the move.
    CopyLayerAttributes(layer, copy);
    // The original is deleted only once the copy is complete, so any failure before this point
    // leaves the original in place.
    if (ASErr error = sAILayer->DeleteLayer(layer)) return undo(error);
    copy = nullptr;  // the copy is the layer now
    // The helper layer is removed last, and its error is the result.
    return sAILayer->DeleteLayer(temporary);
}

ASErr CreateLineTypeLayers(const std::vector<std::string>& names) {
    // An empty list or a missing layer suite counts as success, with nothing created.
    if (names.empty() || !sAILayer) return 0;
    std::vector<ai::UnicodeString> missing;
    for (const std::string& name : names) {
        ai::UnicodeString title = ai::UnicodeString::FromUTF8(name);
        // Titles that already exist are skipped, so a second call with the same names creates
        // nothing.
        if (!LayerHasTitle(title)) missing.push_back(std::move(title));
    }
    if (missing.empty()) return 0;

    // The other plug-ins' layers must be one run at the top: gather them when they are not.
    int32_t count = 0;
    // Starts as true, so other plug-ins' layers from index 0 onward count as the top run. An other
    // layer that follows a line-type or user layer means the run is broken.
    bool previousWasOther = true;
    if (sAILayer->CountLayers(&count) != 0) {
        BringOtherMarksLayersToTop();
    } else {
        for (int32_t i = 0; i < count; ++i) {
            AILayerHandle layer = nullptr;
            if (sAILayer->GetNthLayer(i, &layer) != 0 || !layer) {
                BringOtherMarksLayersToTop();
                break;
            }
            const bool other = IsOtherMarksLayer(layer);
            // For example, with the layers [other, line, other], index 2 finds an other layer
            // after a non-other one and gathers them.
            if (other && !previousWasOther) {
                BringOtherMarksLayersToTop();
                break;
            }
            previousWasOther = other;
        }
    }

    AILayerHandle anchor = nullptr;
    // The anchor is the last layer of the top run: with [other, other, line] it is index 1. With
    // no run it stays null.
    if (sAILayer->CountLayers(&count) == 0) {
        for (int32_t i = 0; i < count; ++i) {
            AILayerHandle layer = nullptr;
            if (sAILayer->GetNthLayer(i, &layer) != 0 || !layer || !IsOtherMarksLayer(layer)) break;
            anchor = layer;
        }
    }

    for (const ai::UnicodeString& title : missing) {
        AILayerHandle layer = nullptr;
        // Each new layer becomes the next anchor, so the names appear in the given order going
        // down: a and b below the run give [run, a, b].
        const ASErr error = anchor ? sAILayer->InsertLayer(anchor, kPlaceBelow, &layer)
                                   : sAILayer->InsertLayer(nullptr, kPlaceAboveAll, &layer);
        if (error) return error;
        // A null layer without an error stops quietly, and the remaining names get no layer.
        if (!layer) return 0;
        if (ASErr titled = sAILayer->SetLayerTitle(layer, title)) {
            sAILayer->DeleteLayer(layer);  // no untitled layer is left behind
            return titled;
        }
        anchor = layer;
    }
    return 0;
}

ASErr CreateMissingLineTypeLayers(const std::string& name) { return CreateLineTypeLayers({name}); }
