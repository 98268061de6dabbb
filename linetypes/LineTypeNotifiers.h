// The host notifications that keep the palette current: document changes, art property changes
// (the selection) and the host's interface brightness.
#pragma once

#include "wrapper/HXW_AINotifier.h"

class DocumentChangedNotifier : public HXW_AINotifier {
public:
    explicit DocumentChangedNotifier(HXW_AIPlugin* plugin);
    ~DocumentChangedNotifier() override;
    ASErr Notify(AINotifierMessage* message) override;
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
