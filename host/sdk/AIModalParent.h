// AI Modal Parent Suite: the host window that parents the plug-in's modal dialogs.
#pragma once

#include "SPTypes.h"

constexpr const char* kAIModalParentSuite = "AI Modal Parent Suite";
constexpr int32_t kAIModalParentSuiteVersion = 1002;

struct AIModalParentSuite {
    // The native window of the host's frontmost window (null when the host has none).
    AIErr (*GetModalParentWindow)(void** window);
    // The host is told that a modal dialog of the plug-in begins or ends.
    AIErr (*BeginModal)();
    AIErr (*EndModal)();
};
