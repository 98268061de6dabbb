// AI Notifier Suite: subscribing to host notifications.
#pragma once

#include "SPTypes.h"

constexpr const char* kAINotifierSuite = "AI Notifier Suite";

struct AINotifierSuite {
    // type is one of the notification strings; the host then calls PluginMain with kCallerAINotify
    // and an AINotifierMessage carrying this handle.
    AIErr (*AddNotifier)(SPPluginRef self, const char* name, const char* type, AINotifierHandle* notifier);
    AIErr (*GetNotifierName)(AINotifierHandle notifier, const char** name);
    AIErr (*GetNotifierActive)(AINotifierHandle notifier, AIBoolean* active);
    AIErr (*SetNotifierActive)(AINotifierHandle notifier, AIBoolean active);
    AIErr (*GetNotifierPlugin)(AINotifierHandle notifier, SPPluginRef* plugin);
    AIErr (*CountNotifiers)(int32_t* count);
    AIErr (*GetNthNotifier)(int32_t n, AINotifierHandle* notifier);
};
