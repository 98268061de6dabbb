// The host's panels and flyout menus as the panel suites keep them, and the user's actions on them
// (resizing, showing, hiding, choosing a flyout item), which reach the plug-in through the
// notification procedures it installed, outside any plug-in call.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AIPanel.h"

namespace dh {

const void* PanelFlyoutMenuSuite();

struct PanelRecord {
    SPPluginRef plugin = nullptr;
    std::string id;
    std::string title;
    int32_t states = 1;
    bool resizable = false;
    AIPanelFlyoutMenuRef flyout = nullptr;
    void* userData = nullptr;
    bool shown = false;
    int32_t x = 0;
    int32_t y = 0;
    AIPanelSize size{0, 0};
    AIPanelSize minimum{0, 0};
    AIPanelSize maximum{10000, 10000};
    double verticalStep = 0;
    std::vector<uint32_t> lightIcons;
    std::vector<uint32_t> darkIcons;
    uint32_t lightSvgIcon = 0;
    uint32_t darkSvgIcon = 0;
    AIPanelPlatformView view{};
    AIPanelSizeChangedProc sizeProc = nullptr;
    AIPanelVisibilityChangedProc visibilityProc = nullptr;
    AIPanelStateChangedProc stateProc = nullptr;
    AIPanelFlyoutMenuItemProc flyoutProc = nullptr;
    AIPanelFlyoutMenuPreVisibilityProc flyoutPreVisibilityProc = nullptr;
    int setSizeCalls = 0;  // SetSize calls from the plug-in
};

struct PanelHost {
    std::vector<std::unique_ptr<PanelRecord>> panels;  // live panels, in creation order
    std::set<AIPanelFlyoutMenuRef> flyouts;           // live flyout menus
    int created = 0;
    int destroyed = 0;
    int flyoutsDestroyed = 0;
};
PanelHost& Panels();

// The live panel with the handle or the id; null when there is none.
PanelRecord* FindPanel(AIPanelRef panel);
PanelRecord* FindPanel(const std::string& id);

// The user's actions. Resizing is clamped to the panel's limits like SetSize.
void UserResizePanel(PanelRecord& panel, double width, double height);
void UserShowPanel(PanelRecord& panel, bool show);
void UserChooseFlyoutItem(PanelRecord& panel, uint32_t itemId);
void UserOpenFlyoutMenu(PanelRecord& panel);
void UserChangePanelState(PanelRecord& panel, int32_t state);

}  // namespace dh
