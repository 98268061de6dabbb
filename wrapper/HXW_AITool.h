// A host tool, owned by the plug-in's tool registry, which routes "AI Tool" messages to it.
#pragma once

#include "SPTypes.h"

class HXW_AIPlugin;
struct AIToolMessage;

class HXW_AITool {
public:
    virtual ~HXW_AITool();

    HXW_AITool(const HXW_AITool&) = delete;
    HXW_AITool& operator=(const HXW_AITool&) = delete;

    virtual ASErr EditOptions(AIToolMessage* message);
    virtual ASErr TrackCursor(AIToolMessage* message);
    virtual ASErr MouseDown(AIToolMessage* message);
    virtual ASErr MouseDrag(AIToolMessage* message);
    virtual ASErr MouseUp(AIToolMessage* message);
    virtual ASErr Select(AIToolMessage* message);
    virtual ASErr Deselect(AIToolMessage* message);
    virtual ASErr Reselect(AIToolMessage* message);

    AIToolHandle GetHandle() const { return fHandle; }
    HXW_AIPlugin* GetPlugin() const { return fPlugin; }

protected:
    explicit HXW_AITool(HXW_AIPlugin* plugin) : fPlugin(plugin) {}

    AIToolHandle fHandle = nullptr;  // null when the host refused the tool
    HXW_AIPlugin* fPlugin;
};
