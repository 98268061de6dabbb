#include "linetypes/LineTypeArt.h"

#include <map>

#include "AIArt.h"
#include "AICustomColor.h"
#include "AILayer.h"
#include "AIMatchingArt.h"
#include "AIPathStyle.h"
#include "SPErrors.h"
#include "linetypes/LineTypeLayers.h"
#include "linetypes/LineTypeMessages.h"
#include "wrapper/HXW_AILayer.h"
#include "wrapper/HXW_Environment.h"
#include "wrapper/HXW_Swatches.h"
#include "wrapper/HXW_Suites.h"

namespace {

// One walk over the selection; remembers whether the layer last asked about is another plug-in's.
// A walk over a layer's art knows the layer of everything it meets; a walk from some art asks the
// host for the layer of each selected object.
class ArtCollector {
public:
    ArtCollector(std::vector<AIArtHandle>& paths, ArtSet& others, AILayerHandle layer = nullptr)
        : fPaths(paths), fOthers(others), fLayer(layer) {}

    void Collect(AIArtHandle art) {
        int16_t type = kUnknownArt;
        if (sAIArt->GetArtType(art, &type) != 0) return;
        if (type == kGroupArt) {
            AIArtHandle child = nullptr;
            if (sAIArt->GetArtFirstChild(art, &child) != 0) return;
            while (child) {
                Collect(child);
                if (sAIArt->GetArtSibling(child, &child) != 0) return;
            }
            return;
        }
        int32_t attributes = 0;
        if (sAIArt->GetArtUserAttr(art, kArtSelected | kArtIsClipMask, &attributes) != 0 ||
            !(attributes & kArtSelected)) {
            return;
        }
        AILayerHandle layer = fLayer;
        if (!layer && (sAIArt->GetLayerOfArt(art, &layer) != 0 || !layer)) {
            fOthers.insert(art);
        } else if (IsOther(layer)) {
            fOthers.insert(TopmostBelowLayerGroup(art, layer));
        } else if ((type == kPathArt || type == kCompoundPathArt) && !(attributes & kArtIsClipMask)) {
            fPaths.push_back(art);
        } else {
            fOthers.insert(art);
        }
    }

private:
    bool IsOther(AILayerHandle layer) {
        if (layer != fLastLayer) {
            fLastLayer = layer;
            fLastIsOther = IsOtherMarksLayer(layer);
        }
        return fLastIsOther;
    }

    static AIArtHandle TopmostBelowLayerGroup(AIArtHandle art, AILayerHandle layer) {
        AIArtHandle layerGroup = nullptr;
        if (sAIArt->GetFirstArtOfLayer(layer, &layerGroup) != 0 || !layerGroup) return art;
        for (AIArtHandle current = art;;) {
            AIArtHandle parent = nullptr;
            if (sAIArt->GetArtParent(current, &parent) != 0 || !parent) return art;
            if (parent == layerGroup) return current;
            current = parent;
        }
    }

    std::vector<AIArtHandle>& fPaths;
    ArtSet& fOthers;
    AILayerHandle fLayer;  // null: not known
    AILayerHandle fLastLayer = nullptr;
    bool fLastIsOther = false;
};

double HairlineWidth() { return 1.0 / HXW_GetDocumentScaleFactor(); }

// Tells the line type of art during one operation. Selections are mostly stroked with a few
// colours: the custom colour last asked about is remembered with its answer, so that art of the
// same colour as the art before it is told by comparing colour handles.
class LineTypeReader {
public:
    LineTypeReader() : fHairline(HairlineWidth()) {}

    // The art's line type, null when it is not line-type art. The name stays as it is until the
    // next call.
    const std::string* Read(AIArtHandle art) {
        AICustomColorHandle colour = nullptr;
        if (!LineTypePaint(art, fHairline, &colour)) return nullptr;
        if (!fKnown || colour != fColour) {
            fKnown = true;
            fColour = colour;
            fIsLineType = SpotColourName(colour, fName);
            ++fColourChanges;
        }
        return fIsLineType ? &fName : nullptr;
    }

    // Counts the changes of the colour asked about: an answer worked out from the line type read
    // holds while the count stays the same.
    uint64_t ColourChanges() const { return fColourChanges; }

    // Paint of line-type art: no fill, an overprinted stroke of a custom colour at the hairline.
    static bool LineTypePaint(AIArtHandle art, double hairline, AICustomColorHandle* colour) {
        if (!sAIPathStyle || !sAICustomColor) return false;
        AIPathStyle style{};
        AIBoolean advancedFill = false;
        if (sAIPathStyle->GetPathStyle(art, &style, &advancedFill) != 0) return false;
        if (style.fillPaint || !style.strokePaint || !style.stroke.overprint ||
            style.stroke.color.kind != kCustomColor || style.stroke.width != hairline) {
            return false;
        }
        *colour = style.stroke.color.c.color;
        return true;
    }

