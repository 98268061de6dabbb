/*
 * Keeps up to 100 timers in fixed slots and hands each "AI Timer" message, with its selector, to
 * the first timer whose handle matches.
 */
#include "wrapper/HXW_AITimerHandler.h"

#include "SPMessages.h"
#include "wrapper/HXW_AITimer.h"
#include "wrapper/HXW_ErrorCodes.h"
#include "wrapper/HXW_Strings.h"

HXW_AITimerHandler::~HXW_AITimerHandler() {
    for (HXW_AITimer*& timer : fTimers) {
        HXW_AITimer* doomed = timer;
        timer = nullptr;
        delete doomed;
    }
}

ASErr HXW_AITimerHandler::Add(HXW_AITimer* timer) {
    if (!timer) return kErrParameter;
    // The duplicate check scans only below fCount, because every listed timer lies there.
    for (int32_t i = 0; i < fCount; ++i) {
        if (fTimers[i] == timer) return 0;
    }
    for (int32_t i = 0; i < kSlots; ++i) {
        if (!fTimers[i]) {
            fTimers[i] = timer;
            // fCount is one past the highest slot ever filled and never shrinks. Adding A and B
            // fills slots 0 and 1 (count 2); removing A frees slot 0, and adding C reuses it with
            // the count still 2.
            if (fCount < i + 1) fCount = i + 1;
            return 0;
        }
    }
    return kErrParameter;
}

ASErr HXW_AITimerHandler::Remove(HXW_AITimer* timer) {
    for (HXW_AITimer*& slot : fTimers) {
        if (timer && slot == timer) {
            slot = nullptr;
            return 0;
        }
    }
    return kErrParameter;
}

ASErr HXW_AITimerHandler::Dispatch(const char* caller, const char* selector, void* message) {
    if (!HXW_IsEqual(caller, kCallerAITimer)) return 0;
    auto* msg = static_cast<AITimerMessage*>(message);
    for (int32_t i = 0; i < fCount; ++i) {
        if (fTimers[i] && fTimers[i]->GetHandle() && fTimers[i]->GetHandle() == msg->timer) {
            fTimers[i]->Go(message, selector);
            return 0;
        }
    }
    return 0;
}
