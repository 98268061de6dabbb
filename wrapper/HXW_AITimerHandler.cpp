#include "wrapper/HXW_AITimerHandler.h"

#include "SPMessages.h"
#include "wrapper/HXW_AITimer.h"
#include "wrapper/HXW_Strings.h"

HXW_AITimerHandler::~HXW_AITimerHandler() {
    for (HXW_AITimer*& timer : fTimers) {
        delete timer;
        timer = nullptr;
    }
}

ASErr HXW_AITimerHandler::Dispatch(const char* caller, const char* selector, void* message) {
    if (!HXW_IsEqual(caller, kCallerAITimer)) return 0;
    auto* msg = static_cast<AITimerMessage*>(message);
    for (int32_t i = 0; i < fCount; ++i) {
        if (fTimers[i] && fTimers[i]->GetHandle() == msg->timer) {
            fTimers[i]->Go(message, selector);
            return 0;
        }
    }
    return 0;
}
