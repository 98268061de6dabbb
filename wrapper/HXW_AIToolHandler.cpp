/*
 * Keeps up to kSlots tool pointers in a fixed array and routes each tool message from the host to
 * the tool whose host handle the message names. Add puts a tool in the lowest free slot, Remove
 * empties its slot, and fCount bounds the loops of the destructor, the duplicate check and
 * Dispatch. fCount only grows. Tools still in a slot are deleted with the handler.
 */
#include "wrapper/HXW_AIToolHandler.h"

#include "SPMessages.h"
#include "wrapper/HXW_AITool.h"
#include "wrapper/HXW_ErrorCodes.h"
#include "wrapper/HXW_Strings.h"

HXW_AIToolHandler::~HXW_AIToolHandler() {
    for (int32_t i = 0; i < fCount; ++i) {
        delete fTools[i];  // the tool's destructor nulls its slot
        fTools[i] = nullptr;
    }
}

ASErr HXW_AIToolHandler::Add(HXW_AITool* tool) {
    if (!tool) return kErrParameter;
    for (int32_t i = 0; i < fCount; ++i) {
        // Slots at or past fCount were never filled, so the first fCount slots are enough to find
        // a duplicate, which is accepted without taking a second slot.
        if (fTools[i] == tool) return 0;
    }
    // A slot freed by Remove is reused. With slots 0 to 2 filled and slot 1 removed, the next Add
    // takes slot 1 and fCount stays 3.
    for (int32_t i = 0; i < kSlots; ++i) {
        if (!fTools[i]) {
            fTools[i] = tool;
            if (fCount < i + 1) fCount = i + 1;
            return 0;
        }
    }
    return kErrAddTool;
}

ASErr HXW_AIToolHandler::Remove(HXW_AITool* tool) {
    for (int32_t i = 0; i < kSlots; ++i) {
        if (tool && fTools[i] == tool) {
            fTools[i] = nullptr;
            return 0;
        }
    }
    return kErrRemoveTool;
}

ASErr HXW_AIToolHandler::Dispatch(const char* caller, const char* selector, void* message) {
    if (!HXW_IsEqual(caller, kCallerAITool)) return 0;
    auto* msg = static_cast<AIToolMessage*>(message);
    for (int32_t i = 0; i < fCount; ++i) {
        HXW_AITool* tool = fTools[i];
        // A tool without a host handle is skipped, so a null handle in the message matches no
        // tool.
        if (!tool || !tool->GetHandle() || tool->GetHandle() != msg->tool) continue;
        if (HXW_IsEqual(selector, kSelectorAIEditToolOptions)) return tool->EditOptions(msg);
        if (HXW_IsEqual(selector, kSelectorAITrackToolCursor)) return tool->TrackCursor(msg);
        if (HXW_IsEqual(selector, kSelectorAIToolMouseDown)) return tool->MouseDown(msg);
        if (HXW_IsEqual(selector, kSelectorAIToolMouseDrag)) return tool->MouseDrag(msg);
        if (HXW_IsEqual(selector, kSelectorAIToolMouseUp)) return tool->MouseUp(msg);
        if (HXW_IsEqual(selector, kSelectorAISelectTool)) return tool->Select(msg);
        if (HXW_IsEqual(selector, kSelectorAIDeselectTool)) return tool->Deselect(msg);
        if (HXW_IsEqual(selector, kSelectorAIReselectTool)) return tool->Reselect(msg);
        // The first tool with the message's handle ends the search, even for a selector none of
        // these branches handles.
        return 0;
    }
    return 0;
}
