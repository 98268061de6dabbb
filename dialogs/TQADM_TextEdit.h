// One-line text edits (read-only ones take the focus only by a click).
#pragma once

#include <QLineEdit>

#include "dialogs/TQADM_Item.h"
#include "dialogs/TQADM_QMetaObjectProxy.h"

namespace qTQADM {

class TQADM_TextEdit : public TQADM_QMetaObjectProxy<TQADM_Item, QLineEdit> {
public:
    TQADM_TextEdit(TQADM_ItemParent* parent, const char* text, bool localise, bool readOnly);

    void Notify(int code) override;
    // Always the widget's text, whatever the caller asks.
    void GetText(char* buffer, int length, bool fromWidget) override;
    using TQADM_Item::GetText;
    bool GetKeystrokeNotification() const { return fKeystrokeNotification; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool fKeystrokeNotification = false;
};

}  // namespace qTQADM
