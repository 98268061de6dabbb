// The rows of a combo box's popup in the host look, through a real combo box and its popup list:
// the current item with its check mark and accent colour, separators, section titles, row sizes,
// tab stops and recoloured icons.
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QItemDelegate>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QVector>

#include <memory>

#include "qtmanager/QSpectrumComboPopupDelegate.h"
#include "qtmanager/TQADMShared.h"
#include "tests/qtmanager/SpectrumStyleFixture.h"

namespace spectrumtest {
namespace {

using Delegate = TQADMQtManager::QSpectrumStyle::ComboPopupDelegate;

// Rows of the combo box under test.
enum Row { kTitle, kAlpha, kBeta, kSeparator, kGamma, kRowCount };

// The host look, counting the check marks it draws.
class CheckMarkCounter : public QProxyStyle {
public:
    // The proxy draws everything with the host look's style and takes ownership of it as its base
    // style.
    CheckMarkCounter() : QProxyStyle(TQADMQtManager::QSpectrumStyle::CreateInstance()) {}
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // Counts each check mark before handing the drawing on, so painting looks the same as
        // without the counter.
        if (element == PE_IndicatorMenuCheckMark) ++checkMarks;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    // Mutable because drawPrimitive is const yet must update the count.
    mutable int checkMarks = 0;
};

class SpectrumComboPopup : public SpectrumStyleTest {
protected:
    void SetUp() override {
        SpectrumStyleTest::SetUp();
        Access::SetTagColours();
        fCombo = std::make_unique<QComboBox>();
        fCombo->setStyle(Style());
        // Three items, then a separator inserted at index 3 and Gamma added after it, which gives
        // the row order of the Row enumeration.
        fCombo->addItems({QStringLiteral("Section"), QStringLiteral("Alpha"), QStringLiteral("Beta")});
        fCombo->insertSeparator(kSeparator);
        fCombo->addItem(QStringLiteral("Gamma"));
        // The section title is marked through the accessible description role, not by its text.
        fCombo->setItemData(kTitle, QString::fromLatin1(TQADMQtManager::kComboBoxRoleSectionTitle),
                            Qt::AccessibleDescriptionRole);
        fCombo->setCurrentIndex(kBeta);
        // The popup list keeps the application's style unless given the host look. Its text is not
        // antialiased, so that text pixels show the text colour itself.
        View()->setStyle(Style());
        QFont font = View()->font();
        font.setStyleStrategy(QFont::NoAntialias);
        View()->setFont(font);
        // The width of 160 matches RowOption's default width, so painted rows are as wide as the
        // popup's.
        fCombo->resize(160, 22);
        fCombo->show();
    }
    void TearDown() override {
        fCombo.reset();
        SpectrumStyleTest::TearDown();
    }

    QAbstractItemView* View() const { return fCombo->view(); }
    QModelIndex Index(int row) const { return fCombo->model()->index(row, 0); }
    // The dynamic_cast yields null when the view's delegate is not the host look's, which the
    // first test checks.
    const Delegate* PopupDelegate() const { return dynamic_cast<const Delegate*>(View()->itemDelegate()); }

    // The option a popup row is painted with: the list view's, for the row's rect.
    QStyleOptionViewItem RowOption(int row, int width = 160) const {
        // Builds the option the list view would paint with, taken from the view's own state, font
        // and icon size.
        QStyleOptionViewItem option;
        option.initFrom(View());
        option.state |= QStyle::State_Active | QStyle::State_Enabled;
        option.widget = View();
        option.font = View()->font();
        option.fontMetrics = QFontMetrics(option.font);
        option.decorationSize = View()->iconSize();
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        // The rect's height comes from the delegate's own size hint, so each row is painted at its
        // real height, 5 pixels for a separator.
        option.rect = QRect(0, 0, width, PopupDelegate()->sizeHint(option, Index(row)).height());
        return option;
    }

    QImage PaintRow(int row, QStyle::State extra = QStyle::State_None) const {
        QStyleOptionViewItem option = RowOption(row);
        option.state |= extra;
        // Only the delegate paints, onto an image exactly the size of the row.
        QImage image = Canvas(option.rect.width(), option.rect.height());
        QPainter painter(&image);
        PopupDelegate()->paint(&painter, option, Index(row));
        return image;
    }

