// AI Timer Suite: periodic "AI Timer" messages.
#pragma once

#include "SPTypes.h"

constexpr const char* kAITimerSuite = "AI Timer Suite";

struct AITimerSuite {
    // The timer's messages reach PluginMain under kCallerAITimer and kSelectorAIGoTimer, as an
    // AITimerMessage carrying this handle.
    AIErr (*AddTimer)(SPPluginRef self, const char* name, int32_t period, AITimerHandle* timer);
    AIErr (*GetTimerName)(AITimerHandle timer, const char** name);
    AIErr (*GetTimerActive)(AITimerHandle timer, AIBoolean* active);
    AIErr (*SetTimerActive)(AITimerHandle timer, AIBoolean active);
    AIErr (*GetTimerPeriod)(AITimerHandle timer, int32_t* period);
    AIErr (*SetTimerPeriod)(AITimerHandle timer, int32_t period);
};
