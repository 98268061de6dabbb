// The plug-in's side of localisation: the user-interface language, the catalogue folder, the
// plug-in's own domain, the calls that turn an English text into the user's language, fixed-buffer
// copies and host alerts.
//
// Every user-visible text is its own catalogue key: the English text, escaped so that its dots are
// literal. A translation lives in the locale layer's text buffer until the next look-up: copy it
// before translating another text.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/TextEncodings.h"

class QString;

// The translation of text, or text itself (same pointer) when it is null, empty or has none.
const char* GetLocalizedString(const char* text);
// The same under "context." (unescaped context; its dots separate levels); with convert, the
// translation converted to the system text encoding. A key longer than its 1024-byte buffer is
// not looked up: the text comes back untranslated.
const char* GetLocalizedStringInContext(const char* context, const char* text, bool convert);

// Copies at most size - 1 bytes and a NUL, cut at the first invalid UTF-8 sequence. Nothing is
// written when size is 0. Returns destination.
char* CopyLocalString(char* destination, const char* source, size_t size);
char* CopyQStringToLocalString(char* destination, const QString& source, size_t size);

// Alerts with the host's error or warning alert, shown only when the host allows interaction. A
// format with '%' is translated, checked against the English conversions and formatted into 512
// bytes (longer messages are cut at a character boundary).
void ShowErrorAlert(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ShowWarningAlert(const char* format, ...) __attribute__((format(printf, 1, 2)));
bool IsUserInteractionAllowed();
// Forgets the host's interaction suite (when the plug-in shuts down): the next question asks the
// host again.
void ForgetUserInteractionSuite();

// "pt_BR" when the first preferred language is exactly "pt" or "pt-BR", else "Bundle".
const char* GetUILanguage();
// Sets LOCALE_PATH to the resources folder and TQLANG to the user-interface language. Paths of
// 512 bytes or more are refused with kLocalizationPathTooLong and nothing is set.
int32_t InitLocalization(const char* resourcesPath);
// Sets LOCALE_PATH again (another plug-in may have changed it) and adds the domain.
void LoadLocalization(const char* domain);
int ConvertToSystemEncoding(const char* text, char* destination, size_t size);

constexpr int32_t kLocalizationPathTooLong = ('S' << 24) | ('M' << 16) | ('A' << 8) | 'L';  // "SMAL"
