// AI User Suite: cursors.
#include "AIUser.h"
#include "SPErrors.h"
#include "host/Host.h"
#include "host/suites/CoreSuites.h"

namespace dh {
namespace {

AIErr CreateCursorResourceMgr(SPPluginRef, AIResourceManagerHandle* manager) {
    static int sManagers = 0;
    *manager = reinterpret_cast<AIResourceManagerHandle>(static_cast<intptr_t>(++sManagers));
    Host::Current()->Log().Write("cursor-manager create");
    return kNoErr;
}

AIErr SetCursor(int32_t cursorId, AIResourceManagerHandle manager) {
    if (!manager) return kSPBadParameterError;
    Host::Current()->Log().Write("cursor " + std::to_string(cursorId));
    return kNoErr;
}

AIErr DisposeCursorResourceMgr(AIResourceManagerHandle) {
    Host::Current()->Log().Write("cursor-manager dispose");
    return kNoErr;
}

const AIUserSuite kSuite = {CreateCursorResourceMgr, SetCursor, DisposeCursorResourceMgr};

}  // namespace

const void* UserSuite() { return &kSuite; }

}  // namespace dh
