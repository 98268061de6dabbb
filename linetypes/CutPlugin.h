// The concrete plug-in object: declares and acquires the host suites the plug-in uses and finds its
// resources at start-up.
#pragma once

#include "wrapper/HXW_AIPlugin.h"

class CutLayerDialog;
class CutTool;
class FyrnelLayerMenu;
class FyrnelLegalNoticesMenu;
class FyrnelMenu;
class FyrnelPreferencesMenu;
class DocumentChangedNotifier;
class SelectedLineTypesUpdateNotifier;
class UIColorSchemeNotifier;

class CutPlugin : public HXW_AIPlugin {
public:
    explicit CutPlugin(SPMessageData* message);
    ~CutPlugin() override;

    static CutPlugin* GetInstance();

    ASErr ApplicationStarted() override;
    ASErr ApplicationShutdown() override;

    // The palette; null before the application has started and after it has shut down.
    CutLayerDialog* GetLayerDialog() const { return fLayerDialog; }
    // The register-mark tool of the index (0 round, 1 cross); null for any other index.
    CutTool* GetTool(int32_t index) const;
    // The same through a pointer to the index; null for a null pointer.
    CutTool* GetToolAt(const int32_t* index) const;
    // Both tools back to their default paint.
    void ResetToolPaint();
    // The start-up action that selects the register-mark tool used last.
    static void SelectSavedTool(void* plugin);

private:
    void DeclareSuites();
    void CreateTools();
    void CreateMenus();

    // Owned by the tool and notifier registries and the dialog list.
    CutTool* fTools[2] = {nullptr, nullptr};
    AIMenuItemHandle fSubmenuItem = nullptr;  // the plug-in's submenu in the host's menu
    FyrnelMenu* fRegmarkMenu = nullptr;
    FyrnelLayerMenu* fLayerMenu = nullptr;
    FyrnelPreferencesMenu* fPreferencesMenu = nullptr;
    FyrnelLegalNoticesMenu* fLegalNoticesMenu = nullptr;
    DocumentChangedNotifier* fDocumentChangedNotifier = nullptr;
    SelectedLineTypesUpdateNotifier* fSelectedLineTypesNotifier = nullptr;
    UIColorSchemeNotifier* fColorSchemeNotifier = nullptr;
    CutLayerDialog* fLayerDialog = nullptr;
};
