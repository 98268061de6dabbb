/*
 * Gives dialogs an invisible parent that watches them through an event filter. The filter is
 * installed on each dialog child and on dialogs opened from those dialogs, and on polish,
 * native-window creation and show it adjusts their font, title-bar flags, focus, position and
 * native resizability. The parent shows itself while one of its direct dialogs is shown, hides
 * when one hides, and schedules its own deletion once its last child is removed. The resize
 * adjustment is posted as AsyncUpdateChildEvent, so it runs later from the event loop rather than
 * inside the show.
 */
#include "qtmanager/ModalDialogParent.h"

#include <QApplication>
#include <QChildEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QStyle>

#include "qtmanager/CocoaIntegration.h"
#include "qtmanager/TQADMShared.h"

namespace TQADMQtManager {

// Zero until the first EventType call registers a type; event() tests for zero before comparing.
int ModalDialogParent::AsyncUpdateChildEvent::sEventType = 0;

ModalDialogParent::AsyncUpdateChildEvent::AsyncUpdateChildEvent(QWidget* dialog)
    : QEvent(EventType()), fDialog(dialog) {}

// Registers on first use only; later calls return the same type.
QEvent::Type ModalDialogParent::AsyncUpdateChildEvent::EventType() {
    if (sEventType == 0) sEventType = QEvent::registerEventType();
    return static_cast<QEvent::Type>(sEventType);
}

namespace {

// Only widgets whose window type is exactly Qt::Dialog count; null is not a dialog.
bool IsDialogWindow(const QWidget* widget) { return widget && widget->windowType() == Qt::Dialog; }

// The first widget of the dialog's focus chain that takes focus by the tab key.
QWidget* FirstTabFocusWidget(QWidget* dialog) {
    // The tab key reaches all controls on this platform (on the host's, only when the system lets it;
    // otherwise strong focus is asked for).
    const Qt::FocusPolicy wanted = Qt::TabFocus;
    // Goes once around the focus chain and stops on returning to the dialog; a candidate must also
    // be enabled and visible within the dialog.
    for (QWidget* next = dialog->nextInFocusChain(); next && next != dialog; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & wanted) == wanted && next->isEnabled() && next->isVisibleTo(dialog)) return next;
    }
    return nullptr;
}

}  // namespace

void ModalDialogParent::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    auto* child = qobject_cast<QWidget*>(event->child());
    if (event->added()) {
        if (IsDialogWindow(child)) child->installEventFilter(this);
    } else if (event->removed()) {
        // The filter is removed from any removed child, dialog or not.
        if (event->child()) event->child()->removeEventFilter(this);
        // deleteLater rather than delete, since this runs while the child is being removed.
        if (children().isEmpty()) deleteLater();
    }
}

bool ModalDialogParent::eventFilter(QObject* watched, QEvent* event) {
    auto* dialog = qobject_cast<QWidget*>(watched);
    if (dialog) {
        switch (event->type()) {
            case QEvent::Show:
                DialogShown(dialog);
                break;
            case QEvent::Hide:
                // Only a direct dialog hides the parent; nested dialogs filtered through
                // ChildAdded do not.
                if (dialog->parentWidget() == this) hide();
                break;
            case QEvent::ChildAdded: {
                auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
                // Dialogs created with a filtered dialog as parent get the same filter, so nested
                // dialogs are adjusted too.
                if (IsDialogWindow(child)) child->installEventFilter(this);
                break;
            }
            case QEvent::Polish:
                // Dialogs for which InheritsClass reports TQADM_Dialog keep their own font here
                // and their own window setup below.
                if (!InheritsClass(dialog, "TQADM_Dialog")) {
                    QFont font = dialog->font();
                    font.setPixelSize(12);
                    dialog->setFont(font);
                }
                break;
            case QEvent::WinIdChange:
                if (!InheritsClass(dialog, "TQADM_Dialog")) {
                    DisableWindowAnimation(GetWrappingNSWindow(dialog));
                    const Qt::WindowFlags flags = dialog->windowFlags();
                    // Once CustomizeWindowHint is set, a later WinIdChange skips this, so the
                    // flags are not applied again.
                    if (!(flags & (Qt::FramelessWindowHint | Qt::CustomizeWindowHint))) {
                        dialog->setWindowFlags(dialog->windowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
                    }
                }
                break;
            default:
                break;
        }
    }
    // Nothing is filtered out: every event still reaches the dialog.
    return QWidget::eventFilter(watched, event);
}

void ModalDialogParent::DialogShown(QWidget* dialog) {
    QWidget* focus = dialog->focusWidget();
    // Prefers the dialog's remembered focus widget and otherwise takes the first Tab-focusable
    // one.
    if (!focus) focus = FirstTabFocusWidget(dialog);
    if (focus) {
        // The widget gets a Tab-reason focus-in followed at once by a focus-out; these sent events
        // alone do not make it the application's focus widget.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(focus, &focusIn);
        QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(focus, &focusOut);
    }
    if (dialog->parentWidget() == this) show();
    if (!InheritsClass(dialog, "TQADM_Dialog")) {
        QWidget* parent = dialog->parentWidget();
        if (parent && parent != this) {
            // Centres on the parent's geometry; e.g. a parent at (100, 50) of 400×300 and a dialog
            // of 200×100 give (200, 150).
            dialog->move(parent->x() + (parent->width() - dialog->width()) / 2,
                         parent->y() + (parent->height() - dialog->height()) / 2);
        }
        QCoreApplication::postEvent(this, new AsyncUpdateChildEvent(dialog));
    }
}

bool ModalDialogParent::event(QEvent* event) {
    if (AsyncUpdateChildEvent::sEventType != 0 && event->type() == AsyncUpdateChildEvent::sEventType) {
        // A dialog deleted before the event arrives reads as null; then nothing is done, but the
        // event is still consumed.
        QWidget* dialog = static_cast<AsyncUpdateChildEvent*>(event)->fDialog.data();
        if (dialog) {
            auto* qdialog = qobject_cast<QDialog*>(dialog);
            // A QDialog counts as resizable only with its size grip enabled; other widgets count
            // when their minimum and maximum sizes differ.
            const bool resizable = qdialog ? qdialog->isSizeGripEnabled()
                                           : dialog->minimumSize() != dialog->maximumSize();
            if (resizable) MakeWindowResizable(GetWrappingNSWindow(dialog));
        }
        return true;
    }
    return QWidget::event(event);
}

}  // namespace TQADMQtManager
