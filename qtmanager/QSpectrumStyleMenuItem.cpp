// The host look's menu rows: an icon column, the text, a check mark at the left edge for a checked
// item and a chevron at the right edge for a sub-menu; separators are a hairline.
#include <QMenu>
#include <QPainter>
#include <QStyleOption>

#include "qtmanager/QSpectrumMetrics.h"
#include "qtmanager/QSpectrumStyle.h"
#include "qtmanager/TQADMShared.h"

namespace TQADMQtManager {
namespace {

constexpr int kMenuIconColumnLeft = 18;    // the icon column, and the text after it
constexpr int kMenuTextRightInset = 12;
constexpr int kMenuCheckColumn = 16;       // the check mark, in the row's leftmost pixels
constexpr int kSubMenuArrowRightInset = 11;
constexpr int kSubMenuArrowWidth = 5;
constexpr int kSubMenuArrowHeight = 7;

// The outermost of the menus the widget sits in (following parents while they are menus).
const QMenu* OutermostMenu(const QWidget* widget) {
    const QMenu* menu = qobject_cast<const QMenu*>(widget);
    while (menu) {
        const QMenu* parent = qobject_cast<const QMenu*>(menu->parentWidget());
        if (!parent) break;
        menu = parent;
    }
    return menu;
}

}  // namespace

void QSpectrumStyle::DrawMenuItem(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item) return;
    const QRect& r = item->rect;
    const bool enabled = item->state & State_Enabled;
    const bool selected = enabled && (item->state & State_Selected);
    painter->fillRect(r, item->palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        proxy()->drawPrimitive(PE_IndicatorToolBarSeparator, item, painter, widget);
        return;
    }
    const bool checked = item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked;
    const int iconWidth = item->maxIconWidth;
    painter->save();
    if (!item->icon.isNull()) {
        const QPixmap pixmap = GetIconPixmap(item->icon, QSize(iconWidth, iconWidth), nullptr, widget, enabled, checked);
        const QRect column(r.left() + kMenuIconColumnLeft, r.top(), iconWidth, r.height());
        proxy()->drawItemPixmap(painter, visualRect(item->direction, r, column), Qt::AlignCenter, pixmap);
    }

    const QRect text(QPoint(r.left() + iconWidth + kMenuIconColumnLeft, r.top()),
                     QPoint(r.right() - kMenuTextRightInset, r.bottom()));
    QColor pen = item->palette.color(enabled ? QPalette::Active : QPalette::Disabled,
                                     selected ? QPalette::HighlightedText : QPalette::Text);
    const QMenu* outermost = OutermostMenu(widget);
    if (checked && enabled && outermost && outermost->property(kPropIsDropDownMenu).toBool()) pen = sFocusColor;
    painter->setFont(item->font);
    painter->setPen(pen);
    painter->drawText(visualRect(item->direction, r, text),
                      visualAlignment(item->direction, Qt::AlignVCenter) | Qt::TextSingleLine, item->text);

    if (checked) {
        QStyleOptionMenuItem mark(*item);
        mark.rect = visualRect(item->direction, r, QRect(r.left(), r.top(), kMenuCheckColumn, r.height()));
        proxy()->drawPrimitive(PE_IndicatorMenuCheckMark, &mark, painter, widget);
    }
    if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
        const QRect arrow(r.right() - kSubMenuArrowRightInset, r.top() + r.height() / 2 - 3, kSubMenuArrowWidth,
                          kSubMenuArrowHeight);
        const bool rightToLeft = item->direction == Qt::RightToLeft;
        DrawArrow(QRectF(visualRect(item->direction, r, arrow)), rightToLeft ? Qt::LeftArrow : Qt::RightArrow, item,
                  painter, false);
    }
    painter->restore();
}

}  // namespace TQADMQtManager
