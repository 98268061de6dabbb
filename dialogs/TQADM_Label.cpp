/*
 * Builds a text label whose text is also reachable through a dimension controller. The label keeps
 * its horizontal alignment but is aligned to the top, and it takes the dialog font and its text
 * fitted to size. A left press is reported to the item's Track first, and only when Track agrees
 * does the dialog get OnLabelClicked and Qt its normal handling.
 */
#include "dialogs/TQADM_Label.h"

#include <QMouseEvent>

#include "dialogs/DimensionController.h"
#include "dialogs/TQADM_Hooks.h"

namespace qTQADM {

TQADM_Label::TQADM_Label(TQADM_ItemParent* parent, const char* text, bool localise)
    : TQADM_QMetaObjectProxy(parent, kTypeLabel) {
    // The getter and both setters all work on the label's own text.
    fController.reset(new DimensionController([this] { return QLabel::text(); },
                                              [this](const QString& t) { setText(t); },
                                              [this](const QString& t) { setText(t); }, Dimension{0, kADMPointUnits}));
    // Masking with 0x1f keeps Qt's horizontal alignment bits and replaces any vertical one with
    // AlignTop.
    setAlignment(Qt::Alignment((alignment() & 0x1f) | Qt::AlignTop));
    SetFont(0);
    SetText(text, localise, true);
}

TQADM_Label::~TQADM_Label() = default;

void TQADM_Label::SetWidth(int width, bool wrap) {
    if (!wrap) {
        TQADM_Item::SetWidth(width);
        return;
    }
    setWordWrap(true);
    // heightForWidth gives the height the wrapped text needs at that width.
    SetSize(width, heightForWidth(width));
}

void TQADM_Label::mousePressEvent(QMouseEvent* e) {
    const TQADM_Tracker tracker(TQADM_Tracker::kLeftPressed, ModifierBits(e->modifiers()), 0,
                                internal::RoundPoint(e->localPos().x()), internal::RoundPoint(e->localPos().y()));
    // When Track declines, neither the dialog slot nor QLabel's handler runs.
    if (!internal::CallTrack(this, tracker)) return;
    internal::GuardQtEntry("OnLabelClicked", [this] { InvokeDialogSlot("OnLabelClicked"); });
    QLabel::mousePressEvent(e);
}

}  // namespace qTQADM