    // The name of a three-colour spot colour; false for any other custom colour or an empty name.
    static bool SpotColourName(AICustomColorHandle colour, std::string& name) {
        AICustomColor custom{};
        if (sAICustomColor->GetCustomColor(colour, &custom) != 0 || custom.kind != kCustomThreeColor ||
            !(custom.flag & kCustomSpotColor)) {
            return false;
        }
        ai::UnicodeString colourName;
        if (sAICustomColor->GetCustomColorName(colour, &colourName) != 0) return false;
        name = colourName.as_UTF8();
        return !name.empty();
    }

private:
    double fHairline;
    bool fKnown = false;
    AICustomColorHandle fColour = nullptr;
    bool fIsLineType = false;
    std::string fName;
    uint64_t fColourChanges = 0;
};

// Moves art to the bottom of the layer's art group: 0 and moved, 0 and added to lockedOrHidden when
// the layer is hidden or locked, or an error.
ASErr MoveArtToLayer(AIArtHandle art, AILayerHandle layer, ArtSet& lockedOrHidden) {
    HXW_AILayer target(layer);
    if (!target.IsVisible() || !target.IsEditable()) {
        lockedOrHidden.insert(art);
        return 0;
    }
    AIArtHandle group = target.GetLayerArt();
    if (!group) return kAINotFoundErr;
    return sAIArt->ReorderArt(art, kPlaceInsideOnBottom, group);
}

// The layers of the line types during one move. Making a missing layer may gather the other
// plug-ins' layers, which puts copies in their place and deletes the originals: every layer found
// before is looked up again by its title after a layer was made, which is the only change to the
// layers during a move. Until then a line type's layer, what it allows and its art group are asked
// once.
class LineTypeTargets {
public:
    // 0 and the layer's art group, null when the layer is hidden or locked; else an error.
    ASErr Find(const std::string& name, AIArtHandle* group) {
        *group = nullptr;
        auto known = fTargets.find(name);
        if (known == fTargets.end()) {
            Target target;
            if (ASErr error = Look(name, target)) return error;
            known = fTargets.emplace(name, target).first;
        }
        *group = known->second.group;
        return 0;
    }

    // Counts the layers made: what was found before a layer was made is found again.
    uint64_t LayersMade() const { return fLayersMade; }

private:
    struct Target {
        AIArtHandle group = nullptr;  // null: hidden or locked
    };

    ASErr Look(const std::string& name, Target& target) {
        const ai::UnicodeString title = ai::UnicodeString::FromUTF8(name);
        AILayerHandle layer = nullptr;
        if (ASErr error = sAILayer->GetLayerByTitle(&layer, title)) return error;
        if (!layer) {
            fTargets.clear();
            ++fLayersMade;
            if (ASErr error = CreateMissingLineTypeLayers(name)) return error;
            if (ASErr error = sAILayer->GetLayerByTitle(&layer, title)) return error;
            if (!layer) return kAINotFoundErr;
        }
        HXW_AILayer wrapper(layer);
        if (wrapper.IsVisible() && wrapper.IsEditable()) {
            target.group = wrapper.GetLayerArt();
            if (!target.group) return kAINotFoundErr;
        }
        return 0;
    }

    std::map<std::string, Target> fTargets;
    uint64_t fLayersMade = 0;
};

}  // namespace

bool HasSelectedArt() {
    AIArtHandle* matches = nullptr;
    int32_t count = 0;
    return sAIMatchingArt && sAIMatchingArt->GetSelectedArt(&matches, &count) == 0 && count > 0;
}

void CollectSelectedArt(std::vector<AIArtHandle>& paths, ArtSet& others) {
    if (!sAILayer || !sAIArt) return;
    int32_t count = 0;
    if (sAILayer->CountLayers(&count) != 0) return;
    for (int32_t i = 0; i < count; ++i) {
        AILayerHandle layer = nullptr;
        if (sAILayer->GetNthLayer(i, &layer) != 0 || !layer) return;
        AIBoolean hasSelected = false;
        if (sAILayer->LayerHasSelectedArt(layer, &hasSelected) != 0) return;
        if (!hasSelected) continue;
        AIArtHandle group = nullptr;
        if (sAIArt->GetFirstArtOfLayer(layer, &group) != 0) return;
        ArtCollector(paths, others, layer).Collect(group);
    }
}

