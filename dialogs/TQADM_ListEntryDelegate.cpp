/*
 * The delegate hands each row's painting and mouse input to its TQADM_ListEntry. paint moves the
 * painter to the row's origin and wraps it in an IADMDrawer whose default painter falls back to
 * QItemDelegate's row look. editorEvent turns presses, releases and double clicks into a
 * TQADM_Tracker with row-local coordinates. Calls into entry code run inside GuardQtEntry, and
 * indices that map to no entry get plain QItemDelegate behaviour.
 */
#include "dialogs/TQADM_ListEntryDelegate.h"

#include <QMouseEvent>
#include <QPainter>

#include <memory>

#include "dialogs/TQADM_Hooks.h"
#include "dialogs/TQADM_ListBox.h"
#include "dialogs/TQADM_ListEntry.h"

namespace qTQADM {

namespace internal {
bool ListOnNonModalDialog(TQADM_ListBox* list);
}

void IADMDrawer::ItemDefaultPainter<QItemDelegate>::Paint(QPainter* painter) {
    if (!painter) return;
    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    // paint turns antialiasing on for entries, but the standard row is drawn without it; the
    // caller's setting is restored afterwards.
    painter->setRenderHint(QPainter::Antialiasing, false);
    fDelegate->PaintStandardRow(painter, fOption, fIndex);
    painter->setRenderHint(QPainter::Antialiasing, antialiased);
}

namespace internal {

TQADM_ListEntryDelegate::TQADM_ListEntryDelegate(TQADM_ListBox* list) : QItemDelegate(list), fList(list) {}

void TQADM_ListEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    TQADM_ListEntry* entry = fList->GetEntryFromIndex(index);
    if (!entry) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Entries draw in row coordinates, so the painter is translated and the option's rect is moved
    // to (0,0) to match.
    painter->translate(option.rect.topLeft());
    QStyleOptionViewItem atOrigin(option);
    atOrigin.rect = QRect(QPoint(0, 0), option.rect.size());
    painter->setFont(fList->font());
    // The default painter keeps a reference to atOrigin, which lives until paint returns and so
    // outlasts the Draw call.
    IADMDrawer::ItemDefaultPainter<QItemDelegate> defaultPainter(this, atOrigin, index);
    IADMDrawer drawer(fList, painter, atOrigin.rect, &defaultPainter);
    drawer.SetState(static_cast<int>(option.state));
    GuardQtEntry("Draw", [&] {
        AppContextScope context;
        IADMDrawer copy(drawer);
        entry->Draw(copy);
    });
    painter->restore();
}

QSize TQADM_ListEntryDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QItemDelegate::sizeHint(option, index);
    // A fixed entry height above zero replaces only the hinted height; the width stays as
    // QItemDelegate computes it.
    if (fList->GetFixedEntryHeight() > 0) size.setHeight(fList->GetFixedEntryHeight());
    return size;
}

bool TQADM_ListEntryDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) {
    // The base handler goes first, for example for check boxes; an event it consumes never reaches
    // the entry.
    if (QItemDelegate::editorEvent(event, model, option, index)) return true;
    int action = 0;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            action = TQADM_Tracker::kLeftPressed;
            break;
        case QEvent::MouseButtonRelease:
            action = TQADM_Tracker::kLeftReleased;
            break;
        case QEvent::MouseButtonDblClick:
            action = TQADM_Tracker::kDoubleClick;
            break;
        default:
            return false;
    }
    TQADM_ListEntry* entry = fList->GetEntryFromIndex(index);
    if (!entry) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    // A click at viewport (40, 75) on a row whose top-left is (0, 60) reaches the entry as (40,
    // 15).
    const QPoint origin = fList->visualItemRect(entry).topLeft();
    const TQADM_Tracker tracker(action, ModifierBits(mouse->modifiers()) | MouseButtonBits(mouse->buttons()), 0,
                                RoundPoint(mouse->localPos().x()) - origin.x(),
                                RoundPoint(mouse->localPos().y()) - origin.y());
    // The application context is set only for lists on non-modal dialogs, and that is decided
    // before the guarded call.
    const bool inContext = ListOnNonModalDialog(fList);
    GuardQtEntry("Track", [&] {
        std::unique_ptr<AppContextScope> context(inContext ? new AppContextScope : nullptr);
        TQADM_Tracker copy(tracker);
        entry->Track(copy);
    });
    return tracker.IsHandled();
}

}  // namespace internal
}  // namespace qTQADM
