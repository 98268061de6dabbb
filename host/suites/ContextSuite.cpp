// AI Context Suite: pushes and pops of the plug-in's application context, recorded with their
// depth. A pop must name the innermost context.
#include <vector>

#include "AIContext.h"
#include "SPErrors.h"
#include "host/suites/DialogSuites.h"

namespace dh {
namespace {

// The pushed handles live in a function-local static, so they persist across calls for the whole
// process.
std::vector<AIAppContextHandle>& Stack() {
    static std::vector<AIAppContextHandle> sStack;
    return sStack;
}

AIErr GetPlatformAppWindow(void** window) {
    if (!window) return kSPBadParameterError;
    *window = nullptr;
    return kNoErr;
}

AIErr PushAppContext(SPPluginRef plugin, AIAppContextHandle* context) {
    if (!context) return kSPBadParameterError;
    // Handles come from a counter that starts at 1, so each push gets a value not handed out
    // before in the process.
    static intptr_t sNext = 0;
    *context = reinterpret_cast<AIAppContextHandle>(++sNext);
    Stack().push_back(*context);
    AppContextRecord& record = AppContext();
    record.depth = static_cast<int>(Stack().size());
    if (record.depth > record.deepest) record.deepest = record.depth;
    ++record.pushes;
    record.lastPlugin = plugin;
    return kNoErr;
}

AIErr PopAppContext(AIAppContextHandle context) {
    AppContextRecord& record = AppContext();
    // Every pop is counted, refused ones included. Only the innermost handle may be popped: after
    // pushing A then B, popping A is refused, counted as unmatched, and leaves both contexts
    // pushed.
    ++record.pops;
    if (Stack().empty() || Stack().back() != context) {
        ++record.unmatchedPops;
        return kSPBadParameterError;
    }
    Stack().pop_back();
    record.depth = static_cast<int>(Stack().size());
    return kNoErr;
}

const AIContextSuite kSuite = {GetPlatformAppWindow, PushAppContext, PopAppContext};

}  // namespace

// The record sits outside the anonymous namespace so that tests can read what the suite has seen.
AppContextRecord& AppContext() {
    static AppContextRecord sRecord;
    return sRecord;
}

const void* ContextSuite() { return &kSuite; }

}  // namespace dh
