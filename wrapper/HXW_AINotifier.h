// A host notifier: registers with the host in its constructor and is owned by the plug-in's
// notifier registry, which routes "AI Notifier" messages to it by handle.
#pragma once

#include "SPTypes.h"

class HXW_AIPlugin;
struct AINotifierMessage;

class HXW_AINotifier {
public:
    HXW_AINotifier(HXW_AIPlugin* plugin, const char* name, const char* type);
    virtual ~HXW_AINotifier();

    HXW_AINotifier(const HXW_AINotifier&) = delete;
    HXW_AINotifier& operator=(const HXW_AINotifier&) = delete;

    virtual ASErr Notify(AINotifierMessage* message);

    AINotifierHandle GetHandle() const { return fHandle; }
    HXW_AIPlugin* GetPlugin() const { return fPlugin; }

protected:
    AINotifierHandle fHandle = nullptr;  // null when the host refused the registration
    HXW_AIPlugin* fPlugin;
};
