// AI Panel Suite: the host's panels (floating palettes that hold a plug-in's view) and the AI
// Panel Flyout Menu Suite for the menus of their tabs. Operations are added here as the plug-in
// comes to call them.
#pragma once

#include "SPTypes.h"

constexpr const char* kAIPanelSuite = "AI Panel Suite";
constexpr int32_t kAIPanelSuiteVersion = 1004;
constexpr const char* kAIPanelFlyoutMenuSuite = "AI Panel Flyout Menu Suite";
constexpr int32_t kAIPanelFlyoutMenuSuiteVersion = 1002;

typedef struct _opaque_AIPanel* AIPanelRef;
typedef struct _opaque_AIPanelFlyoutMenu* AIPanelFlyoutMenuRef;

// A list of icon resource ids; the host copies what it needs, the caller keeps the list.
struct AIPanelIconIDs {
    const uint32_t* ids;
    int32_t count;
};

// A panel size in host panel units.
struct AIPanelSize {
    double width;
    double height;
};

// The panel's native view. The host owns it; a plug-in attaches its own view as the one subview
// and keeps its frame (origin and size, in panel units) up to date. It holds no widget of the host.
struct AIPanelPlatformView {
    void* subview;  // the plug-in's view, null when none is attached
    double frameX;
    double frameY;
    double frameWidth;
    double frameHeight;
};

// Notifications the host sends about a panel; it calls them synchronously, also from inside the
// panel calls that cause them.
typedef void (*AIPanelSizeChangedProc)(AIPanelRef panel);
typedef void (*AIPanelVisibilityChangedProc)(AIPanelRef panel, AIBoolean shown);
typedef void (*AIPanelStateChangedProc)(AIPanelRef panel, int32_t newState);
typedef void (*AIPanelFlyoutMenuItemProc)(AIPanelRef panel, uint32_t itemId);
typedef void (*AIPanelFlyoutMenuPreVisibilityProc)(AIPanelRef panel);

struct AIPanelSuite {
    // The panel's tab icon, as resource ids for the light and the dark colour schemes.
    AIErr (*SetIconResourceID)(AIPanelRef panel, const AIPanelIconIDs* lightIds, const AIPanelIconIDs* darkIds);

    // A new hidden panel: id and title UTF-8, one or two states, its minimum size.
    AIErr (*Create)(SPPluginRef plugin, const char* id, const char* title, int32_t states, AIPanelSize minimumSize,
                    AIBoolean resizable, AIPanelFlyoutMenuRef flyout, void* userData, AIPanelRef* panel);
    AIErr (*Destroy)(AIPanelRef panel);
    AIErr (*Show)(AIPanelRef panel, AIBoolean show);
    AIErr (*IsShown)(AIPanelRef panel, AIBoolean* shown);
    AIErr (*GetUserData)(AIPanelRef panel, void** userData);
    AIErr (*SetTitle)(AIPanelRef panel, const char* title);
    // The title (UTF-8) into a buffer of size bytes, cut at size - 1.
    AIErr (*GetTitle)(AIPanelRef panel, char* title, int32_t size);
    // SVG icons (ids of 24000 and above) for the light and the dark colour schemes.
    AIErr (*SetSVGResourceIDs)(AIPanelRef panel, uint32_t lightId, uint32_t darkId);
    AIErr (*GetPlatformView)(AIPanelRef panel, AIPanelPlatformView** view);
    AIErr (*GetSize)(AIPanelRef panel, AIPanelSize* size);
    // Clamped to the minimum and maximum sizes; a change is told to the size procedure at once.
    AIErr (*SetSize)(AIPanelRef panel, AIPanelSize size);
    AIErr (*GetMinimumSize)(AIPanelRef panel, AIPanelSize* size);
    AIErr (*SetMinimumSize)(AIPanelRef panel, AIPanelSize size);
    AIErr (*GetMaximumSize)(AIPanelRef panel, AIPanelSize* size);
    AIErr (*SetMaximumSize)(AIPanelRef panel, AIPanelSize size);
    AIErr (*SetVerticalResizeStep)(AIPanelRef panel, double step);
    AIErr (*SetFlyoutMenu)(AIPanelRef panel, AIPanelFlyoutMenuRef flyout);
    AIErr (*Move)(AIPanelRef panel, int32_t x, int32_t y);
    AIErr (*SetSizeChangedProc)(AIPanelRef panel, AIPanelSizeChangedProc proc);
    AIErr (*SetVisibilityChangedProc)(AIPanelRef panel, AIPanelVisibilityChangedProc proc);
    AIErr (*SetStateChangedProc)(AIPanelRef panel, AIPanelStateChangedProc proc);
    AIErr (*SetFlyoutMenuProc)(AIPanelRef panel, AIPanelFlyoutMenuItemProc proc);
    AIErr (*SetFlyoutMenuPreVisibilityProc)(AIPanelRef panel, AIPanelFlyoutMenuPreVisibilityProc proc);
};

struct AIPanelFlyoutMenuSuite {
    AIErr (*Create)(AIPanelFlyoutMenuRef* flyout);
    AIErr (*Destroy)(AIPanelFlyoutMenuRef flyout);
};
