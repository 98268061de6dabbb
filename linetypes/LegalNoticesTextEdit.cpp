#include "linetypes/LegalNoticesTextEdit.h"

namespace {
constexpr qreal kDocumentMargin = 2.0;
}

LegalNoticesTextEdit::LegalNoticesTextEdit(qTQADM::TQADM_ItemParent* parent, const char* text, bool localise)
    : TQADM_QMetaObjectProxy(parent, qTQADM::kTypeTextView) {
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    SetFont(0);
    SetText(text, localise, true);
    document()->setDocumentMargin(kDocumentMargin);
}

LegalNoticesTextEdit::~LegalNoticesTextEdit() = default;
