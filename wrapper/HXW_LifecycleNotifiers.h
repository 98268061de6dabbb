// The notifiers with which the host reports the plug-in's life: application started, application
// shut down, user data to be saved, and the host's own initialisation done (start-up actions).
#pragma once

#include "wrapper/HXW_AINotifier.h"

class AppStartupNotifier : public HXW_AINotifier {
public:
    explicit AppStartupNotifier(HXW_AIPlugin* plugin);
    ASErr Notify(AINotifierMessage* message) override;
};

class AppShutdownNotifier : public HXW_AINotifier {
public:
    explicit AppShutdownNotifier(HXW_AIPlugin* plugin);
    ASErr Notify(AINotifierMessage* message) override;
};

class SaveUserDataNotifier : public HXW_AINotifier {
public:
    explicit SaveUserDataNotifier(HXW_AIPlugin* plugin);
    ASErr Notify(AINotifierMessage* message) override;
};

class HXW_StartupActionNotifier : public HXW_AINotifier {
public:
    explicit HXW_StartupActionNotifier(HXW_AIPlugin* plugin);
    ASErr Notify(AINotifierMessage* message) override;
};
