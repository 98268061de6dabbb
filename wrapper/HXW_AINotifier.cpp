#include "wrapper/HXW_AINotifier.h"

#include "AINotifier.h"
#include "wrapper/HXW_AIPlugin.h"
#include "wrapper/HXW_Suites.h"

HXW_AINotifier::HXW_AINotifier(HXW_AIPlugin* plugin, const char* name, const char* type) : fPlugin(plugin) {
    plugin->UseSuite(kAINotifierSuite);
    // A missing suite counts as a refused registration: the notifier then never matches a message.
    if (!sAINotifier || sAINotifier->AddNotifier(plugin->GetPluginRef(), name, type, &fHandle) != 0) {
        fHandle = nullptr;
    }
}

HXW_AINotifier::~HXW_AINotifier() { fPlugin->RemoveNotifier(this); }

ASErr HXW_AINotifier::Notify(AINotifierMessage*) { return 0; }
