// A dialog button box holding text push buttons in the platform's order.
#pragma once

#include <QDialogButtonBox>

#include "dialogs/TQADM_Item.h"
#include "dialogs/TQADM_QMetaObjectProxy.h"

namespace qTQADM {

class TQADM_ModalDialog;
class TQADM_TextPushButton;

class TQADM_ModalDialogButtons : public TQADM_QMetaObjectProxy<TQADM_Item, QDialogButtonBox> {
    Q_OBJECT

public:
    enum Kind : int {
        kAccept = 0,
        kReject = 1,
        kApply = 2,
        kDestructive = 3,
        kReset = 4,
        kYes = 5,
        kNo = 6,
        kHelp = 7,
    };

    TQADM_ModalDialogButtons(TQADM_ModalDialog* dialog, bool vertical);

    void AddButton(int kind, TQADM_TextPushButton* button, bool isDefault);
    // The box role and whether the button takes the modal look, by kind.
    static QDialogButtonBox::ButtonRole RoleOf(int kind);
    static bool IsModalKind(int kind);

public slots:
    void ButtonClicked(QAbstractButton* button);

private:
    TQADM_ModalDialog* fDialog;
    QAbstractButton* fAcceptButton = nullptr;
    int32_t fAcceptResult = -1;
    QAbstractButton* fRejectButton = nullptr;
    int32_t fRejectResult = -1;
};

}  // namespace qTQADM
