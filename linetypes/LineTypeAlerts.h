// The host's own alerts for the line types' dialogs: the English text is translated and shown in
// the host's error or warning alert.
#pragma once

void ShowLineTypeErrorAlert(const char* text);
void ShowLineTypeWarningAlert(const char* text);
