// Owns the plug-in's tools (at most ten) and routes "AI Tool" messages to them by handle.
#pragma once

#include "SPTypes.h"

class HXW_AITool;

class HXW_AIToolHandler {
public:
    static constexpr int32_t kSlots = 10;

    HXW_AIToolHandler() = default;
    virtual ~HXW_AIToolHandler();

    HXW_AIToolHandler(const HXW_AIToolHandler&) = delete;
    HXW_AIToolHandler& operator=(const HXW_AIToolHandler&) = delete;

    ASErr Add(HXW_AITool* tool);
    ASErr Remove(HXW_AITool* tool);
    ASErr Dispatch(const char* caller, const char* selector, void* message);

    int32_t Count() const { return fCount; }
    HXW_AITool* Slot(int32_t i) const { return fTools[i]; }

private:
    int32_t fCount = 0;  // one past the highest slot ever used
    HXW_AITool* fTools[kSlots] = {};
};
