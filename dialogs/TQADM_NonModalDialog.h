// Non-modal dialogs that live in a host panel: the host owns the panel (title, tab, docking, icon,
// flyout menu, show and hide, size limits); the dialog widget sits in a palette widget attached to
// the panel's native view. Host notifications reach the dialog inside the plug-in's application
// context.
#pragma once

#include <QWidget>

#include <cstdint>
#include <map>
#include <vector>

#include "AIPanel.h"
#include "dialogs/TQADM_Dialog.h"

namespace qTQADM {

class TQADM_Menu;
class TQADM_NonModalDialog;

// The Qt widget whose view is the subview of the host panel's native view; the dialog widget is its
// only child.
class QAIPaletteWidget : public QWidget {
public:
    explicit QAIPaletteWidget(AIPanelPlatformView* panelView);
    ~QAIPaletteWidget() override;

    // Qt's inclusive rectangle; the native frame and the widget follow it.
    void SyncNativeFrame(const QRect& r);
    AIPanelPlatformView* PanelView() const { return fPanelView; }

protected:
    bool focusNextPrevChild(bool next) override;

private:
    AIPanelPlatformView* fPanelView;
};

// The action of one flyout menu item.
class TQADM_MenuHandler {
public:
    virtual ~TQADM_MenuHandler() = default;
    virtual void Invoke(uint32_t itemId) = 0;
};

class TQADM_AbstractMenu {
public:
    virtual ~TQADM_AbstractMenu() = default;
    virtual int32_t& NextItemId() = 0;
    virtual std::map<uint32_t, TQADM_MenuHandler*>& ItemMap() = 0;
    virtual std::vector<TQADM_MenuHandler*>& HandlerList() = 0;
    virtual TQADM_AbstractMenu* Menu() = 0;
    virtual TQADM_NonModalDialog* Owner() = 0;

    AIPanelFlyoutMenuRef GetFlyoutMenu() const { return fFlyout; }

protected:
    AIPanelFlyoutMenuRef fFlyout = nullptr;
};

// The panel's flyout menu. It owns its handlers; a handler stored both in the map and in the list
// (or under two ids) is deleted once.
class TQADM_Menu : public TQADM_AbstractMenu {
public:
    explicit TQADM_Menu(TQADM_NonModalDialog* owner);
    ~TQADM_Menu() override;
    TQADM_Menu(const TQADM_Menu&) = delete;
    TQADM_Menu& operator=(const TQADM_Menu&) = delete;

    int32_t& NextItemId() override { return fNextItemId; }
    std::map<uint32_t, TQADM_MenuHandler*>& ItemMap() override { return fItemMap; }
    std::vector<TQADM_MenuHandler*>& HandlerList() override { return fHandlers; }
    TQADM_AbstractMenu* Menu() override { return this; }
    TQADM_NonModalDialog* Owner() override { return fOwner; }

    // Runs the handler stored under exactly that id; an unknown id does nothing.
    void Dispatch(uint32_t itemId);

private:
    void FreeHandlers();

    TQADM_NonModalDialog* fOwner;
    int32_t fNextItemId = 1;
    std::map<uint32_t, TQADM_MenuHandler*> fItemMap;
    std::vector<TQADM_MenuHandler*> fHandlers;
};

class TQADM_NonModalDialog : public QWidget, public TQADM_Dialog {
    Q_OBJECT

public:
    // Panel notification codes given to PanelNotify.
    enum EPanelNotification : int32_t { kPanelSizeChanged = 1, kPanelStateChanged = 4, kPanelShown = 5, kPanelHidden = 6 };

    TQADM_NonModalDialog();
    ~TQADM_NonModalDialog() override;

    // Creates the host panel and builds the dialog in it; the host's error when the panel could not
    // be made (the dialog then has no panel and no items).
    AIErr CreatePanel(const char* name, int style, int twoStates, int iconId);

    void Setup() override;
    virtual void CommitPanelItems() { CommitItems(); }
    QWidget* GetWidget() override { return this; }
    void CreateItems() override;
    virtual void PrepareItems() {}
    void SetTitle(const char* text, bool localise) override;
    void GetTitle(char* buffer, int length) override;
    void SetSize(int width, int height) override;
    void GetLocalRect(ADMRect& rect) override { GetBoundsRect(rect); }
    void SetLocalRect(const ADMRect& rect) override { SetSize(rect.Width(), rect.Height()); }
    void GetBoundsRect(ADMRect& rect) override;
    virtual void ExtraPanelHook() {}
    virtual void FlyoutMenuAboutToShow() {}
    const LayoutMetrics& GetLayoutMetrics() override { return LayoutMetrics::NonModal(); }
    bool IsResizable() override;
    void PanelNotify(int code) override;
    bool IsDialogReady() override { return true; }
    TQADM_Item* GetSenderItem() override;

    void SetMinimumWidth(int width);
    void SetMaximumWidth(int width);
    void SetMinimumHeight(int height);
    void SetVerticalResizeStep(int step);
    bool IsPanelShown();
    void ShowPanel(bool show);
    void Enable(bool enable) { setEnabled(enable); }

    AIPanelRef GetPanel() const { return fPanel; }
    QAIPaletteWidget* GetPaletteWidget() const { return fPaletteWidget; }
    TQADM_Menu* GetFlyoutMenu() const { return fFlyoutMenu; }
    void SetFlyoutMenu(AIPanelFlyoutMenuRef flyout);
    // Dialog pixels per host panel unit: the host's interface scale over the device pixel ratio.
    static double PanelScale();

    // The host's notifications, as installed on the panel.
    static void SizeChangedProc(AIPanelRef panel);
    static void VisibilityChangedProc(AIPanelRef panel, AIBoolean shown);
    static void StateChangedProc(AIPanelRef panel, int32_t state);
    static void FlyoutItemProc(AIPanelRef panel, uint32_t itemId);
    static void FlyoutPreVisibilityProc(AIPanelRef panel);

public slots:
    void OnButtonClicked() override;
    void OnPictureButtonClicked() override;
    void OnLabelClicked() override;
    void OnHyperlinkClicked() override;
    void OnPictureLabelClicked() override;
    void OnRadioButtonClicked() override;
    void OnCheckBoxClicked() override;
    void OnListBoxChanged() override;
    void OnListBoxChangedAsync() override;
    void OnListBoxItemDoubleClicked() override;
    void OnComboBoxChanged() override;
    void OnComboBoxEdited() override;
    void OnComboBoxEditedAsync() override;
    void OnSliderChanged() override;
    void OnSliderMoved() override;
    void OnScrollBarChanged() override;
    void OnTextEditChanged() override;
    void OnIntermediateTextEditChanged() override;
    void OnNumericTextEditChanged() override;
    void OnTextEditSelectionChanged() override;
    void OnActiveTabPanelChanged() override;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    void SetPanelIcon(int lightId, int darkId);
    void SetPanelSizeNow();

    AIPanelRef fPanel = nullptr;
    QAIPaletteWidget* fPaletteWidget = nullptr;
    TQADM_Menu* fFlyoutMenu = nullptr;
    int fFocusTimer = 0;
    int fResizeTimer = 0;
    double fPendingWidth = 0;
    double fPendingHeight = 0;
    bool fInVisibilityNotification = false;
};

// Hands the keyboard back to the host: the host's main window becomes key and Qt's focus is cleared.
void ReturnFocusToHost();
// How many times the keyboard went back to the host (for checks).
int ReturnFocusToHostCount();

}  // namespace qTQADM
