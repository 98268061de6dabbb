// SP Access Suite: the plug-in's access reference.
#pragma once

#include "SPTypes.h"

constexpr const char* kSPAccessSuite = "SP Access Suite";
constexpr int32_t kSPAccessSuiteVersion = 3;

// Acquired under kSPAccessSuite and kSPAccessSuiteVersion, since the SP Basic Suite's AcquireSuite
// takes both.
struct SPAccessSuite {
    ASErr (*GetPluginAccess)(SPPluginRef plugin, SPAccessRef* access);
    ASErr (*AcquirePlugin)(SPPluginRef plugin, SPAccessRef* access);
    ASErr (*ReleasePlugin)(SPAccessRef access);
};
