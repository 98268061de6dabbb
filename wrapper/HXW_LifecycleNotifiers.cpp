/*
 * Each notifier forwards one host notification to its plug-in object. The start-up notifier sets
 * fStarted only after ApplicationStarted returns. The shutdown notifier runs ApplicationShutdown
 * before TearDownDialogs. The start-up action notifier is one-shot: it switches its host notifier
 * off, runs RunStartupActions and deletes itself.
 */
#include "wrapper/HXW_LifecycleNotifiers.h"

#include "AINotifier.h"
#include "SPMessages.h"
#include "wrapper/HXW_AIPlugin.h"
#include "wrapper/HXW_Suites.h"

AppStartupNotifier::AppStartupNotifier(HXW_AIPlugin* plugin)
    : HXW_AINotifier(plugin, "Vorlith Plugin Startup Notifier", kAIApplicationStartedNotifier) {}

ASErr AppStartupNotifier::Notify(AINotifierMessage*) {
    fPlugin->ApplicationStarted();
    fPlugin->fStarted = true;
    return 0;
}

AppShutdownNotifier::AppShutdownNotifier(HXW_AIPlugin* plugin)
    : HXW_AINotifier(plugin, "Vorlith Plugin Shutdown Notifier", kAIApplicationShutdownNotifier) {}

ASErr AppShutdownNotifier::Notify(AINotifierMessage*) {
    fPlugin->ApplicationShutdown();
    fPlugin->TearDownDialogs();
    return 0;
}

SaveUserDataNotifier::SaveUserDataNotifier(HXW_AIPlugin* plugin)
    : HXW_AINotifier(plugin, "Vorlith Plugin Save Data Notifier", kAISaveUserDataNotifier) {}

ASErr SaveUserDataNotifier::Notify(AINotifierMessage*) {
    fPlugin->SaveUserData();
    return 0;
}

HXW_StartupActionNotifier::HXW_StartupActionNotifier(HXW_AIPlugin* plugin)
    : HXW_AINotifier(plugin, "HXW_StartupActionNotifier", kAIOwlAppInitDispatchedNotifier) {}

ASErr HXW_StartupActionNotifier::Notify(AINotifierMessage*) {
    if (fHandle && sAINotifier) sAINotifier->SetNotifierActive(fHandle, false);
    // The plug-in pointer is taken into a local before the actions run.
    HXW_AIPlugin* plugin = fPlugin;
    plugin->RunStartupActions();
    delete this;  // unregisters; the registry touches nothing after Notify
    return 0;
}
