// AI Path Style Suite: fill and stroke of paths and compound paths, stored as given. A compound path
// and its member paths are painted alike, as in the host: the style set on either is set on all.
#include "AIPathStyle.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/SuiteHelpers.h"

namespace dh {
namespace {

Art* Styled(AIArtHandle handle) {
    Art* art = Live<Art>(handle);
    return art && (art->type == kPathArt || art->type == kCompoundPathArt) ? art : nullptr;
}

// A custom colour in paint must be one of the document's.
bool ValidColor(const AIColor& color) {
    return color.kind != kCustomColor || Live<CustomColor>(color.c.color) != nullptr;
}

AIErr GetPathStyle(AIArtHandle handle, AIPathStyle* style, AIBoolean* hasAdvancedFill) {
    Art* art = Styled(handle);
    if (!art || !style) return kSPBadParameterError;
    if (Failing("GetPathStyle")) return kAIInjectedFailureErr;
    *style = art->style;
    if (hasAdvancedFill) *hasAdvancedFill = false;
    return kNoErr;
}

AIErr SetPathStyle(AIArtHandle handle, const AIPathStyle* style) {
    Art* art = Styled(handle);
    if (!art || !style) return kSPBadParameterError;
    if (Failing("SetPathStyle")) return kAIInjectedFailureErr;
    if (!ValidColor(style->fill.color) || !ValidColor(style->stroke.color)) return kSPBadParameterError;
    if (style->stroke.dash.length < 0 || style->stroke.dash.length > kMaxDashComponents) return kSPBadParameterError;
    Art* compound = art->type == kCompoundPathArt                                    ? art
                    : art->parent && art->parent->type == kCompoundPathArt ? art->parent
                                                                              : nullptr;
    if (compound) {
        compound->style = *style;
        CurrentDoc()->Changed(compound);
        for (const auto& member : compound->children) {
            if (member->type != kPathArt) continue;
            member->style = *style;
            CurrentDoc()->Changed(member.get());
        }
    } else {
        art->style = *style;
        CurrentDoc()->Changed(art);
    }
    ArtPropertiesChanged();
    return kNoErr;
}

const AIPathStyleSuite kSuite = {GetPathStyle, SetPathStyle};

}  // namespace

const void* PathStyleSuite() { return &kSuite; }

}  // namespace dh
