// The rows of a combo box's popup list in the host's look.
#include "qtmanager/QSpectrumComboPopupDelegate.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QVariant>
#include <QtMath>

#include <algorithm>

#include "qtmanager/QSpectrumMetrics.h"
#include "qtmanager/QSpectrumPaintSupport.h"
#include "qtmanager/TQADMShared.h"

namespace TQADMQtManager {
namespace {

using namespace SpectrumPopup;

// A client's mark on a row that is never shown as the current item.
constexpr int kNotCurrentRole = Qt::UserRole + 10;
// The accessible description QComboBox::insertSeparator stores on a separator row.
constexpr const char* kSeparatorDescription = "separator";

QString RowKind(const QModelIndex& index) { return index.data(Qt::AccessibleDescriptionRole).toString(); }

// The rows the delegate draws in full come from a popup list: a current view-item option naming it.
bool IsPopupRow(const QStyleOptionViewItem& option) {
    // An option of the current view-item version that names its widget; other rows are drawn as a
    // plain item delegate would.
    return option.version >= QStyleOptionViewItem::Version && option.widget;
}

// The combo box a popup list belongs to: the list sits in the popup's container.
const QComboBox* OwningComboBox(const QWidget* view) {
    // nullptr when there is no view or the chain does not end in a QComboBox.
    const QWidget* container = view ? view->parentWidget() : nullptr;
    return container ? qobject_cast<const QComboBox*>(container->parentWidget()) : nullptr;
}

QTextOption TabbedTextOption(const QStyleOptionViewItem& option, const QList<QTextOption::Tab>& tabs) {
    QTextOption textOption(QStyle::visualAlignment(option.direction, option.displayAlignment));
    // ManualWrap stops automatic wrapping, so only explicit line separators break a line and the
    // tab stops apply across the whole width.
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setTabs(tabs);
    return textOption;
}

qreal NaturalWidth(const QString& text, const QFont& font, const QTextOption& textOption) {
    QTextLayout layout(text, font);
    layout.setTextOption(textOption);
    layout.beginLayout();
    qreal width = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A line width far beyond any row keeps each line whole, so the result is the widest
        // line's natural width.
        line.setLineWidth(1e6);
        width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();
    return width;
}

}  // namespace

QSpectrumStyle::ComboPopupDelegate::~ComboPopupDelegate() = default;

bool QSpectrumStyle::ComboPopupDelegate::isSeparator(const QModelIndex& index) {
    return RowKind(index) == QLatin1String(kSeparatorDescription);
}

bool QSpectrumStyle::ComboPopupDelegate::isSectionTitle(const QModelIndex& index) {
    return RowKind(index) == QLatin1String(kComboBoxRoleSectionTitle);
}

void QSpectrumStyle::ComboPopupDelegate::setupTabulation(const QStyleOptionViewItem& option,
                                                         const QModelIndex& index) const {
    // Cleared on each call, so a row without tab stops leaves fTabs empty and drawDisplay falls
    // back to plain text.
    fTabs.clear();
    const QWidget* view = option.widget;
    QVector<int> positions;
    if (!ReadTabStops(view, &positions)) return;

    const QStyle* style = view->style();
    const int margin = style->pixelMetric(PM_FocusFrameHMargin, nullptr, view);
    // Stops are given from the row's left edge but the text starts after the margin and icon, so
    // each stop is shifted left by textStart; e.g. margin 1 and no icon give 3, and a stop at 100
    // becomes 97.
    int textStart = margin + 2;
    const QIcon icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
    if (!icon.isNull()) {
        const QPixmap pixmap =
            GetIconPixmap(icon, option.decorationSize, nullptr, view, option.state & State_Enabled, false);
        textStart = margin + pixmap.width() + 2 * margin + 4;
    }
    for (int position : positions) fTabs.append(QTextOption::Tab(position - textStart, QTextOption::LeftTab));
}

QSize QSpectrumStyle::ComboPopupDelegate::sizeHint(const QStyleOptionViewItem& option,
                                                   const QModelIndex& index) const {
    // Separators ignore their data and are a fixed square of kSeparatorSize.
    if (isSeparator(index)) return QSize(kSeparatorSize, kSeparatorSize);
    setupTabulation(option, index);
    QSize size = QItemDelegate::sizeHint(option, index);
    if (!fTabs.isEmpty()) {
        // The item delegate measured the text without the stops.
        const QString text = index.data(Qt::DisplayRole).toString();
        const qreal tabbed = NaturalWidth(text, option.font, TabbedTextOption(option, fTabs));
        const qreal plain = NaturalWidth(text, option.font, TabbedTextOption(option, {}));
        // Adds only the extra width the stops cause, rounded up and never negative; e.g. 150.2
        // tabbed against 120 plain adds 31.
        size.rwidth() += std::max(0, qCeil(tabbed - plain));
    }
    const int fontHeight = QFontMetrics(option.font).height();
    // The height never drops below the font height plus kFontExtraHeight, even if the item
    // delegate measured less.
    return QSize(size.width() + kExtraWidth, std::max(size.height() + kExtraHeight, fontHeight + kFontExtraHeight));
}

void QSpectrumStyle::ComboPopupDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const {
    if (!IsPopupRow(option)) {
        // Cleared so that a plain row never draws with stops left over from an earlier popup row.
        fTabs.clear();
        QItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget* view = option.widget;
    const QStyle* style = view->style();
    if (isSeparator(index)) {
        style->drawPrimitive(PE_IndicatorToolBarSeparator, &option, painter, view);
        return;
    }
    // The selection is filled across the full row before the text rectangle is moved right, so the
    // check mark column is highlighted too.
    if (option.state & State_Selected) painter->fillRect(option.rect, option.palette.brush(QPalette::Highlight));
    // Run for each row because the stops depend on whether that row has an icon.
    setupTabulation(option, index);

    bool current = false;
    bool hiliteIcon = false;
    if (const QComboBox* combo = OwningComboBox(view)) {
        // Any valid value under kNotCurrentRole keeps the current row from being marked.
        current = index.row() == combo->currentIndex() && !index.data(kNotCurrentRole).isValid();
        hiliteIcon = combo->property(kPropHiliteActiveIcon).toBool();
    }

    const bool title = isSectionTitle(index);
    QStyleOptionViewItem row(option);
    // Section titles are shown in kSectionTitleWeight, start at the row's edge and never get a
    // check mark; other rows leave kCheckMarkIndent free for one.
    if (title) {
        row.font.setWeight(kSectionTitleWeight);
    } else {
        row.rect.setLeft(row.rect.left() + kCheckMarkIndent);
    }
    row.icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
    if (current) {
        // Only the Active group is recoloured, so the current row shows the focus colour only
        // while its window is active.
        row.palette.setColor(QPalette::Active, QPalette::Text, sFocusColor);
        row.palette.setColor(QPalette::Active, QPalette::HighlightedText, sFocusColor);
        if (hiliteIcon) row.icon = colorizeIcon(row.icon, sFocusColor);
    }
    QItemDelegate::paint(painter, row, index);

    if (current && !title) {
        QStyleOption mark;
        mark.state = option.state;
        mark.direction = option.direction;
        mark.palette = option.palette;
        mark.fontMetrics = option.fontMetrics;
        mark.styleObject = option.styleObject;
        // The check mark fills the indent column to the left of the row's text.
        mark.rect = QRect(option.rect.left(), option.rect.top(), kCheckMarkIndent, option.rect.height());
        style->drawPrimitive(PE_IndicatorMenuCheckMark, &mark, painter, view);
    }
}

void QSpectrumStyle::ComboPopupDelegate::drawDecoration(QPainter* painter, const QStyleOptionViewItem& option,
                                                        const QRect& rect, const QPixmap& pixmap) const {
    QSize logical;
    // Centred by the logical size GetIconPixmap reports rather than by the pixmap it returns; when
    // it gives nothing, the item delegate draws the passed pixmap.
    const QPixmap shown = GetIconPixmap(option.icon, option.decorationSize, &logical, option.widget,
                                        option.state & State_Enabled, option.checkState == Qt::Checked);
    if (shown.isNull()) {
        QItemDelegate::drawDecoration(painter, option, rect, pixmap);
        return;
    }
    const QPoint at(rect.left() + (rect.width() - logical.width()) / 2,
                    rect.top() + (rect.height() - logical.height()) / 2);
    painter->drawPixmap(at, shown);
}

void QSpectrumStyle::ComboPopupDelegate::drawDisplay(QPainter* painter, const QStyleOptionViewItem& option,
                                                     const QRect& rect, const QString& text) const {
    if (fTabs.isEmpty()) {
        QItemDelegate::drawDisplay(painter, option, rect, text);
        return;
    }
    // As the item delegate draws its text, but laid out with the row's tab stops.
    QPalette::ColorGroup group = option.state & State_Enabled ? QPalette::Normal : QPalette::Disabled;
    // Enabled rows in a window that is not active use the Inactive group.
    if (group == QPalette::Normal && !(option.state & State_Active)) group = QPalette::Inactive;
    if (option.state & State_Selected) {
        painter->fillRect(rect, option.palette.brush(group, QPalette::Highlight));
        painter->setPen(option.palette.color(group, QPalette::HighlightedText));
    } else {
        painter->setPen(option.palette.color(group, QPalette::Text));
    }
    // An empty text still gets the fill and pen, and stops here.
    if (text.isEmpty()) return;
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const int textMargin = style->pixelMetric(PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = rect.adjusted(textMargin, 0, -textMargin, 0);
    QString shown = text;
    // Newlines become line separators so one layout draws every line with the same stops.
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    painter->save();
    painter->setFont(option.font);
    // Clipped to the margin rectangle so long text cannot spill into the next column or row.
    painter->setClipRect(textRect, Qt::IntersectClip);
    painter->drawText(QRectF(textRect), shown, TabbedTextOption(option, fTabs));
    painter->restore();
}

QIcon QSpectrumStyle::ComboPopupDelegate::colorizeIcon(const QIcon& icon, QColor color) {
    QIcon result;
    // Only the Normal, Off pixmaps are recoloured and kept; an icon reporting no available sizes
    // gives an empty icon.
    for (const QSize& size : icon.availableSizes(QIcon::Normal, QIcon::Off)) {
        QImage image = icon.pixmap(size, QIcon::Normal, QIcon::Off).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Every pixel takes the colour's RGB but keeps its own alpha, so the shape
                // survives as a flat silhouette.
                line[x] = qRgba(color.red(), color.green(), color.blue(), qAlpha(line[x]));
            }
        }
        result.addPixmap(QPixmap::fromImage(image), QIcon::Normal, QIcon::Off);
    }
    return result;
}

}  // namespace TQADMQtManager
