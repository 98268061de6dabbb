// SP Plug-ins Suite: the plug-in's name and where it lives.
#pragma once

#include "SPTypes.h"

constexpr const char* kSPPluginsSuite = "SP Plug-ins Suite";
constexpr int32_t kSPPluginsSuiteVersion = 4;

// The host's file specification: on this platform a NUL-terminated POSIX path.
struct SPPlatformFileSpecification {
    char path[1024];
};

struct SPPluginsSuite {
    ASErr (*SetPluginName)(SPPluginRef plugin, const char* name);
    ASErr (*GetPluginName)(SPPluginRef plugin, const char** name);
    ASErr (*GetPluginFileSpecification)(SPPluginRef plugin, SPPlatformFileSpecification* file);
};
