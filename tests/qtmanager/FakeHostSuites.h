// A small host for the Qt manager library's tests: a basic suite that serves recording fakes of the
// suites the library uses (preferences, context, user, blocks, panels, UI theme). One per process.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QColor>

#include "AIPanel.h"
#include "SPBasic.h"

namespace fakehost {

struct PanelIconCall {
    AIPanelRef panel;
    std::vector<uint32_t> lightIds;
    std::vector<uint32_t> darkIds;
};

struct State {
    std::vector<std::pair<std::string, int32_t>> acquired;  // name and version, in order
    std::set<std::string> refused;                          // suites that fail to be acquired
    bool hasScrollButtonPreference = false;
    bool scrollButtonsOnSameSide = false;
    bool hasBrightnessPreference = false;
    double brightness = 1.0;
    QColor themeBackground{240, 240, 240};
    QColor themeText{41, 41, 41};
    bool themeFails = false;
    int themeFailingItem = -1;  // the one theme item (0 background, 1 text) that fails
    std::vector<PanelIconCall> panelIconCalls;
    int blocksAllocated = 0;
    int blocksFreed = 0;
    std::vector<std::string> log;  // "panel" for each panel icon set; tests add their own entries
};

State& Current();
// Resets the recorded state (the library keeps the suites it acquired for the rest of the process).
void Reset();
SPBasicSuite* Basic();

}  // namespace fakehost
