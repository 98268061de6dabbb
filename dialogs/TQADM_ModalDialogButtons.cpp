/*
 * The button box for modal dialogs places each push button under the box role for its kind, and
 * marks it as default or as a modal button. After each addition it sizes itself to fit its
 * buttons. Clicks arrive in ButtonClicked, which ends the dialog with the accept result
 * (committing items) or the reject result (cancelled).
 */
#include "dialogs/TQADM_ModalDialogButtons.h"

#include <QLayout>
#include <QPushButton>
#include <QVariant>

#include <stdexcept>

#include "dialogs/TQADM_ModalDialog.h"
#include "dialogs/TQADM_PushButtons.h"
#include "dialogs/TQADM_QtEntry.h"
#include "qtmanager/TQADMShared.h"

namespace qTQADM {

TQADM_ModalDialogButtons::TQADM_ModalDialogButtons(TQADM_ModalDialog* dialog, bool vertical)
    : TQADM_QMetaObjectProxy(dialog, kTypeCustom), fDialog(dialog) {
    SetFont(0);
    setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
    ensurePolished();
    // The "2" and "1" prefixes are what Qt's SIGNAL and SLOT macros produce; if the connection
    // fails, construction throws and no box is left without its click handling.
    if (!QObject::connect(this, "2clicked(QAbstractButton*)", this, "1ButtonClicked(QAbstractButton*)")) {
        throw std::runtime_error("Connection to dialog slot failed!");
    }
}

QDialogButtonBox::ButtonRole TQADM_ModalDialogButtons::RoleOf(int kind) {
    switch (kind) {
        case kAccept: return QDialogButtonBox::AcceptRole;
        case kReject: return QDialogButtonBox::RejectRole;
        case kApply: return QDialogButtonBox::ApplyRole;
        case kDestructive: return QDialogButtonBox::DestructiveRole;
        case kReset: return QDialogButtonBox::ResetRole;
        case kYes: return QDialogButtonBox::YesRole;
        case kNo: return QDialogButtonBox::NoRole;
        case kHelp: return QDialogButtonBox::HelpRole;
        // Unknown kinds get InvalidRole; kReset and kHelp get real roles but are not modal kinds.
        default: return QDialogButtonBox::InvalidRole;
    }
}

bool TQADM_ModalDialogButtons::IsModalKind(int kind) {
    return kind == kAccept || kind == kReject || kind == kApply || kind == kDestructive || kind == kYes || kind == kNo;
}

void TQADM_ModalDialogButtons::AddButton(int kind, TQADM_TextPushButton* button, bool isDefault) {
    if (!button) return;
    addButton(button, RoleOf(kind));
    if (isDefault) {
        button->setDefault(true);
        button->setProperty(TQADMQtManager::kPropIsDefault, true);
    }
    button->SetIsModalButton(IsModalKind(kind));
    // Zero layout margins make the box exactly as large as its buttons before it is resized to its
    // hint.
    if (layout()) layout()->setContentsMargins(0, 0, 0, 0);
    resize(sizeHint());
}

void TQADM_ModalDialogButtons::ButtonClicked(QAbstractButton* button) {
    internal::GuardQtEntry("ButtonClicked", [&] {
        if (!fDialog || !button) return;
        // Only the stored accept and reject buttons end the dialog; clicks on any other button do
        // nothing here.
        if (button == fAcceptButton) {
            fDialog->EndModal(fAcceptResult, false);
        } else if (button == fRejectButton) {
            fDialog->EndModal(fRejectResult, true);
        }
    });
}

}  // namespace qTQADM
