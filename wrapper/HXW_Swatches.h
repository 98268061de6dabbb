// Custom colours and swatches of the current document.
#pragma once

#include "AIColor.h"
#include "AIUnicodeString.h"

class HXW_AICustomColorHandle {
public:
    // A new host custom colour of the definition and name; null when the host refuses it (a name
    // in use, no document).
    HXW_AICustomColorHandle(const AICustomColor& definition, const ai::UnicodeString& name);
    virtual ~HXW_AICustomColorHandle() = default;  // the host colour stays

    AICustomColorHandle GetHandle() const { return fHandle; }

private:
    AICustomColorHandle fHandle = nullptr;
};

// The colour area of a line type: an AIColor, or a custom-colour definition while the line type
// has not been made a host colour yet.
union HXW_ColorArea {
    AIColor color;
    AICustomColor custom;
};

ASErr HXW_GetSwatchColor(AISwatchRef swatch, AIColor* color);
// The swatch of the name whose colour is of the kind (AIColorTag) in the list (null: the current
// document's), or null.
AISwatchRef HXW_FindSwatchByName(AISwatchListRef list, const char* name, int32_t colorKind);
// The document's custom-colour swatch for a line type, made (in the named swatch group, made too
// when missing) when there is none. The line type's colour becomes the swatch's colour and its
// custom-data flag is cleared. Null when the swatch cannot be had: the line type is left as it was,
// and what the call made before the failing step (group, colour, swatch) is removed again.
AISwatchRef HXW_FindOrCreateSpotSwatch(bool& isCustomDataModel, const ai::UnicodeString& name, HXW_ColorArea& colour,
                                       const char* swatchGroupName);
