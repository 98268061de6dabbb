#include "linetypes/LineTypeAlerts.h"

#include <string>

#include "localisation/LocalizationClient.h"

// The translation is copied before the alert looks anything up, and passed as the alert's
// argument: a "%" in it is shown, never taken as a format.

void ShowLineTypeErrorAlert(const char* text) {
    if (!text) return;
    const std::string translated = GetLocalizedString(text);
    ShowErrorAlert("%s", translated.c_str());
}

void ShowLineTypeWarningAlert(const char* text) {
    if (!text) return;
    const std::string translated = GetLocalizedString(text);
    ShowWarningAlert("%s", translated.c_str());
}
