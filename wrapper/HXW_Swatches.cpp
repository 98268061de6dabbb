#include "wrapper/HXW_Swatches.h"

#include "AICustomColor.h"
#include "AISwatchGroup.h"
#include "AISwatchList.h"
#include "wrapper/HXW_ErrorCodes.h"
#include "wrapper/HXW_Suites.h"

HXW_AICustomColorHandle::HXW_AICustomColorHandle(const AICustomColor& definition, const ai::UnicodeString& name) {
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
    if (AISwatchRef swatch = sAISwatchList->GetSwatchByNameAndType(nullptr, name, kCustomColor)) {
        AIColor color{};
        if (HXW_GetSwatchColor(swatch, &color) != 0) return nullptr;
        isCustomDataModel = false;
        colour.color = color;
        return swatch;
    }

    const ai::UnicodeString groupName(swatchGroupName, kAIUTF8CharacterEncoding);
    AISwatchGroupRef group = nullptr;
    if (sAISwatchGroup->GetSwatchGroupByName(nullptr, groupName, &group) != 0) group = nullptr;
    if (!group) {
        // A group that cannot be made or named leaves nothing to put the swatch in.
        if (sAISwatchGroup->NewSwatchGroup(nullptr, -1, &group) != 0 || !group) return nullptr;
        if (sAISwatchGroup->SetSwatchGroupName(group, groupName) != 0) return nullptr;
    }

    if (isCustomDataModel) {
        // A custom colour that cannot be made must not become paint with a null colour.
        HXW_AICustomColorHandle custom(colour.custom, name);
        if (!custom.GetHandle()) return nullptr;
        AIColor color{};
        color.kind = kCustomColor;
        color.c.color = custom.GetHandle();
        color.c.tint = 0;
        colour.color = color;
        isCustomDataModel = false;
    }

    AISwatchRef swatch = nullptr;
    if (sAISwatchGroup->NewSwatch(group, &colour.color, 0, &swatch) != 0 || !swatch) return nullptr;
    sAISwatchList->SetSwatchName(swatch, name);
    return swatch;
}
