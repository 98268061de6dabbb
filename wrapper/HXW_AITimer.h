// A host timer. The plug-in registers none; the timer registry only routes "AI Timer" messages.
#pragma once

#include "SPTypes.h"

class HXW_AITimer {
public:
    virtual ~HXW_AITimer() = default;
    virtual AITimerHandle GetHandle() const = 0;
    virtual ASErr Go(void* message, const char* selector) = 0;
};
