// AI User Suite: cursors, alerts and the host's small user-interface services.
// Operations are added here as the plug-in comes to call them; the error alert and the warning
// alert stay next to each other, in that order.
#pragma once

#include "AIColor.h"
#include "SPTypes.h"

constexpr const char* kAIUserSuite = "AI User Suite";

typedef struct _t_AIResourceManagerOpaque* AIResourceManagerHandle;

struct AIUserSuite {
    AIErr (*CreateCursorResourceMgr)(SPPluginRef plugin, AIResourceManagerHandle* manager);
    AIErr (*SetCursor)(int32_t cursorId, AIResourceManagerHandle manager);
    AIErr (*DisposeCursorResourceMgr)(AIResourceManagerHandle manager);
    // Alerts with one "OK" button showing the message (UTF-8).
    AIErr (*ErrorAlert)(const char* messageUtf8);
    AIErr (*WarningAlert)(const char* messageUtf8);

    // The host's colour picker at a position ((-1, -1): the host places it); true when the user
    // confirmed, with the chosen colour in *out.
    AIBoolean (*EditInColorPicker)(AIPoint position, const AIRGBColor& in, AIRGBColor* out);
};
