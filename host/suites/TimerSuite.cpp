// AI Timer Suite: the plug-in's timers; the host fires them on the script's "timer" command.
#include "AITimer.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/SuiteHelpers.h"

namespace dh {
namespace {

// Unknown handles, null included, give null here, which every accessor turns into
// kSPBadParameterError.
TimerRecord* Timer(AITimerHandle handle) { return CurrentHost().UI().FindTimer(handle); }

AIErr AddTimer(SPPluginRef, const char* name, int32_t period, AITimerHandle* timer) {
    // The out-handle is cleared first so that every failure leaves it null.
    if (timer) *timer = nullptr;
    // A period of zero is accepted; only negative periods are refused.
    if (!name || !timer || period < 0) return kSPBadParameterError;
    if (Failing("AddTimer")) return kAIInjectedFailureErr;
    auto record = std::make_unique<TimerRecord>();
    record->name = name;
    record->period = period;
    *timer = reinterpret_cast<AITimerHandle>(record.get());
    CurrentHost().Log().Write(std::string("add-timer ") + name + " period=" + std::to_string(period));
    CurrentHost().UI().timers.push_back(std::move(record));
    return kNoErr;
}

AIErr GetTimerName(AITimerHandle handle, const char** name) {
    TimerRecord* t = Timer(handle);
    if (!t || !name) return kSPBadParameterError;
    *name = t->name.c_str();
    return kNoErr;
}

AIErr GetTimerActive(AITimerHandle handle, AIBoolean* active) {
    TimerRecord* t = Timer(handle);
    if (!t || !active) return kSPBadParameterError;
    *active = t->active;
    return kNoErr;
}

AIErr SetTimerActive(AITimerHandle handle, AIBoolean active) {
    TimerRecord* t = Timer(handle);
    if (!t) return kSPBadParameterError;
    // Any nonzero value counts as active.
    t->active = active != 0;
    return kNoErr;
}

AIErr GetTimerPeriod(AITimerHandle handle, int32_t* period) {
    TimerRecord* t = Timer(handle);
    if (!t || !period) return kSPBadParameterError;
    *period = t->period;
    return kNoErr;
}

AIErr SetTimerPeriod(AITimerHandle handle, int32_t period) {
    TimerRecord* t = Timer(handle);
    // The same period rule as AddTimer: zero is allowed, negative is refused and leaves the period
    // unchanged.
    if (!t || period < 0) return kSPBadParameterError;
    t->period = period;
    return kNoErr;
}

const AITimerSuite kSuite = {AddTimer, GetTimerName, GetTimerActive, SetTimerActive, GetTimerPeriod, SetTimerPeriod};

}  // namespace

const void* TimerSuite() { return &kSuite; }

}  // namespace dh
