/*
 * Modal dialogs are application-modal QDialogs registered with the shared Qt manager: construction
 * raises the dialog count before the base is built, and destruction hands the decrease to the
 * manager. Modal runs only once per object; it sets the title, runs Setup, shows the dialog and
 * enters exec. EndModal commits items unless the dialog was cancelled, then leaves the loop with
 * its code. Escape and closing go through reject, which first lets the cancel item end the dialog
 * itself. Each resize runs Relayout, which posts a bounded number of further resizes when the
 * layout changes the size.
 */
#include "dialogs/TQADM_ModalDialog.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSizeGrip>
#include <QWindow>

#include "dialogs/NativeWindow.h"
#include "dialogs/TQADM_Item.h"
#include "dialogs/TQADM_PushButtons.h"
#include "dialogs/TQADM_QtEntry.h"
#include "localisation/LocalizationClient.h"
#include "qtmanager/QtManager.h"
#include "qtmanager/TQADMShared.h"

namespace qTQADM {

namespace {

using TQADMQtManager::QtManager;

// The dialog count must be raised before the QDialog base is built: the first count creates the
// Qt application.
QWidget* CountedModalParent() {
    QtManager::IncreaseDialogCount();
    return QtManager::GetModalDialogParent(nullptr, true);
}

constexpr Qt::WindowFlags kModalFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint;

}  // namespace

TQADM_ModalDialog::TQADM_ModalDialog(bool resizable)
    : QDialog(CountedModalParent(), resizable ? kModalFlags : kModalFlags | Qt::MSWindowsFixedSizeDialogHint) {
    QtManager::MakeDVAStyleAware(this, true);
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(resizable);
    if (resizable) {
        // The grip is polished and sized to its hint here, so it has its style's size before the
        // first layout.
        if (QSizeGrip* grip = findChild<QSizeGrip*>()) {
            grip->ensurePolished();
            grip->resize(grip->sizeHint());
        }
    }
}

TQADM_ModalDialog::~TQADM_ModalDialog() {
    // A dialog destroyed while shown (by its owner, or with its modal parent when the application
    // goes) is hidden by QDialog's destructor, after its dialog part is gone: the focused field's
    // focus-out signals must not reach it then.
    for (QObject* descendant : findChildren<QObject*>()) descendant->blockSignals(true);
    QtManager::DecreaseDialogCountLater(this);
}

void TQADM_ModalDialog::GetLocalRect(ADMRect& rect) { rect = {0, 0, width(), height()}; }

void TQADM_ModalDialog::SetLocalRect(const ADMRect& rect) { SetSize(rect.Width(), rect.Height()); }

void TQADM_ModalDialog::SetTitle(const char* text, bool localise) {
    if (!text) text = "";
    if (localise) text = GetLocalizedStringInContext(nullptr, text, false);
    // A null or empty title, including a null result from localisation, becomes a single space.
    if (!text || !*text) text = " ";
    setWindowTitle(QString::fromUtf8(text));
}

void TQADM_ModalDialog::GetTitle(char* buffer, int length) {
    if (buffer && length > 0) CopyQStringToLocalString(buffer, windowTitle(), static_cast<size_t>(length));
}

void TQADM_ModalDialog::Center() {
    QRect reference;
    if (QWidget* parent = parentWidget()) {
        reference = parent->frameGeometry();
    } else {
        // Without a parent, a shown dialog uses its own screen and otherwise the screen under the
        // cursor, then the primary screen. With no screen at all, reference stays an empty QRect.
        QScreen* screen = isVisible() && windowHandle() ? windowHandle()->screen() : QGuiApplication::screenAt(QCursor::pos());
        if (!screen) screen = QGuiApplication::primaryScreen();
        if (screen) reference = screen->geometry();
    }
    const QRect frame = frameGeometry();
    const QPoint frameCentre((frame.left() + frame.right()) / 2, (frame.top() + frame.bottom()) / 2);
    const QPoint target((reference.left() + reference.right()) / 2, (reference.top() + reference.bottom()) / 2);
    // The shift moves the frame's centre onto the reference centre: a frame spanning x 0 to 399 on
    // a 0 to 1919 screen moves right by 959 - 199 = 760.
    move(pos() + (target - frameCentre));
}

void TQADM_ModalDialog::SetSize(int w, int h) {
    // A dialog without a grip is fixed in size, so it has to be resized with setFixedSize; a
    // resizable one resizes its native window once that exists.
    if (!isSizeGripEnabled()) {
        setFixedSize(w, h);
    } else if (QWindow* window = windowHandle()) {
        window->resize(w, h);
    } else {
        resize(w, h);
    }
}

void TQADM_ModalDialog::GetBoundsRect(ADMRect& rect) {
    const QRect frame = frameGeometry();
    // QRect's right and bottom edges are inclusive, so 1 is added: a 100-wide frame at left 10
    // gives right = 110.
    rect = {frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1};
}

bool TQADM_ModalDialog::IsResizable() { return !(windowFlags() & Qt::MSWindowsFixedSizeDialogHint); }

void TQADM_ModalDialog::Relayout() {
    if (!IsInitialised()) return;
    if (width() == fLastWidth && height() == fLastHeight) return;
    fLastWidth = width();
    fLastHeight = height();
    // LayoutItems runs with the dialog marked as not initialised, so resize events it causes
    // return at once instead of re-entering Relayout.
    SetInitialised(false);
    LayoutItems();
    SetInitialised(true);
    if (width() == fLastWidth && height() == fLastHeight) {
        fExtraLayoutPasses = 0;
        return;
    }
    // The layout changed the size: lay out once more from the event loop, but not for ever.
    if (++fExtraLayoutPasses > kMaxExtraLayoutPasses) {
        fLastWidth = width();
        fLastHeight = height();
        fExtraLayoutPasses = 0;
        return;
    }
    // The posted event reports the size from before this pass, and resizeEvent then runs Relayout,
    // which sees the new size and lays out again.
    QCoreApplication::postEvent(this, new QResizeEvent(size(), QSize(fLastWidth, fLastHeight)));
}

TQADM_Item* TQADM_ModalDialog::GetSenderItem() {
    // A signal from an item names that item; anything else, such as a direct call, falls back to
    // the current item.
    if (auto* item = dynamic_cast<TQADM_Item*>(sender())) return item;
    return GetCurrentItem();
}

void TQADM_ModalDialog::NotifyItem(TQADM_Item* item, int code) {
    if (item) item->Notify(code);
}

void TQADM_ModalDialog::CallMember(ItemMember member, TQADM_Item* item) {
    if (member && item) (this->*member)(item);
}

int TQADM_ModalDialog::Modal(const char* title, bool localise) {
    // A second call returns -1 just like a refused one, without showing the dialog again.
    if (fRan || !IsUserInteractionAllowed()) return -1;
    fRan = true;
    SetTitle(title, localise);
    Setup();
    DisableWindowAnimation(GetNSWindow(this));
    show();
    // Standard window buttons are hidden only for resizable dialogs, once the dialog is shown.
    if (isSizeGripEnabled()) HideStandardWindowButtons(GetNSWindow(this));
    return exec();
}

void TQADM_ModalDialog::EndModal(int result, bool cancelled) {
    if (!cancelled) CommitItems();
    // fEnded tells reject that the cancel item's notification has already ended the dialog.
    fEnded = true;
    done(result);
}

void TQADM_ModalDialog::SetDefaultItem(TQADM_TextPushButton* item) {
    auto* button = item ? qobject_cast<QPushButton*>(item->GetWidget()) : nullptr;
    if (!button) return;
    button->setDefault(true);
    button->setProperty(TQADMQtManager::kPropIsDefault, true);
    button->setProperty(TQADMQtManager::kPropIsModalButton, true);
}

void TQADM_ModalDialog::SetCancelItem(TQADM_TextPushButton* item) {
    // The cancel item is kept even when its widget is not a QPushButton; only the modal-button
    // property needs that widget.
    fCancelItem = item;
    if (auto* button = item ? qobject_cast<QPushButton*>(item->GetWidget()) : nullptr) {
        button->setProperty(TQADMQtManager::kPropIsModalButton, true);
    }
}

void TQADM_ModalDialog::reject() {
    internal::GuardQtEntry("reject", [this] {
        fEnded = false;
        if (fCancelItem) fCancelItem->Notify(kNotifyUserAction);
        // If the cancel item's notification called EndModal, QDialog::reject is skipped, so the
        // result it gave is not replaced.
        if (!fEnded) QDialog::reject();
    });
}

// Each dialog slot forwards to TQADM_Dialog's handler inside GuardQtEntry under the slot's name.
#define TQADM_DEFINE_SLOT(name) \
    void TQADM_ModalDialog::name() { internal::GuardQtEntry(#name, [this] { TQADM_Dialog::name(); }); }
TQADM_DIALOG_HANDLERS(TQADM_DEFINE_SLOT)
#undef TQADM_DEFINE_SLOT

bool TQADM_ModalDialog::event(QEvent* e) {
    if (e->type() == TQADMQtManager::kReloadIconsEventType) {
        // The icon reload is handled, and then the event still goes on to QDialog.
        internal::GuardQtEntry("OnResourcesChanged", [this] { OnResourcesChanged(); });
    }
    return QDialog::event(e);
}

void TQADM_ModalDialog::resizeEvent(QResizeEvent* e) {
    // The layout runs before QDialog's own resize handling.
    internal::GuardQtEntry("Relayout", [this] { Relayout(); });
    QDialog::resizeEvent(e);
}

}  // namespace qTQADM
