#include "linetypes/LineTypeMessages.h"

#include <string>

#include "localisation/LocalizationClient.h"

void ShowMessage(const char* text) {
    if (!text) return;
    // The translation lives in the look-up buffer until the next look-up, which the alert makes:
    // copy it, and pass it as the alert's argument, never as its format.
    const std::string translated = GetLocalizedString(text);
    ShowErrorAlert("%s", translated.c_str());
}
