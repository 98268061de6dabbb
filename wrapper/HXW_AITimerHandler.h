// Owns timers and routes "AI Timer" messages to them by handle (the plug-in registers none).
#pragma once

#include "SPTypes.h"

class HXW_AITimer;

class HXW_AITimerHandler {
public:
    static constexpr int32_t kSlots = 100;

    HXW_AITimerHandler() = default;
    virtual ~HXW_AITimerHandler();

    HXW_AITimerHandler(const HXW_AITimerHandler&) = delete;
    HXW_AITimerHandler& operator=(const HXW_AITimerHandler&) = delete;

    // Puts the timer in the lowest free slot ("PARM" when all are taken); the plug-in itself
    // registers no timer.
    ASErr Add(HXW_AITimer* timer);
    ASErr Remove(HXW_AITimer* timer);
    ASErr Dispatch(const char* caller, const char* selector, void* message);

private:
    int32_t fCount = 0;
    HXW_AITimer* fTimers[kSlots] = {};
};
