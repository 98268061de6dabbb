// AI Panel Suite: the host's panels (floating palettes that hold a plug-in's view).
// Operations are added here as the plug-in comes to call them.
#pragma once

#include "SPTypes.h"

constexpr const char* kAIPanelSuite = "AI Panel Suite";
constexpr int32_t kAIPanelSuiteVersion = 1004;

typedef struct _opaque_AIPanel* AIPanelRef;

// A list of icon resource ids; the host copies what it needs, the caller keeps the list.
struct AIPanelIconIDs {
    const uint32_t* ids;
    int32_t count;
};

struct AIPanelSuite {
    // The panel's tab icon, as resource ids for the light and the dark colour schemes.
    AIErr (*SetIconResourceID)(AIPanelRef panel, const AIPanelIconIDs* lightIds, const AIPanelIconIDs* darkIds);
};
