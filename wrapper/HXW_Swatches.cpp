/*
 * Wraps host custom-colour and swatch calls. HXW_FindOrCreateSpotSwatch first looks for the
 * current document's custom-colour swatch of the name and takes its colour. Otherwise it finds or
 * makes the named group, makes a host custom colour when the colour area holds a definition, then
 * makes and names the swatch. Each failure removes only what this call made. Only the two success
 * paths write the caller's colour area and clear its flag.
 */
#include "wrapper/HXW_Swatches.h"

#include "AICustomColor.h"
#include "AISwatchGroup.h"
#include "AISwatchList.h"
#include "wrapper/HXW_ErrorCodes.h"
#include "wrapper/HXW_Suites.h"

HXW_AICustomColorHandle::HXW_AICustomColorHandle(const AICustomColor& definition, const ai::UnicodeString& name) {
    // fHandle is reset because a failing NewCustomColor may have written to it.
    if (!sAICustomColor || sAICustomColor->NewCustomColor(&definition, name, &fHandle) != 0) fHandle = nullptr;
}

ASErr HXW_GetSwatchColor(AISwatchRef swatch, AIColor* color) {
    if (!sAISwatchList) return kErrParameter;
    return sAISwatchList->GetAIColor(swatch, color);
}

AISwatchRef HXW_FindSwatchByName(AISwatchListRef list, const char* name, int32_t colorKind) {
    if (!sAISwatchList || !name) return nullptr;
    return sAISwatchList->GetSwatchByNameAndType(list, ai::UnicodeString(name, kAIUTF8CharacterEncoding), colorKind);
}

AISwatchRef HXW_FindOrCreateSpotSwatch(bool& isCustomDataModel, const ai::UnicodeString& name, HXW_ColorArea& colour,
                                       const char* swatchGroupName) {
    if (!sAISwatchList || !sAISwatchGroup || !swatchGroupName) return nullptr;
    // A null list means the current document. Only a swatch of custom-colour kind matches.
    if (AISwatchRef swatch = sAISwatchList->GetSwatchByNameAndType(nullptr, name, kCustomColor)) {
        AIColor color{};
        if (HXW_GetSwatchColor(swatch, &color) != 0) return nullptr;
        isCustomDataModel = false;
        colour.color = color;
        return swatch;
    }

    // What this call makes is taken out again when a later step fails, so that a failing host leaves
    // no unnamed or extra groups, colours or swatches behind.
    const ai::UnicodeString groupName(swatchGroupName, kAIUTF8CharacterEncoding);
    AISwatchGroupRef group = nullptr;
    // A failing lookup ends the call, while a group that is simply missing comes back null and is
    // made below.
    if (sAISwatchGroup->GetSwatchGroupByName(nullptr, groupName, &group) != 0) return nullptr;
    AISwatchGroupRef madeGroup = nullptr;
    auto removeMadeGroup = [&madeGroup] {
        if (madeGroup) sAISwatchGroup->RemoveSwatchGroup(nullptr, madeGroup);
    };
    if (!group) {
        if (sAISwatchGroup->NewSwatchGroup(nullptr, -1, &group) != 0 || !group) return nullptr;
        madeGroup = group;
        if (sAISwatchGroup->SetSwatchGroupName(group, groupName) != 0) {
            removeMadeGroup();
            return nullptr;
        }
    }

    AICustomColorHandle madeColor = nullptr;
    // Work goes on a copy, so the caller's colour area stays unchanged until the swatch exists and
    // is named.
    HXW_ColorArea color = colour;
    // The union's custom member is read only while the flag says it holds a definition.
    if (isCustomDataModel) {
        // A custom colour that cannot be made must not become paint with a null colour.
        HXW_AICustomColorHandle custom(colour.custom, name);
        if (!custom.GetHandle()) {
            removeMadeGroup();
            return nullptr;
        }
        madeColor = custom.GetHandle();
        // The colour is zeroed, then becomes a custom-kind colour with tint 0 that refers to the
        // new host colour.
        color.color = AIColor{};
        color.color.kind = kCustomColor;
        color.color.c.color = madeColor;
        color.color.c.tint = 0;
    }
    // Only a colour made by this call is deleted. The existing-swatch path never makes one.
    auto removeMadeColor = [&madeColor] {
        if (madeColor && sAICustomColor) sAICustomColor->DeleteCustomColor(madeColor);
    };

    AISwatchRef swatch = nullptr;
    if (sAISwatchGroup->NewSwatch(group, &color.color, 0, &swatch) != 0 || !swatch) {
        removeMadeGroup();
        removeMadeColor();
        return nullptr;
    }
    // An unnamed swatch would not be found again: the next conversion would make another.
    if (sAISwatchList->SetSwatchName(swatch, name) != 0) {
        // The unnamed swatch goes first, then the group and colour this call made.
        sAISwatchList->RemoveSwatch(nullptr, swatch);
        removeMadeGroup();
        removeMadeColor();
        return nullptr;
    }
    colour = color;
    isCustomDataModel = false;
    return swatch;
}
