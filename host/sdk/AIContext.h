// AI Context Suite: the plug-in's application context for calls that reach plug-in code from
// outside a host call (Qt events of panels, owner-drawn items and lists). PushAppContext is the
// suite's second operation.
#pragma once

#include "SPTypes.h"

constexpr const char* kAIContextSuite = "AI Context Suite";
constexpr int32_t kAIContextSuiteVersion = 1010;

typedef struct _t_AIAppContextOpaque* AIAppContextHandle;

struct AIContextSuite {
    AIErr (*GetPlatformAppWindow)(void** window);
    AIErr (*PushAppContext)(SPPluginRef plugin, AIAppContextHandle* context);
    AIErr (*PopAppContext)(AIAppContextHandle context);
};
