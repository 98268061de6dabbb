/*
 * Non-modal dialogs live inside host panels managed through the sAIPanel suite. CreatePanel makes
 * the panel with the dialog as its user data, hooks the host's size, visibility, state and flyout
 * callbacks, sets the icon and runs Setup, which places the dialog in a QAIPaletteWidget bound to
 * the panel's platform view. Each host callback finds its dialog again through that user data and
 * runs inside GuardQtEntry in the application context. Sizes move between Qt pixels and panel
 * units through PanelScale. Focus goes back to the host on Escape, or a short while after the
 * dialog itself takes focus.
 */
#include "dialogs/TQADM_NonModalDialog.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimerEvent>

#include <cmath>
#include <set>
#include <string>

#include "AIPanel.h"
#include "AIUser.h"
#include "SPBlocks.h"
#include "SPErrors.h"
#include "dialogs/ADMFonts.h"
#include "dialogs/IADMDrawer.h"
#include "dialogs/TQADM_AppContext.h"
#include "dialogs/TQADM_Item.h"
#include "dialogs/TQADM_QtEntry.h"
#include "localisation/LocalizationClient.h"
#include "qtmanager/QtManager.h"
#include "qtmanager/SharedResources.h"
#include "qtmanager/TQADMShared.h"
#include "wrapper/HXW_ImageMap.h"
#include "wrapper/HXW_Suites.h"

