/*
 * Handlers the host calls on its notifications. Each looks the palette up through ShownPalette at
 * every call rather than holding it, so a hidden panel or a plugin that is gone is simply skipped.
 * DocumentChangedNotifier alone keeps state: the document seen at its previous call.
 */
#include "linetypes/LineTypeNotifiers.h"

#include "AIDocument.h"
#include "SPMessages.h"
#include "linetypes/CutLayerDialog.h"
#include "linetypes/CutPlugin.h"
#include "qtmanager/QtManager.h"
#include "wrapper/HXW_Suites.h"

namespace {

// The palette while its panel is shown; null otherwise (also once the application has shut down).
CutLayerDialog* ShownPalette() {
    CutPlugin* plugin = CutPlugin::GetInstance();
    CutLayerDialog* palette = plugin ? plugin->GetLayerDialog() : nullptr;
    return palette && palette->IsPanelShown() ? palette : nullptr;
}

}  // namespace

DocumentChangedNotifier::DocumentChangedNotifier(HXW_AIPlugin* plugin)
    : HXW_AINotifier(plugin, kAIDocumentChangedNotifier, kAIDocumentChangedNotifier) {}

DocumentChangedNotifier::~DocumentChangedNotifier() = default;

ASErr DocumentChangedNotifier::Notify(AINotifierMessage*) {
    AIDocumentHandle document = nullptr;
    // A failed lookup counts as no document, so the palette is disabled and the tool paint is
    // reset.
    if (!sAIDocument || sAIDocument->GetDocument(&document) != 0) document = nullptr;
    if (CutLayerDialog* palette = ShownPalette()) palette->Enable(document != nullptr);
    // fLastDocument starts null, so the first notification always resets the paint; after that,
    // only a change of document or no document does.
    if (!document || document != fLastDocument) {
        if (CutPlugin* plugin = CutPlugin::GetInstance()) plugin->ResetToolPaint();
    }
    // Stored after the comparison, so the next call compares against this call's document.
    fLastDocument = document;
    return 0;
}

SelectedLineTypesUpdateNotifier::SelectedLineTypesUpdateNotifier(HXW_AIPlugin* plugin)
    : HXW_AINotifier(plugin, kAIArtPropertiesChangedNotifier, kAIArtPropertiesChangedNotifier) {}

SelectedLineTypesUpdateNotifier::~SelectedLineTypesUpdateNotifier() = default;

ASErr SelectedLineTypesUpdateNotifier::Notify(AINotifierMessage*) {
    // Runs on every art property change, so Refresh is called often while the palette is shown.
    if (CutLayerDialog* palette = ShownPalette()) palette->Refresh();
    return 0;
}

UIColorSchemeNotifier::UIColorSchemeNotifier(HXW_AIPlugin* plugin)
    : HXW_AINotifier(plugin, "UI Color Scheme Notifier", kAIUIBrightnessChangedNotifier) {}

UIColorSchemeNotifier::~UIColorSchemeNotifier() = default;

ASErr UIColorSchemeNotifier::Notify(AINotifierMessage*) {
    TQADMQtManager::QtManager::UpdateUIColorScheme();
    return 0;
}