    std::unique_ptr<QComboBox> fCombo;
};

// Looks for an exact colour match; QRect's right and bottom edges are inclusive, so the loops
// include them.
bool Contains(const QImage& image, const QRect& area, const QColor& color) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == color) return true;
        }
    }
    return false;
}

bool HasInkIn(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (HasInk(image, x, y)) return true;
        }
    }
    return false;
}

// Joins the ink spans of all rows; rows InkSpan reports as empty (a negative start) are skipped,
// and an image without ink gives a negative width.
int InkWidth(const QImage& image) {
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto span = InkSpan(image, y);
        if (span.first < 0) continue;
        left = std::min(left, span.first);
        right = std::max(right, span.second);
    }
    return right - left + 1;
}

TEST_F(SpectrumComboPopup, ThePopupListGetsTheDelegateAndItsRowSizes) {
    fCombo->showPopup();
    ASSERT_NE(PopupDelegate(), nullptr) << "the host look's delegate paints the popup";
    // The popup scrolls per pixel, and its base is the popup palette's.
    EXPECT_EQ(View()->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    EXPECT_EQ(View()->palette().color(QPalette::Base), Access::PopupPalette().color(QPalette::Base));

    EXPECT_EQ(View()->visualRect(Index(kSeparator)).height(), 5);
    QStyleOptionViewItem option = RowOption(kAlpha);
    QItemDelegate plain;
    const QSize base = plain.sizeHint(option, Index(kAlpha));
    const QSize hint = PopupDelegate()->sizeHint(option, Index(kAlpha));
    // The hint is the plain delegate's width plus a 16-pixel strip for the check mark, and at
    // least the font height plus 6 tall.
    EXPECT_EQ(hint.width(), base.width() + 16);
    EXPECT_EQ(hint.height(), std::max(base.height() + 4, QFontMetrics(option.font).height() + 6));
    EXPECT_EQ(PopupDelegate()->sizeHint(option, Index(kSeparator)), QSize(5, 5));
    for (int row : {kTitle, kAlpha, kBeta, kGamma}) {
        EXPECT_EQ(View()->visualRect(Index(row)).height(), hint.height()) << "row " << row;
    }
    fCombo->hidePopup();
}

TEST_F(SpectrumComboPopup, TheCurrentItemShowsTheAccentAndACheckMarkInTheIndent) {
    fCombo->showPopup();
    const QImage popup = View()->viewport()->grab().toImage();
    const QRect current = View()->visualRect(Index(kBeta));
    const QRect other = View()->visualRect(Index(kGamma));
    // Compares the first 16 pixels of each line with the row's background sampled at x = 15 on its
    // top line; any difference counts as ink in the strip.
    const auto stripInk = [&](const QRect& row) {
        // The check-mark strip differs from the row's own background there.
        const QColor background = popup.pixelColor(row.left() + 15, row.top());
        for (int y = row.top(); y <= row.bottom(); ++y) {
            for (int x = row.left(); x < row.left() + 16; ++x) {
                if (popup.pixelColor(x, y) != background) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(stripInk(current)) << "the check mark";
    EXPECT_FALSE(stripInk(other));
    fCombo->hidePopup();

    // The accent colour on the current item's text, and only there.
    const QImage beta = PaintRow(kBeta);
    const QImage gamma = PaintRow(kGamma);
    EXPECT_TRUE(Contains(beta, beta.rect(), Access::TagFocus()));
    // The check mark sits in the first 16 pixels, the strip the size hint adds.
    EXPECT_TRUE(HasInkIn(beta, QRect(0, 0, 16, beta.height()))) << "the check mark";
    EXPECT_FALSE(Contains(gamma, gamma.rect(), Access::TagFocus()));
    EXPECT_FALSE(HasInkIn(gamma, QRect(0, 0, 16, gamma.height())));

    // A client's value under the row's not-current role takes both away.
    fCombo->setItemData(kBeta, 1, Qt::UserRole + 10);
    const QImage marked = PaintRow(kBeta);
    EXPECT_FALSE(Contains(marked, marked.rect(), Access::TagFocus()));
    EXPECT_FALSE(HasInkIn(marked, QRect(0, 0, 16, marked.height())));
}

TEST_F(SpectrumComboPopup, SeparatorsShowOnlyTheirLineEvenSelected) {
    for (QStyle::State state : {QStyle::State(QStyle::State_None), QStyle::State(QStyle::State_Selected)}) {
        // Separators must look the same whether or not they are selected.
        const QImage separator = PaintRow(kSeparator, state);
        ASSERT_EQ(separator.height(), 5);
        // A single hairline in the frame colour through the middle of the 5-pixel row, ending two
        // pixels short of each end.
        EXPECT_EQ(InkRows(separator), 1) << "one hairline, no selection fill";
        EXPECT_EQ(separator.pixelColor(80, 2), Access::Tag(Access::kFrame, 0));
        for (int x : {0, 1, 158, 159}) EXPECT_FALSE(HasInk(separator, x, 2)) << "short of the ends, at " << x;
    }
    // An ordinary selected row is filled with the selection colour.
    const QImage selected = PaintRow(kGamma, QStyle::State_Selected);
    // Pixel (2, 2) lies away from the text, so it shows the highlight fill.
    EXPECT_EQ(selected.pixelColor(2, 2), View()->palette().color(QPalette::Active, QPalette::Highlight));
}

TEST_F(SpectrumComboPopup, SectionTitlesAreBoldUnindentedAndNeverChecked) {
    // A title and an item of the same text, neither current.
    fCombo->setItemText(kAlpha, QStringLiteral("Section"));
    const QImage title = PaintRow(kTitle);
    const QImage item = PaintRow(kAlpha);
    EXPECT_GT(InkWidth(title), InkWidth(item)) << "bold";

    // RecordingDevice keeps the text runs and their positions, so the indent can be measured
    // directly.
    RecordingDevice titleText(160, 30), itemText(160, 30);
    {
        QPainter painter(&titleText);
        PopupDelegate()->paint(&painter, RowOption(kTitle), Index(kTitle));
    }
    {
        QPainter painter(&itemText);
        PopupDelegate()->paint(&painter, RowOption(kAlpha), Index(kAlpha));
    }
    ASSERT_FALSE(titleText.Runs().empty());
    ASSERT_FALSE(itemText.Runs().empty());
    // An item's text starts 16 pixels right of a title's: the title has no check-mark strip.
    EXPECT_EQ(itemText.Runs().front().position.x() - titleText.Runs().front().position.x(), 16);

    // The current title keeps the accent colours but gets no check mark.
    auto* counting = new CheckMarkCounter;
    // The view's style is swapped for the counter, and restored before the counter is deleted so
    // the view never holds a deleted style.
    View()->setStyle(counting);
    fCombo->setCurrentIndex(kTitle);
    const QImage currentTitle = PaintRow(kTitle);
    EXPECT_TRUE(Contains(currentTitle, currentTitle.rect(), Access::TagFocus()));
    // Even as the current item, the title gets the accent colour but no check mark.
    EXPECT_EQ(counting->checkMarks, 0);
    fCombo->setCurrentIndex(kAlpha);
    PaintRow(kAlpha);
    EXPECT_EQ(counting->checkMarks, 1) << "the current item's";
    View()->setStyle(Style());
    delete counting;
}

// The stops may come as any list of ints, as the painting routines read them.
TEST_F(SpectrumComboPopup, TabStopsOfTheListViewLineUpTheColumns) {
    struct Case {
        const char* name;
        QVariant stops;
    };
    const Case cases[] = {
        {"a list of variants", QVariant::fromValue(QList<QVariant>{100})},
        {"a list of ints", QVariant::fromValue(QList<int>{100})},
        {"a vector of ints", QVariant::fromValue(QVector<int>{100})},
    };
    fCombo->setItemText(kAlpha, QStringLiteral("a\tb"));
    const int margin = Style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View()->setProperty(TQADMQtManager::kPropTextTabulation, c.stops);
        PopupDelegate()->setupTabulation(RowOption(kAlpha), Index(kAlpha));
        ASSERT_EQ(PopupDelegate()->Tabs().size(), 1);
        // The stop is 100 less the style's focus margin plus 2.
        EXPECT_EQ(PopupDelegate()->Tabs().front().position, 100 - (margin + 2));

        RecordingDevice device(300, 30);
        {
            QPainter painter(&device);
            PopupDelegate()->paint(&painter, RowOption(kAlpha, 300), Index(kAlpha));
        }
        // The tab splits the text into two runs, and "b" starts at the stop.
        ASSERT_EQ(device.Runs().size(), 2u) << device.AllText().toStdString();
        EXPECT_EQ(device.Runs()[1].text, QStringLiteral("b"));
        EXPECT_EQ(device.Runs()[1].position.x() - device.Runs()[0].position.x(), 100 - (margin + 2));
        const int tabbedWidth = PopupDelegate()->sizeHint(RowOption(kAlpha), Index(kAlpha)).width();
        // The size hint widens the row to reach the stop plus the 16-pixel strip.
        EXPECT_GE(tabbedWidth, 100 - (margin + 2) + 16) << "the row is wide enough for its columns";
    }

    // Without the property the stops are gone.
    View()->setProperty(TQADMQtManager::kPropTextTabulation, QVariant());
    PopupDelegate()->setupTabulation(RowOption(kAlpha), Index(kAlpha));
    EXPECT_TRUE(PopupDelegate()->Tabs().isEmpty());
}

TEST_F(SpectrumComboPopup, ARowWithoutAnIconHasANullDecorationOfNoSize) {
    // Starting from (-1, -1) makes it visible that the call writes the logical size.
    QSize logical(-1, -1);
    const QPixmap pixmap =
        TQADMQtManager::QSpectrumStyle::GetIconPixmap(QIcon(), QSize(16, 16), &logical, View(), true, false);
    EXPECT_TRUE(pixmap.isNull());
    // A null icon gives a null pixmap with a logical size of 0 by 0.
    EXPECT_EQ(logical, QSize(0, 0));
    // Painted without one, the row shows its text and nothing where an icon would be.
    RecordingDevice device(160, 30);
    {
        QPainter painter(&device);
        PopupDelegate()->paint(&painter, RowOption(kGamma), Index(kGamma));
    }
    EXPECT_EQ(device.AllText(), QStringLiteral("Gamma"));
}

TEST_F(SpectrumComboPopup, ColorizedIconsAreSilhouettesInEverySize) {
    QIcon icon;
    // Two sizes, each with its top half coloured: alpha is 128 on even columns and 255 on odd
    // ones, and the bottom half is left transparent.
    for (int side : {16, 32}) {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        for (int y = 0; y < side / 2; ++y) {
            for (int x = 0; x < side; ++x) image.setPixel(x, y, qRgba(200, 30, 40, 128 + x % 2 * 127));
        }
        icon.addPixmap(QPixmap::fromImage(image));
    }
    const QColor accent(10, 250, 250);
    // Colourising keeps every size and each pixel's alpha but replaces the colour with the accent.
    const QIcon colored = Delegate::colorizeIcon(icon, accent);
    ASSERT_EQ(colored.availableSizes(), icon.availableSizes());
    for (const QSize& size : colored.availableSizes()) {
        const QImage image = colored.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), size);
        // Stored premultiplied: a half-transparent channel may be off by one.
        const QColor half = QColor::fromRgba(image.pixel(0, 0));
        EXPECT_EQ(half.alpha(), 128);
        EXPECT_NEAR(half.red(), 10, 1);
        EXPECT_NEAR(half.green(), 250, 1);
        EXPECT_NEAR(half.blue(), 250, 1);
        EXPECT_EQ(QColor::fromRgba(image.pixel(1, 0)), QColor(10, 250, 250, 255));
        EXPECT_EQ(qAlpha(image.pixel(0, size.height() - 1)), 0) << "transparent stays transparent";
    }
    // A null icon stays null.
    EXPECT_TRUE(Delegate::colorizeIcon(QIcon(), accent).isNull());
}

}  // namespace
}  // namespace spectrumtest
