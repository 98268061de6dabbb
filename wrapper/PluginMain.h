// The bundle's entry point.
#pragma once

#include "SPTypes.h"

class HXW_AIPlugin;

extern "C" __attribute__((visibility("default"))) ASErr PluginMain(const char* caller, const char* selector,
                                                                    void* message);

// The plug-in object while it exists (null before start-up, after shut-down and after a failed start-up).
HXW_AIPlugin* HXW_CurrentPlugin();
