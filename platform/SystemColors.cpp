/*
 * Stores a highlight colour pair that sampling returns only after it has been set.
 */
#include "platform/SystemColors.h"

namespace platform {
namespace {

// False until SetSystemHighlight runs, and false again after ClearSystemHighlight.
bool sHasHighlight = false;
RgbColor sBackground{};
RgbColor sText{};

}  // namespace

bool SampleSystemHighlight(RgbColor* background, RgbColor* text) {
    if (!sHasHighlight) return false;
    // Either output may be null and is then skipped.
    if (background) *background = sBackground;
    if (text) *text = sText;
    return true;
}

void SetSystemHighlight(RgbColor background, RgbColor text) {
    sBackground = background;
    sText = text;
    sHasHighlight = true;
}

// Leaves the stored colours as they are; sampling just fails until they are set again.
void ClearSystemHighlight() { sHasHighlight = false; }

}  // namespace platform
