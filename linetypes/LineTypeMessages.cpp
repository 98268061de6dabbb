#include "linetypes/LineTypeMessages.h"

#include "dialogs/TQADM_MessageDialog.h"
#include "localisation/LocalizationClient.h"

namespace {

LineTypeMessageSink& Sink() {
    static LineTypeMessageSink sSink;
    return sSink;
}

}  // namespace

void SetLineTypeMessageSink(LineTypeMessageSink sink) { Sink() = std::move(sink); }

void ShowTranslatedMessage(const std::string& text) {
    if (Sink()) {
        Sink()(text);
        return;
    }
    // One "OK", right-aligned, that is also the cancel button; the alert shows itself and returns
    // when the user has closed it (at once when the host allows no interaction).
    qTQADM::TQADM_CriticalMessageDialog alert("", true, text.c_str(), false, nullptr, "OK", true);
}

void ShowMessage(const char* text) {
    if (!text) return;
    // The translation lives in the look-up buffer until the next look-up, which the alert makes:
    // copy it.
    ShowTranslatedMessage(GetLocalizedString(text));
}
