/*
 * A read-only rich-text view for the legal notices: SetNotices loads the HTML, ColourLinks
 * repaints its links with the link brush of the view's palette, and changeEvent repaints them
 * whenever the palette changes.
 */
#include "linetypes/LegalNoticesTextEdit.h"

#include <QEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>
#include <vector>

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

void LegalNoticesTextEdit::SetNotices(const QString& html) {
    document()->setHtml(html);
    ColourLinks();
}

void LegalNoticesTextEdit::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) ColourLinks();
}

void LegalNoticesTextEdit::ColourLinks() {
    QTextDocument* notices = document();
    const QBrush link = palette().brush(QPalette::Active, QPalette::Link);
    // The links' stretches first: recolouring merges and splits the fragments being walked.
    std::vector<std::pair<int, int>> links;
    for (QTextBlock block = notices->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Fragments already in the link colour are left out, so a second call with the same
            // palette changes nothing and returns early.
            if (format.isAnchor() && !format.anchorHref().isEmpty() && format.foreground() != link) {
                links.emplace_back(fragment.position(), fragment.position() + fragment.length());
            }
        }
    }
    if (links.empty()) return;
    // Undo is turned off so the recolouring leaves no undo step, and the modified flag is put back
    // afterwards so the notices do not look edited.
    const bool undo = notices->isUndoRedoEnabled();
    const bool modified = notices->isModified();
    notices->setUndoRedoEnabled(false);
    QTextCharFormat colour;
    colour.setForeground(link);
    QTextCursor cursor(notices);
    for (const auto& [start, end] : links) {
        // Each stretch is selected from start to end and merged, which sets only the foreground
        // and keeps the anchor and the rest of the format.
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(colour);
    }
    notices->setUndoRedoEnabled(undo);
    notices->setModified(modified);
}
