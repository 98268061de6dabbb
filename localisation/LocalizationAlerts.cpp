// Host alerts, shown only when the host allows user interaction.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "AIUser.h"
#include "ASUserInteraction.h"
#include "SPBasic.h"
#include "localisation/Locale_Internal.h"
#include "localisation/LocalizationClient.h"
#include "wrapper/HXW_Suites.h"

namespace {

// Room for one formatted alert: vsnprintf writes at most 511 bytes plus the NUL, and a longer
// message is cut back further at a character boundary.
constexpr size_t kAlertBufferSize = 512;

// Cached host suite. IsUserInteractionAllowed fills it on first success, and
// ForgetUserInteractionSuite clears it.
const ASUserInteractionSuite* sUserInteraction = nullptr;

enum class AlertKind { kError, kWarning };

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
void ShowAlert(AlertKind kind, const char* format, va_list arguments) {
    // Interaction is checked before any look-up or formatting, so nothing is done for an alert
    // that cannot be shown.
    if (!format || !IsUserInteractionAllowed()) return;
    // GetLocalizedString returns format itself when there is no translation, which is why
    // translation != format means one was found.
    const char* translation = GetLocalizedString(format);
    char message[kAlertBufferSize];
    const char* shown = translation;
    // Only an English text containing '%' goes through vsnprintf; any other text is shown as
    // translated, unformatted.
    if (std::strchr(format, '%')) {
        // A translation is a format only when it asks for the same arguments as the English text.
        const char* used = translation != format && !Locale_FormatsMatch(format, translation) ? format : translation;
        const int written = std::vsnprintf(message, sizeof(message), used, arguments);
        // A formatting failure shows an empty message instead of whatever the buffer held.
        if (written < 0) message[0] = '\0';
        // A count of 512 or more means the output was cut at 511 bytes; the NUL is moved to the
        // boundary Locale_CharacterBoundary gives for that position.
        if (written >= static_cast<int>(sizeof(message))) {
            message[Locale_CharacterBoundary(message, sizeof(message) - 1)] = '\0';
        }
        shown = message;
    }
    // The host user suite is checked only here; without it the prepared message is dropped.
    if (!sAIUser) return;
    if (kind == AlertKind::kError) {
        sAIUser->ErrorAlert(shown);
    } else {
        sAIUser->WarningAlert(shown);
    }
}
#pragma GCC diagnostic pop

}  // namespace

bool IsUserInteractionAllowed() {
    if (!sUserInteraction) {
        const void* suite = nullptr;
        if (!sSPBasic ||
            sSPBasic->AcquireSuite(kASUserInteractionSuite, kASUserInteractionSuiteVersion, &suite) != 0 || !suite) {
            // A failed acquisition is not cached, and alerts stay allowed while the suite cannot
            // be had.
            return true;  // asked again next time
        }
        sUserInteraction = static_cast<const ASUserInteractionSuite*>(suite);
    }
    // Only the suite pointer is cached; the permission itself is asked of the host on every call.
    return sUserInteraction->GetInteractionAllowed() != 0;
}

void ForgetUserInteractionSuite() { sUserInteraction = nullptr; }

void ShowErrorAlert(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    ShowAlert(AlertKind::kError, format, arguments);
    va_end(arguments);
}

void ShowWarningAlert(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    ShowAlert(AlertKind::kWarning, format, arguments);
    va_end(arguments);
}
