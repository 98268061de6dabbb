// The legal notices' text view: a read-only rich-text item of the dialog layer.
#pragma once

#include <QTextEdit>

#include "dialogs/TQADM_Item.h"
#include "dialogs/TQADM_QMetaObjectProxy.h"

class LegalNoticesTextEdit : public qTQADM::TQADM_QMetaObjectProxy<qTQADM::TQADM_Item, QTextEdit> {
    Q_OBJECT

public:
    LegalNoticesTextEdit(qTQADM::TQADM_ItemParent* parent, const char* text, bool localise);
    ~LegalNoticesTextEdit() override;
};
