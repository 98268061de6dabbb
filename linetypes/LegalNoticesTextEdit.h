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

    // Shows the HTML with its links in the view's own link colour.
    void SetNotices(const QString& html);

protected:
    // A new palette (the host's colour scheme) recolours the links.
    void changeEvent(QEvent* event) override;

private:
    // Qt gives links the application's link colour when it reads the HTML; the view's palette
    // holds the one that reads on the view.
    void ColourLinks();
};
