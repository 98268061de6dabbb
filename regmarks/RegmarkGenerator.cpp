/*
 * Turns a mark style and centres into art. PlaceRegmarks chooses the parent group. PlaceRegmarksIn
 * builds one generator for the style's shape and calls it once per centre, stopping at the first
 * error. Round and cross shapes draw under a parent group. Any other shape gets a generator that
 * draws nothing and returns 0. The remaining helpers give generators a corner segment, the shared
 * art name and disposal of art after a failed step.
 */
#include "regmarks/RegmarkGenerator.h"

#include <memory>

#include "AIArt.h"
#include "AILayer.h"
#include "regmarks/RegmarkErrors.h"
#include "regmarks/RegmarkLayer.h"
#include "wrapper/HXW_Suites.h"

RegmarkGenerator::~RegmarkGenerator() = default;

// A generator made without a parent looks the layer group up again on each call.
AIArtHandle RegmarkGenerator::Parent() const { return fParent ? fParent : GetRegmarkLayerGroup(); }

ASErr NoneRegmarkGenerator::Generate(const RegmarkStyle&, const AIRealPoint&) { return 0; }

namespace {

bool DrawsMarks(const RegmarkStyle& style) { return style.shape == kRegmarkRound || style.shape == kRegmarkCross; }

std::shared_ptr<RegmarkGenerator> MakeGenerator(const RegmarkStyle& style, AIArtHandle parent) {
    switch (style.shape) {
    case kRegmarkRound: return std::make_shared<RoundRegmarkGenerator>(parent);
    case kRegmarkCross: return std::make_shared<CrossRegmarkGenerator>(parent);
    default: return std::make_shared<NoneRegmarkGenerator>();
    }
}

}  // namespace

ASErr PlaceRegmark(const RegmarkStyle& style, const AIRealPoint& centre) {
    return PlaceRegmarks(style, std::vector<AIRealPoint>{centre});
}

// An empty list returns 0 without touching any layer. A shape that draws nothing is passed a null
// parent, which is allowed.
ASErr PlaceRegmarks(const RegmarkStyle& style, const std::vector<AIRealPoint>& centres) {
    if (centres.empty()) return 0;
    if (!DrawsMarks(style)) return PlaceRegmarksIn(nullptr, style, centres);
    AILayerHandle created = nullptr;
    AIArtHandle parent = GetRegmarkLayerGroup(&created);
    if (!parent) return kErrRegmarkLayer;
    const ASErr error = PlaceRegmarksIn(parent, style, centres);
    // A "Regmark" layer made for marks that could not be drawn goes again.
    if (error && created) sAILayer->DeleteLayer(created);
    return error;
}

ASErr PlaceRegmarksIn(AIArtHandle parent, const RegmarkStyle& style, const std::vector<AIRealPoint>& centres) {
    // Round and cross generators need a parent; the check comes before any generator is made.
    if (DrawsMarks(style) && !parent) return kErrRegmarkLayer;
    const auto generator = MakeGenerator(style, parent);
    for (const AIRealPoint& centre : centres) {
        if (ASErr error = generator->Generate(style, centre)) return error;
    }
    return 0;
}

AIPathSegment RegmarkCornerSegment(double x, double y) {
    const AIRealPoint p{x, y};
    // Both handles sit on the anchor and the corner flag is set, giving a sharp point with
    // straight sides.
    return AIPathSegment{p, p, p, true};
}

ASErr NameRegmark(AIArtHandle art) {
    // Built once and shared by every mark that is named.
    static const ai::UnicodeString sName(kRegmarkArtName);
    return sAIArt->SetArtName(art, sName);
}

// Returns the error unchanged, so a caller can end with return DisposeOnError(art, error). A null
// art or zero error disposes nothing.
ASErr DisposeOnError(AIArtHandle art, ASErr error) {
    if (error && art) sAIArt->DisposeArt(art);
    return error;
}
