/*
 * Registers a tool with the host when it is built, and takes it out of the plug-in's tool registry
 * when it is destroyed. Its message handlers do nothing and answer 0, for subclasses to override.
 */
#include "wrapper/HXW_AITool.h"

#include "AITool.h"
#include "wrapper/HXW_AIPlugin.h"
#include "wrapper/HXW_ImageMap.h"
#include "wrapper/HXW_Suites.h"
#include "localisation/LocalizationClient.h"

HXW_AITool::HXW_AITool(HXW_AIPlugin* plugin, const char* toolName, const char* tooltipKey, int32_t options,
                       int32_t iconId, AIAddToolData* toolData)
    : fPlugin(plugin) {
    AIAddToolData local;  // no title, no tooltip, a group and toolset of its own, PNG icons
    // When the caller passes its own record, its tooltip and icon fields are overwritten as well.
    AIAddToolData& data = toolData ? *toolData : local;
    data.tooltip = ai::UnicodeString(GetLocalizedString(tooltipKey), kAIUTF8CharacterEncoding);
    if (HXW_HasIconVariants(plugin->GetPluginRef(), iconId)) {
        data.normalIconResID = iconId + 1000;
        data.darkIconResID = iconId + 2000;
    } else {
        data.normalIconResID = iconId;
        data.darkIconResID = iconId;
    }
    // The PNG or SVG choice tests the given id against 24000, not the shifted variant ids.
    data.iconType = iconId < 24000 ? kToolPNGIconType : kToolSVGIconType;
    plugin->UseSuite(kAIToolSuite);
    // If the tool suite is missing or the host refuses the tool, the handle stays null.
    if (!sAITool || sAITool->AddTool(plugin->GetPluginRef(), toolName, &data, options, &fHandle) != 0) {
        fHandle = nullptr;
    }
}

HXW_AITool::~HXW_AITool() { fPlugin->RemoveTool(this); }

ASErr HXW_AITool::EditOptions(AIToolMessage*) { return 0; }
ASErr HXW_AITool::TrackCursor(AIToolMessage*) { return 0; }
ASErr HXW_AITool::MouseDown(AIToolMessage*) { return 0; }
ASErr HXW_AITool::MouseDrag(AIToolMessage*) { return 0; }
ASErr HXW_AITool::MouseUp(AIToolMessage*) { return 0; }
ASErr HXW_AITool::Select(AIToolMessage*) { return 0; }
ASErr HXW_AITool::Deselect(AIToolMessage*) { return 0; }
ASErr HXW_AITool::Reselect(AIToolMessage*) { return 0; }
