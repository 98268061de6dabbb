// The host notifications that keep the palette current: document changes, art property changes
// (the selection) and the host's interface brightness.
#pragma once

#include "AITypes.h"
#include "wrapper/HXW_AINotifier.h"

// Enables the palette while a document is open. The register-mark tools go back to their default
// paint when the current document is another one than at the last notification, or there is none:
// the host tells of every edit too, and the colours the register-marks dialog gave a tool last
// until the user works on another document.
class DocumentChangedNotifier : public HXW_AINotifier {
public:
    explicit DocumentChangedNotifier(HXW_AIPlugin* plugin);
    ~DocumentChangedNotifier() override;
    ASErr Notify(AINotifierMessage* message) override;

private:
    AIDocumentHandle fLastDocument = nullptr;
};

class SelectedLineTypesUpdateNotifier : public HXW_AINotifier {
public:
    explicit SelectedLineTypesUpdateNotifier(HXW_AIPlugin* plugin);
    ~SelectedLineTypesUpdateNotifier() override;
    ASErr Notify(AINotifierMessage* message) override;
};

class UIColorSchemeNotifier : public HXW_AINotifier {
public:
    explicit UIColorSchemeNotifier(HXW_AIPlugin* plugin);
    ~UIColorSchemeNotifier() override;
    ASErr Notify(AINotifierMessage* message) override;
};