void CollectArt(AIArtHandle art, std::vector<AIArtHandle>& paths, ArtSet& others) {
    if (!sAIArt) return;
    ArtCollector(paths, others).Collect(art);
}

bool GetArtLineType(AIArtHandle art, std::string& name) { return GetArtLineType(art, HairlineWidth(), name); }

bool GetArtLineType(AIArtHandle art, double hairline, std::string& name) {
    AICustomColorHandle colour = nullptr;
    return LineTypeReader::LineTypePaint(art, hairline, &colour) && LineTypeReader::SpotColourName(colour, name);
}

ASErr ConvertSelectionToLineType(const LineType& lineType) {
    std::vector<AIArtHandle> paths;
    ArtSet failed;
    CollectSelectedArt(paths, failed);
    if (paths.empty() && failed.empty()) return 0;

    // Without the line type's custom-colour swatch there is no colour to stroke with.
    AIColor colour{};
    AISwatchRef swatch = HXW_FindSwatchByName(nullptr, lineType.name.as_UTF8().c_str(), kCustomColor);
    const bool haveColour = swatch && HXW_GetSwatchColor(swatch, &colour) == 0 && colour.kind == kCustomColor;
    const double hairline = HairlineWidth();
    for (AIArtHandle art : paths) {
        AIPathStyle style{};
        AIBoolean advancedFill = false;
        if (!haveColour || !sAIPathStyle || sAIPathStyle->GetPathStyle(art, &style, &advancedFill) != 0) {
            failed.insert(art);
            continue;
        }
        style.fillPaint = false;
        style.strokePaint = true;
        style.stroke.color = colour;
        style.stroke.overprint = true;
        style.stroke.width = hairline;
        if (sAIPathStyle->SetPathStyle(art, &style) != 0) failed.insert(art);
    }
    if (!failed.empty()) ShowMessage(LineTypeText::kNotConverted);
    return 0;
}

ASErr MoveArtToLineTypeLayer(AIArtHandle art, const std::string& name, ArtSet& lockedOrHidden) {
    if (!sAILayer || !sAIArt) return kSPBadParameterError;
    AILayerHandle layer = nullptr;
    if (ASErr error = sAILayer->GetLayerByTitle(&layer, ai::UnicodeString::FromUTF8(name))) return error;
    if (!layer) return kAINotFoundErr;  // not moved: the caller reports it
    return MoveArtToLayer(art, layer, lockedOrHidden);
}

ASErr MoveSelectionToLineTypeLayers(const std::set<std::string>& names) {
    if (names.empty()) return 0;
    std::vector<AIArtHandle> paths;
    ArtSet failed;
    ArtSet lockedOrHidden;
    CollectSelectedArt(paths, failed);
    LineTypeReader reader;
    LineTypeTargets targets;
    // What the line type last read asks for, worked out again when the colour changes or a layer
    // was made; an error is asked about again with the next path.
    uint64_t colourSeen = 0;
    uint64_t layersSeen = 0;
    bool wanted = false;
    ASErr found = 0;
    AIArtHandle group = nullptr;
    for (AIArtHandle art : paths) {
        const std::string* lineType = reader.Read(art);
        if (!lineType) {
            failed.insert(art);
            continue;
        }
        if (colourSeen != reader.ColourChanges() || layersSeen != targets.LayersMade()) {
            wanted = names.count(*lineType) != 0;
            found = wanted ? targets.Find(*lineType, &group) : 0;
            colourSeen = found ? 0 : reader.ColourChanges();
            layersSeen = targets.LayersMade();
        }
        if (!wanted || found != 0) {
            failed.insert(art);
        } else if (!group) {
            lockedOrHidden.insert(art);
        } else if (sAIArt->ReorderArt(art, kPlaceInsideOnBottom, group) != 0) {
            failed.insert(art);
        }
    }
    if (!lockedOrHidden.empty()) ShowMessage(LineTypeText::kLayersLockedOrHidden);
    if (!failed.empty()) ShowMessage(LineTypeText::kNotMoved);
    return 0;
}

void GetSelectedLineTypes(std::set<std::string>& names) {
    names.clear();
    std::vector<AIArtHandle> paths;
    ArtSet others;
    CollectSelectedArt(paths, others);
    LineTypeReader reader;
    uint64_t colourSeen = 0;
    for (AIArtHandle art : paths) {
        const std::string* lineType = reader.Read(art);
        if (lineType && colourSeen != reader.ColourChanges()) {
            colourSeen = reader.ColourChanges();
            names.insert(*lineType);
        }
    }
}
