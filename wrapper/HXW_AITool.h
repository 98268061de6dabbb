// A host tool, owned by the plug-in's tool registry, which routes "AI Tool" messages to it.
#pragma once

#include "SPTypes.h"

class HXW_AIPlugin;
struct AIToolMessage;
struct AIAddToolData;

class HXW_AITool {
public:
    // Registers the tool with the host. Without tool data a record with no title, no tooltip and
    // its own group and toolset is used. The tooltip is the translated tooltip key; the icons are
    // the light and dark variants (id + 1000, id + 2000) when the bundle has both, else id. The
    // creator then hands the tool to HXW_AIPlugin::AddTool.
    HXW_AITool(HXW_AIPlugin* plugin, const char* toolName, const char* tooltipKey, int32_t options, int32_t iconId,
               AIAddToolData* toolData);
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
