// Lets every row of a list box paint itself and see the mouse.
#pragma once

#include <QItemDelegate>

#include "dialogs/IADMDrawer.h"

namespace qTQADM {

// Declared here only, so the delegate can hold a pointer to its list without including the list
// box header.
class TQADM_ListBox;

namespace internal {

// Installed on a TQADM_ListBox, it has to be given that list, which also becomes its Qt parent
// through the QItemDelegate constructor.
class TQADM_ListEntryDelegate : public QItemDelegate {
public:
    explicit TQADM_ListEntryDelegate(TQADM_ListBox* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The plain row look of QItemDelegate.
    void PaintStandardRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
        QItemDelegate::paint(painter, option, index);
    }

private:
    TQADM_ListBox* fList;
};

}  // namespace internal

// Lets IADMDrawer fall back to the standard row look, drawn through the delegate's
// PaintStandardRow with the row's option and index.
template <>
class IADMDrawer::ItemDefaultPainter<QItemDelegate> : public IADMDrawer::DefaultPainter {
public:
    ItemDefaultPainter(const internal::TQADM_ListEntryDelegate* delegate, const QStyleOptionViewItem& option,
                       const QModelIndex& index)
        : fDelegate(delegate), fOption(option), fIndex(index) {}
    void Paint(QPainter* painter) override;

private:
    const internal::TQADM_ListEntryDelegate* fDelegate;
    // Only a reference is held, so the option must outlive this painter; in paint it is the local
    // atOrigin.
    const QStyleOptionViewItem& fOption;
    QModelIndex fIndex;
};

}  // namespace qTQADM
