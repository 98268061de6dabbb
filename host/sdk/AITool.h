// AI Tool Suite: the plug-in's tools in the host's toolbox.
#pragma once

#include "AIUnicodeString.h"
#include "SPTypes.h"

constexpr const char* kAIToolSuite = "AI Tool Suite";

constexpr int16_t kNoTool = -2;            // sameGroupAs / sameToolsetAs: a group or toolset of its own
constexpr int32_t kToolSVGIconType = 1;    // icon ids of 24000 and above
constexpr int32_t kToolPNGIconType = 2;

struct AIAddToolData {
    ai::UnicodeString title;
    ai::UnicodeString tooltip;
    int16_t sameGroupAs = kNoTool;
    int16_t sameToolsetAs = kNoTool;
    int32_t iconType = kToolPNGIconType;
    int32_t normalIconResID = 0;
    int32_t darkIconResID = 0;
};

struct AIToolSuite {
    AIErr (*AddTool)(SPPluginRef self, const char* name, const AIAddToolData* data, int32_t options,
                     AIToolHandle* tool);
    AIErr (*GetToolName)(AIToolHandle tool, const char** name);
    AIErr (*GetToolOptions)(AIToolHandle tool, int32_t* options);
    AIErr (*SetToolOptions)(AIToolHandle tool, int32_t options);
    AIErr (*GetSelectedTool)(AIToolHandle* tool);
    // Selecting a tool sends it "AI Select" (and the tool it replaces "AI Deselect") once the
    // current plug-in call has returned.
    AIErr (*SetSelectedTool)(AIToolHandle tool);
    AIErr (*GetToolNumberFromHandle)(AIToolHandle tool, int16_t* number);
    AIErr (*GetToolHandleFromNumber)(int16_t number, AIToolHandle* tool);
    // Variables the host shows in its info panel while the tool is used; the list ends with -1.
    AIErr (*SetToolInfoVars)(AIToolHandle tool, const int32_t* infoVars);
    AIErr (*SetToolInfoVarValues)(const int32_t* infoVars, void** values);
    AIErr (*SetTooltip)(AIToolHandle tool, const ai::UnicodeString& tooltip);
    // The tool of that name (any plug-in's); null and an error when there is none.
    AIErr (*GetToolHandleFromName)(const char* name, AIToolHandle* tool);
    // A token held around a tool selection the plug-in makes on its own (not on a user's action);
    // *token is null when the host gives none. Every token given is handed back.
    AIErr (*AcquireToolSelectionToken)(void** token);
    AIErr (*ReleaseToolSelectionToken)(void* token);
};
