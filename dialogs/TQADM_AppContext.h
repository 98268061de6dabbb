// The dialog layer's plug-in reference and the host application context around calls from Qt
// events into plug-in code.
#pragma once

#include "AIContext.h"

namespace qTQADM {

// Set once by the plug-in object at start-up, before any dialog exists.
void SetPluginRef(SPPluginRef plugin);
SPPluginRef GetPluginRef();

// Pushes the plug-in's application context for its lifetime. Without the host's context suite, or
// when the push fails, nothing is pushed and nothing is popped.
class AppContextScope {
public:
    AppContextScope();
    ~AppContextScope();
    AppContextScope(const AppContextScope&) = delete;
    AppContextScope& operator=(const AppContextScope&) = delete;

private:
    AIAppContextHandle fContext = nullptr;
    bool fPushed = false;
};

}  // namespace qTQADM
