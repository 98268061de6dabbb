// The rows of a combo box's popup list in the host's look: the current item in the accent colour
// with a check mark in the indent every row leaves for it, bold section titles, separator lines,
// and text columns at the tab stops the list view names.
#pragma once

#include <QItemDelegate>
#include <QList>
#include <QTextOption>

#include "qtmanager/QSpectrumStyle.h"

namespace TQADMQtManager {

class QSpectrumStyle::ComboPopupDelegate : public QItemDelegate {
public:
    using QItemDelegate::QItemDelegate;
    ~ComboPopupDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Row kinds, marked by the item's accessible description.
    static bool isSeparator(const QModelIndex& index);
    static bool isSectionTitle(const QModelIndex& index);
    // The tab stops of the row's text, from the list view's "_tqadm_texttabulation" (positions in
    // the view) less where the text starts in the row.
    void setupTabulation(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The icon as a silhouette in the colour, size for size.
    static QIcon colorizeIcon(const QIcon& icon, QColor color);
    // The tab stops the next row's text is laid out with.
    QList<QTextOption::Tab> Tabs() const { return fTabs; }

protected:
    void drawDecoration(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                        const QPixmap& pixmap) const override;
    // The item delegate's own text layout keeps no tab stops; with stops the text is laid out here.
    void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                     const QString& text) const override;

private:
    mutable QList<QTextOption::Tab> fTabs;
};

}  // namespace TQADMQtManager