namespace qTQADM {

namespace {

using TQADMQtManager::QtManager;
using TQADMQtManager::SharedResources;

// Counts calls to ReturnFocusToHost; ReturnFocusToHostCount reads it.
int sReturnFocusCount = 0;

// The dialog count must be raised before the QWidget base is built: the first count creates the
// Qt application.
QWidget* CountedNoParent() {
    QtManager::IncreaseDialogCount();
    return nullptr;
}

// Two minus the golden ratio (about 0.382), the fraction of the available area used to place a new
// panel.
constexpr double kGoldenSection = 0.3819644876794621;

// A one-element id list from the host's block allocator, freed when it goes.
class HostIdList {
public:
    explicit HostIdList(uint32_t id) {
        void* block = nullptr;
        // If the allocator is missing or fails, fIds stays null and List gives an empty list.
        if (sSPBlocks && sSPBlocks->AllocateBlock && sSPBlocks->AllocateBlock(sizeof(uint32_t), "panel icon", &block) == 0) {
            fIds = static_cast<uint32_t*>(block);
            *fIds = id;
        }
    }
    ~HostIdList() {
        if (fIds && sSPBlocks && sSPBlocks->FreeBlock) sSPBlocks->FreeBlock(fIds);  // an error here is ignored
    }
    HostIdList(const HostIdList&) = delete;
    HostIdList& operator=(const HostIdList&) = delete;
    AIPanelIconIDs List() const { return {fIds, fIds ? 1 : 0}; }

private:
    uint32_t* fIds = nullptr;
};

// The dialog whose panel the host names; null when the host cannot say.
TQADM_NonModalDialog* DialogOf(AIPanelRef panel) {
    void* data = nullptr;
    // Any failure, including empty user data, gives null, and every callback then returns without
    // doing anything.
    if (!sAIPanel || !sAIPanel->GetUserData || sAIPanel->GetUserData(panel, &data) != 0 || !data) return nullptr;
    return static_cast<TQADM_NonModalDialog*>(data);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The keyboard's way back to the host.

void ReturnFocusToHost() {
    ++sReturnFocusCount;
    // The count goes up even when nothing has focus.
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
}

int ReturnFocusToHostCount() { return sReturnFocusCount; }

// ---------------------------------------------------------------------------------------------
// The palette widget.

QAIPaletteWidget::QAIPaletteWidget(AIPanelPlatformView* panelView) : QWidget(nullptr, Qt::Tool), fPanelView(panelView) {
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAutoFillBackground(true);
    // The widget registers itself as the view's subview; the destructor clears that only while it
    // is still this widget.
    if (fPanelView) fPanelView->subview = this;
}

QAIPaletteWidget::~QAIPaletteWidget() {
    if (fPanelView && fPanelView->subview == this) fPanelView->subview = nullptr;
}

void QAIPaletteWidget::SyncNativeFrame(const QRect& r) {
    if (r == geometry()) return;
    if (fPanelView) {
        fPanelView->frameX = r.left();
        fPanelView->frameY = r.top();
        // Inclusive QRect edges give the size: left 0 and right 199 make frameWidth 200.
        fPanelView->frameWidth = r.right() - r.left() + 1;
        fPanelView->frameHeight = r.bottom() - r.top() + 1;
    }
    setGeometry(r);
}

bool QAIPaletteWidget::focusNextPrevChild(bool next) {
    QWidget* focus = QApplication::focusWidget();
    const bool moved = QWidget::focusNextPrevChild(next);
    // When Qt cannot move focus on but the focused widget takes tab focus, the key still counts as
    // handled.
    if (moved || !focus) return moved;
    return (focus->focusPolicy() & Qt::TabFocus) != 0;
}

// ---------------------------------------------------------------------------------------------
// The flyout menu.

TQADM_Menu::TQADM_Menu(TQADM_NonModalDialog* owner) : fOwner(owner) {
    if (sAIPanelFlyoutMenu && sAIPanelFlyoutMenu->Create) sAIPanelFlyoutMenu->Create(&fFlyout);
    try {
        if (fFlyout && fOwner) fOwner->SetFlyoutMenu(fFlyout);
    } catch (...) {
        FreeHandlers();
        if (fFlyout && sAIPanelFlyoutMenu && sAIPanelFlyoutMenu->Destroy) sAIPanelFlyoutMenu->Destroy(fFlyout);
        throw;
    }
}

TQADM_Menu::~TQADM_Menu() {
    FreeHandlers();
    if (fFlyout && sAIPanelFlyoutMenu && sAIPanelFlyoutMenu->Destroy) sAIPanelFlyoutMenu->Destroy(fFlyout);
}

void TQADM_Menu::FreeHandlers() {
    // One handler can be stored under several item ids and also in fHandlers; the set makes sure
    // each is deleted only once.
    std::set<TQADM_MenuHandler*> deleted;
    for (auto& entry : fItemMap) {
        if (entry.second && deleted.insert(entry.second).second) delete entry.second;
    }
    for (TQADM_MenuHandler* handler : fHandlers) {
        if (handler && deleted.insert(handler).second) delete handler;
    }
    fItemMap.clear();
    fHandlers.clear();
}

void TQADM_Menu::Dispatch(uint32_t itemId) {
    const auto it = fItemMap.find(itemId);
    // Unknown ids and ids mapped to null are ignored.
    if (it != fItemMap.end() && it->second) it->second->Invoke(itemId);
}

// ---------------------------------------------------------------------------------------------
// The dialog.

TQADM_NonModalDialog::TQADM_NonModalDialog() : QWidget(CountedNoParent()) { QtManager::MakeDVAStyleAware(this, true); }

TQADM_NonModalDialog::~TQADM_NonModalDialog() {
    // The dialog leaves the palette widget first, because deleting that widget would otherwise
    // delete the dialog again as its child.
    setParent(nullptr);
    delete fFlyoutMenu;
    fFlyoutMenu = nullptr;
    if (fPaletteWidget) {
        fPaletteWidget->setParent(nullptr);
        delete fPaletteWidget;
        fPaletteWidget = nullptr;
    }
    if (fPanel) {
        // The icon is unregistered while the panel still exists, then the panel is destroyed.
        SharedResources::UnregisterPanelIcon(fPanel);
        if (sAIPanel && sAIPanel->Destroy) sAIPanel->Destroy(fPanel);
        fPanel = nullptr;
    }
    QtManager::DecreaseDialogCountLater(this);
}

double TQADM_NonModalDialog::PanelScale() {
    double factor = 1.0;
    // Any failure, or a factor that is not positive (NaN included), falls back to 1.
    if (!sAIUser || !sAIUser->GetUIScaleFactor || sAIUser->GetUIScaleFactor(&factor) != 0 || !(factor > 0)) {
        factor = 1.0;
    }
    const double ratio = qApp ? static_cast<QGuiApplication*>(qApp)->devicePixelRatio() : 1.0;
    // Host scale over device pixel ratio: a factor of 2 on a ratio of 2 gives 1, and 1.5 on a
    // ratio of 1 gives 1.5.
    return factor / (ratio > 0 ? ratio : 1.0);
}

AIErr TQADM_NonModalDialog::CreatePanel(const char* name, int style, int twoStates, int iconId) {
    if (!name) name = "";
    if (!sAIPanel || !sAIPanel->Create) return kSPUnimplementedError;
    const double s = PanelScale();
    // A 206 by 100 pixel minimum at scale 2 becomes 103 by 50 panel units.
    const AIPanelSize minimum{206 / s, 100 / s};
    const char* title = GetLocalizedString(name);
    // The title falls back to the raw name when localisation gives nothing.
    const std::string titleCopy(title ? title : name);
    const AIErr result = sAIPanel->Create(GetPluginRef(), name, titleCopy.c_str(), twoStates ? 2 : 1, minimum,
                                          style == 5, nullptr, this, &fPanel);
    if (result != 0) {
        // After a failure there is no panel, no callbacks and no Setup, and the host's error is
        // returned.
        fPanel = nullptr;
        return result;
    }
    sAIPanel->SetSizeChangedProc(fPanel, SizeChangedProc);
    sAIPanel->SetVisibilityChangedProc(fPanel, VisibilityChangedProc);
    if (twoStates) sAIPanel->SetStateChangedProc(fPanel, StateChangedProc);
    if (iconId != 0) {
        // With variants, icon 500 uses 1500 for light and 2500 for dark; without them, both use
        // 500.
        if (HXW_HasIconVariants(GetPluginRef(), iconId)) {
            SetPanelIcon(iconId + 1000, iconId + 2000);
        } else {
            SetPanelIcon(iconId, iconId);
        }
    }
    Setup();
    if (fPaletteWidget) fPaletteWidget->setObjectName(QString::fromUtf8(name));
    return 0;
}

void TQADM_NonModalDialog::SetPanelIcon(int lightId, int darkId) {
    // Ids above 23999 are sent as SVG resource ids and return before SharedResources registration.
    if (lightId > 23999 || darkId > 23999) {
        if (sAIPanel->SetSVGResourceIDs) {
            sAIPanel->SetSVGResourceIDs(fPanel, static_cast<uint32_t>(lightId), static_cast<uint32_t>(darkId));
        }
        return;
    }
    {
        const HostIdList light(static_cast<uint32_t>(lightId));
        const HostIdList dark(static_cast<uint32_t>(darkId));
        const AIPanelIconIDs lightList = light.List();
        const AIPanelIconIDs darkList = dark.List();
        // The one-element lists are freed when this block ends, after the host call has returned.
        if (sAIPanel->SetIconResourceID) sAIPanel->SetIconResourceID(fPanel, &lightList, &darkList);
    }
    SharedResources::RegisterPanelIcon(fPanel, static_cast<unsigned>(lightId), static_cast<unsigned>(darkId));
}

void TQADM_NonModalDialog::Setup() {
    AIPanelPlatformView* view = nullptr;
    if (sAIPanel && sAIPanel->GetPlatformView) sAIPanel->GetPlatformView(fPanel, &view);
    fPaletteWidget = new QAIPaletteWidget(view);
    // The palette widget becomes the dialog's parent, so the dialog shows inside the panel's view.
    setParent(fPaletteWidget);
    fPaletteWidget->setAttribute(Qt::WA_AlwaysShowToolTips);
    setFocusPolicy(Qt::ClickFocus);
    TQADM_Dialog::Setup();
    move(0, 0);
    fPaletteWidget->move(0, 0);
    show();
    fPaletteWidget->show();
    const QRect a = QApplication::desktop()->availableGeometry(this);
    const double s = PanelScale();
    // On a 1920-wide area with left 0 at scale 1, x = 1920 × 0.38196 = 733.37, which becomes 733;
    // a 1080-high area gives y = 412.
    const int x = static_cast<int>(static_cast<int>(a.left() + (a.right() - a.left() + 1) * kGoldenSection) / s);
    const int y = static_cast<int>(static_cast<int>(a.top() + (a.bottom() - a.top() + 1) * kGoldenSection) / s);
    if (sAIPanel && sAIPanel->Move) sAIPanel->Move(fPanel, x, y);
}

void TQADM_NonModalDialog::CreateItems() {
    delete fFlyoutMenu;
    // The old menu is deleted and the pointer nulled first, so if the new TQADM_Menu throws, no
    // deleted menu is left behind.
    fFlyoutMenu = nullptr;
    fFlyoutMenu = new TQADM_Menu(this);
}

void TQADM_NonModalDialog::SetFlyoutMenu(AIPanelFlyoutMenuRef flyout) {
    if (!sAIPanel) return;
    sAIPanel->SetFlyoutMenu(fPanel, flyout);
    sAIPanel->SetFlyoutMenuProc(fPanel, FlyoutItemProc);
    sAIPanel->SetFlyoutMenuPreVisibilityProc(fPanel, FlyoutPreVisibilityProc);
}

void TQADM_NonModalDialog::SetTitle(const char* text, bool localise) {
    if (!text) text = "";
    if (localise) text = GetLocalizedStringInContext(nullptr, text, false);
    if (sAIPanel && sAIPanel->SetTitle) sAIPanel->SetTitle(fPanel, text ? text : "");
}

void TQADM_NonModalDialog::GetTitle(char* buffer, int length) {
    if (!buffer || length <= 0) return;
    // The host writes into a 1024-byte buffer; if the call fails or is missing, the title is
    // empty.
    std::string title(1024, '\0');
    if (!sAIPanel || !sAIPanel->GetTitle ||
        sAIPanel->GetTitle(fPanel, &title[0], static_cast<int32_t>(title.size())) != 0) {
        title.clear();
    }
    CopyLocalString(buffer, title.c_str(), static_cast<size_t>(length));
}

void TQADM_NonModalDialog::SetSize(int width, int height) {
    const double s = PanelScale();
    // At scale 1.5, a width of 300 pixels is stored as 200 panel units.
    fPendingWidth = width / s;
    fPendingHeight = height / s;
    const bool initialised = IsInitialised();
    // With initialised cleared, size callbacks caused by this resize skip layout in PanelNotify;
    // the earlier state is then restored.
    SetInitialised(false);
    if (fInVisibilityNotification) {
        // During a visibility notification the host resize is put off to a 10 ms timer; restarting
        // the timer merges repeated calls into one resize with the latest pending size.
        if (fResizeTimer) killTimer(fResizeTimer);
        fResizeTimer = startTimer(10, Qt::CoarseTimer);
    } else {
        SetPanelSizeNow();
    }
    SetInitialised(initialised);
}

void TQADM_NonModalDialog::SetPanelSizeNow() {
    if (sAIPanel && sAIPanel->SetSize) sAIPanel->SetSize(fPanel, AIPanelSize{fPendingWidth, fPendingHeight});
}

void TQADM_NonModalDialog::GetBoundsRect(ADMRect& rect) {
    AIPanelSize size{0, 0};
    if (sAIPanel && sAIPanel->GetSize) sAIPanel->GetSize(fPanel, &size);
    const double s = PanelScale();
    // Panel units are turned back into pixels and truncated.
    rect = {0, 0, static_cast<int32_t>(size.width * s), static_cast<int32_t>(size.height * s)};
}

bool TQADM_NonModalDialog::IsResizable() {
    AIPanelSize minimum{0, 0};
    AIPanelSize maximum{0, 0};
    if (!sAIPanel || sAIPanel->GetMinimumSize(fPanel, &minimum) != 0 || sAIPanel->GetMaximumSize(fPanel, &maximum) != 0) {
        return false;
    }
    // The panel is resizable when its maximum exceeds its minimum in either dimension; if either
    // query fails, it is not.
    return maximum.width > minimum.width || maximum.height > minimum.height;
}

void TQADM_NonModalDialog::PanelNotify(int code) {
    if (code != kPanelSizeChanged) return;
    ADMRect bounds;
    GetBoundsRect(bounds);
    // Shown, hidden and state codes end above; only size changes lay out again, and only once the
    // dialog is initialised.
    const QRect r = ADMRectToQRect(bounds);
    if (!IsInitialised()) return;
    SetInitialised(false);
    resize(r.width(), r.height());
    LayoutItems();
    // The palette widget's frame and the native view's frame are brought in line after the dialog
    // has been laid out.
    if (fPaletteWidget) fPaletteWidget->SyncNativeFrame(r);
    SetInitialised(true);
}

TQADM_Item* TQADM_NonModalDialog::GetSenderItem() {
    if (auto* item = dynamic_cast<TQADM_Item*>(sender())) return item;
    return GetCurrentItem();
}

void TQADM_NonModalDialog::SetMinimumWidth(int width) {
    AIPanelSize size{0, 0};
    sAIPanel->GetMinimumSize(fPanel, &size);
    // Only the width changes; the height is kept from the host's current minimum.
    size.width = width / PanelScale();
    sAIPanel->SetMinimumSize(fPanel, size);
}

void TQADM_NonModalDialog::SetMaximumWidth(int width) {
    AIPanelSize size{0, 0};
    sAIPanel->GetMaximumSize(fPanel, &size);
    size.width = width / PanelScale();
    sAIPanel->SetMaximumSize(fPanel, size);
}

void TQADM_NonModalDialog::SetMinimumHeight(int height) {
    AIPanelSize size{0, 0};
    sAIPanel->GetMinimumSize(fPanel, &size);
    size.height = height / PanelScale();
    sAIPanel->SetMinimumSize(fPanel, size);
}

void TQADM_NonModalDialog::SetVerticalResizeStep(int step) { sAIPanel->SetVerticalResizeStep(fPanel, step / PanelScale()); }

bool TQADM_NonModalDialog::IsPanelShown() {
    AIBoolean shown = false;
    if (sAIPanel && sAIPanel->IsShown) sAIPanel->IsShown(fPanel, &shown);
    return shown;
}

void TQADM_NonModalDialog::ShowPanel(bool show) {
    if (sAIPanel && sAIPanel->Show) sAIPanel->Show(fPanel, show);
}

bool TQADM_NonModalDialog::event(QEvent* e) {
    if (e->type() == QEvent::Timer) {
        const int id = static_cast<QTimerEvent*>(e)->timerId();
        // Timer id 0 is never valid, so an unset timer field never matches; each timer is killed
        // and fires only once.
        if (id != 0 && id == fFocusTimer) {
            killTimer(fFocusTimer);
            fFocusTimer = 0;
            // Focus returns only while the dialog itself, not a child, still has it and no popup
            // is open.
            if (hasFocus() && !QApplication::activePopupWidget()) ReturnFocusToHost();
            return true;
        }
        if (id != 0 && id == fResizeTimer) {
            killTimer(fResizeTimer);
            fResizeTimer = 0;
            internal::GuardQtEntry("PanelResize", [&] {
                AppContextScope context;
                SetPanelSizeNow();
            });
            return true;
        }
        // Other timers go to QWidget.
        return QWidget::event(e);
    }
    if (e->type() == TQADMQtManager::kReloadIconsEventType) {
        internal::GuardQtEntry("ReloadIcons", [&] { OnResourcesChanged(); });
        // The reload event is consumed here and does not reach QWidget.
        return true;
    }
    return QWidget::event(e);
}

void TQADM_NonModalDialog::keyPressEvent(QKeyEvent* e) {
    // The base handler runs first, and Escape then sends focus back to the host.
    QWidget::keyPressEvent(e);
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        ReturnFocusToHost();
    }
}

void TQADM_NonModalDialog::focusInEvent(QFocusEvent* e) {
    e->accept();
    if (fFocusTimer) killTimer(fFocusTimer);
    fFocusTimer = 0;
    if (focusPolicy() == Qt::StrongFocus) return;
    // With a 400 ms double-click interval the timer fires after 410 ms; a strong-focus dialog
    // keeps its focus and starts no timer.
    fFocusTimer = startTimer(QApplication::doubleClickInterval() + 10, Qt::CoarseTimer);
}

// The host's notifications: dropped when the host cannot name the dialog; otherwise handled in the
// plug-in's application context, with nothing thrown passed back into the host.

void TQADM_NonModalDialog::SizeChangedProc(AIPanelRef panel) {
    TQADM_NonModalDialog* dialog = DialogOf(panel);
    if (!dialog) return;
    internal::GuardQtEntry("PanelSizeChanged", [&] {
        AppContextScope context;
        dialog->PanelNotify(kPanelSizeChanged);
    });
}

void TQADM_NonModalDialog::VisibilityChangedProc(AIPanelRef panel, AIBoolean shown) {
    TQADM_NonModalDialog* dialog = DialogOf(panel);
    if (!dialog) return;
    internal::GuardQtEntry("PanelVisibilityChanged", [&] {
        AppContextScope context;
        // The flag is set for the length of the notification and cleared even if PanelNotify
        // throws; SetSize reads it to put its resize off.
        struct Flag {
            bool& flag;
            explicit Flag(bool& f) : flag(f) { flag = true; }
            ~Flag() { flag = false; }
        } inVisibility(dialog->fInVisibilityNotification);
        dialog->PanelNotify(shown ? kPanelShown : kPanelHidden);
    });
}

void TQADM_NonModalDialog::StateChangedProc(AIPanelRef panel, int32_t) {
    TQADM_NonModalDialog* dialog = DialogOf(panel);
    if (!dialog) return;
    internal::GuardQtEntry("PanelStateChanged", [&] {
        AppContextScope context;
        dialog->PanelNotify(kPanelStateChanged);
    });
}

void TQADM_NonModalDialog::FlyoutItemProc(AIPanelRef panel, uint32_t itemId) {
    TQADM_NonModalDialog* dialog = DialogOf(panel);
    if (!dialog) return;
    internal::GuardQtEntry("PanelFlyoutItem", [&] {
        AppContextScope context;
        // Items that arrive before a menu exists are ignored.
        if (dialog->fFlyoutMenu) dialog->fFlyoutMenu->Dispatch(itemId);
    });
}

void TQADM_NonModalDialog::FlyoutPreVisibilityProc(AIPanelRef panel) {
    TQADM_NonModalDialog* dialog = DialogOf(panel);
    if (!dialog) return;
    internal::GuardQtEntry("PanelFlyoutAboutToShow", [&] {
        AppContextScope context;
        dialog->FlyoutMenuAboutToShow();
    });
}

// Unlike the host callbacks, these handlers call TQADM_Dialog directly, without GuardQtEntry.
#define TQADM_DEFINE_HANDLER(name) \
    void TQADM_NonModalDialog::name() { TQADM_Dialog::name(); }
TQADM_DIALOG_HANDLERS(TQADM_DEFINE_HANDLER)
#undef TQADM_DEFINE_HANDLER

}  // namespace qTQADM
