// The host look's less used elements, a state or two each, with tag colours on a sentinel canvas:
// progress bars (groove, fill for any range of ints, busy stripes, label), tabs and the tab
// widget's frame, header sections and labels, and menu rows.
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <climits>

#include "tests/qtmanager/SpectrumStyleFixture.h"

namespace spectrumtest {
namespace {

const QColor kBase(11, 12, 13);
const QColor kHighlight(21, 22, 23);
const QColor kText(31, 32, 33);
const QColor kHighlightedText(41, 42, 43);
const QColor kWindow(120, 130, 140);
const QColor kWindowText(20, 30, 40);

// Fixture that paints one control element onto a fresh canvas, with the tag colours set and a
// fixed font, so each test can read back exact pixels.
class SpectrumPeriphery : public SpectrumStyleTest {
protected:
    void SetUp() override {
        SpectrumStyleTest::SetUp();
        // Every test here compares pixels against Access tag colours, so the colours are set
        // before any drawing.
        Access::SetTagColours();
        fFont = CrispFont();
    }

    // Draws one element and returns the image. With an empty size, the canvas just holds
    // option.rect measured from the origin: a rect of (0, 0, 200, 10) has right() 199 and bottom()
    // 9, giving a 200x10 canvas. Callers pass a size of their own where the element paints left of
    // its rect, as header sections do at x = 9.
    QImage Draw(QStyle::ControlElement element, const QStyleOption& option, const QWidget* widget = nullptr,
                QSize size = QSize()) {
        if (size.isEmpty()) size = QSize(option.rect.right() + 1, option.rect.bottom() + 1);
        QImage image = Canvas(size.width(), size.height());
        QPainter painter(&image);
        painter.setFont(fFont);
        Style()->drawControl(element, &option, &painter, widget);
        return image;
    }

    // A 200x10 progress bar. State_Horizontal is always added to the given state, so tests that
    // need a bar without it must clear the flag afterwards.
    static QStyleOptionProgressBar Bar(int minimum, int maximum, int progress, QStyle::State state = kEnabled) {
        QStyleOptionProgressBar bar;
        bar.rect = QRect(0, 0, 200, 10);
        bar.state = state | QStyle::State_Horizontal;
        bar.minimum = minimum;
        bar.maximum = maximum;
        bar.progress = progress;
        return bar;
    }

    // The CrispFont used for every Draw and for the label tests that record text runs.
    QFont fFont;
};

// The last column of the middle row in the colour, or -1.
int LastColumnOf(const QImage& image, int y, const QColor& color) {
    // Scans the whole row and overwrites on each match, so the result is the rightmost match even
    // when the colour also appears before a gap. It stays -1 when no pixel matches.
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == color) last = x;
    }
    return last;
}

// Counts pixels exactly equal to the colour, with both edges of the area included. For example,
// QRect(34, 0, 154, 22) covers columns 34 to 187. Callers keep the area inside the image.
int CountOf(const QImage& image, const QColor& color, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) count += image.pixelColor(x, y) == color;
    }
    return count;
}

// A 100x12 groove. At x = 50, rows 0 and 11 are its top and bottom edges and row 6 is its inside.
// The corner pixel at (0, 0) must not be the frame colour, because the ends are rounded.
TEST_F(SpectrumPeriphery, ProgressGrooveIsACapsuleInTheControlFrameColours) {
    QStyleOptionProgressBar bar = Bar(0, 100, 50);
    bar.rect = QRect(0, 0, 100, 12);
    // Each state is paired with the control-frame tag entry it is expected to use: 0 for enabled,
    // 1 for hover, 2 for disabled.
    for (const auto& [state, entry] : {std::pair{kEnabled, 0}, {kHover, 1}, {kDisabled, 2}}) {
        // Assigning the state replaces the one Bar set, so State_Horizontal has to be added again.
        bar.state = state | QStyle::State_Horizontal;
        const QImage image = Draw(QStyle::CE_ProgressBarGroove, bar);
        EXPECT_EQ(image.pixelColor(50, 0), Access::Tag(Access::kControlFrame, entry)) << entry;
        EXPECT_EQ(image.pixelColor(50, 11), Access::Tag(Access::kControlFrame, entry)) << entry;
        EXPECT_FALSE(HasInk(image, 50, 6)) << "no fill";
        EXPECT_NE(image.pixelColor(0, 0), Access::Tag(Access::kControlFrame, entry)) << "rounded ends";
    }
}

// Each case names one point that must be in the fill colour and one that must stay blank. At 50 of
// 0..100 the fill covers half of the 200-pixel bar, so x = 50 and x = 150 fall on opposite halves.
TEST_F(SpectrumPeriphery, ProgressFillsAlongTheBarFromItsStart) {
    struct Case {
        const char* name;
        QStyleOptionProgressBar bar;
        QPoint filled, empty;
    };
    // Right to left mirrors the fill so that it starts at the right end. Inverting it as well
    // flips it back to the left.
    QStyleOptionProgressBar rightToLeft = Bar(0, 100, 50);
    rightToLeft.direction = Qt::RightToLeft;
    QStyleOptionProgressBar inverted = rightToLeft;
    inverted.invertedAppearance = true;
    // A 10x200 bar without State_Horizontal whose fill grows from the bottom, so y = 150 is filled
    // and y = 50 is blank.
    QStyleOptionProgressBar vertical = Bar(0, 100, 50);
    vertical.rect = QRect(0, 0, 10, 200);
    vertical.state = kEnabled;
    vertical.orientation = Qt::Vertical;
    // Built as Qt 5's own progress bar options often are: the orientation says horizontal, the
    // state does not.
    QStyleOptionProgressBar qt5Way = Bar(0, 100, 50);
    qt5Way.state &= ~QStyle::State_Horizontal;
    const Case cases[] = {
        {"left to right", Bar(0, 100, 50), {50, 5}, {150, 5}},
        {"horizontal by its orientation only", qt5Way, {50, 5}, {150, 5}},
        {"right to left", rightToLeft, {150, 5}, {50, 5}},
        {"right to left, inverted", inverted, {50, 5}, {150, 5}},
        {"vertical, from the bottom", vertical, {5, 150}, {5, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = Draw(QStyle::CE_ProgressBarContents, c.bar);
        EXPECT_EQ(image.pixelColor(c.filled), Access::ProgressBar());
        EXPECT_FALSE(HasInk(image, c.empty.x(), c.empty.y()));
    }
    // Three bars with no ink at all: progress at the minimum, a disabled bar, and a disabled busy
    // bar (a range of 0..0 is the busy case).
    EXPECT_EQ(InkRows(Draw(QStyle::CE_ProgressBarContents, Bar(0, 100, 0))), 0) << "progress at the minimum";
    EXPECT_EQ(InkRows(Draw(QStyle::CE_ProgressBarContents, Bar(0, 100, 50, kDisabled))), 0) << "disabled";
    EXPECT_EQ(InkRows(Draw(QStyle::CE_ProgressBarContents, Bar(0, 0, 0, kDisabled))), 0) << "disabled and busy";
}

// The fill of a 200-pixel bar for ranges as wide as an int allows: (progress - minimum) x length
// overflows 32 bits for all of them.
TEST_F(SpectrumPeriphery, ProgressFillHoldsForAnyRangeOfInts) {
    // lastFilled is the rightmost fill column expected in row 5, within one pixel. Examples: over
    // INT_MIN..INT_MAX at 0, progress minus minimum is 2^31 of a range of 2^32 - 1, about half, so
    // 100 columns are filled (0 to 99). At INT_MIN / 2 the offset is 2^30, a quarter, which gives
    // 50 columns ending at 49. At 75000000 of 0..100000000 it is three quarters, ending at 149.
    struct Case {
        int minimum, maximum, progress;
        int lastFilled;  // -1: none
    };
    const Case cases[] = {
        {INT_MIN, INT_MAX, 0, 99},            // half way
        {INT_MIN, INT_MAX, INT_MAX, 199},     // full
        {INT_MIN, INT_MAX, INT_MIN, -1},      // empty
        {INT_MIN, INT_MAX, INT_MIN / 2, 49},  // a quarter
        {0, INT_MAX, INT_MAX / 4, 49},
        {0, 100000000, 75000000, 149},        // ten million times the length is past 2^31
        {INT_MIN + 1, INT_MIN + 3, INT_MIN + 2, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << ".." << c.maximum << " at " << c.progress);
        const QImage image = Draw(QStyle::CE_ProgressBarContents, Bar(c.minimum, c.maximum, c.progress));
        const int last = LastColumnOf(image, 5, Access::ProgressBar());
        if (c.lastFilled < 0) {
            EXPECT_EQ(InkRows(image), 0);
        } else {
            EXPECT_NEAR(last, c.lastFilled, 1);
            // This fails only if the column two past the expected end has ink while that end is
            // before 197. For a full bar, 199 + 2 is clamped to 199, which is filled, so the
            // condition lastFilled < 197 is what lets that case pass.
            EXPECT_FALSE(HasInk(image, std::min(c.lastFilled + 2, 199), 5) && c.lastFilled < 197);
        }
    }
}

// A range of 0..0 is the busy bar. Columns 10 to 187 (every third) and rows 2 and 5 are sampled,
// away from the ends. Examples at offset 0: (10, 2) gives 12 mod 32 = 12, which is a stripe; (28,
// 2) gives 30, which is the fill colour.
TEST_F(SpectrumPeriphery, BusyBarsShowStillStripesWhenNotAnimated) {
    const QImage image = Draw(QStyle::CE_ProgressBarContents, Bar(0, 0, 0));
    const QColor stripe = Access::BarberPole().color();
    // If the stripe colour equalled the fill colour, the pattern check below would pass without
    // any stripes.
    ASSERT_NE(stripe, Access::ProgressBar());
    // At offset 0 a pixel is striped when (x + y) mod 32 < 16.
    for (int x = 10; x < 190; x += 3) {
        for (int y = 2; y < 8; y += 3) {
            const QColor expected = (x + y) % 32 < 16 ? stripe : Access::ProgressBar();
            // This compares raw QRgb values, so each sampled pixel must also be fully opaque.
            ASSERT_EQ(image.pixel(x, y), expected.rgb()) << x << ", " << y;
        }
    }
}

// The label must be centred within two pixels of x = 100 on a 200-wide bar. Clearing
// State_Horizontal while the orientation stays horizontal must give an identical image. A vertical
// orientation must draw nothing.
TEST_F(SpectrumPeriphery, ProgressLabelIsCentredTextOnHorizontalBarsOnly) {
    QStyleOptionProgressBar bar = Bar(0, 100, 42);
    bar.text = QStringLiteral("42%");
    bar.palette.setColor(QPalette::Text, kText);
    bar.rect = QRect(0, 0, 200, 20);
    const QImage image = Draw(QStyle::CE_ProgressBarLabel, bar);
    // Uniting 1x1 rects gives the smallest rectangle that holds every text-coloured pixel. It
    // stays empty if there are none, which the ASSERT below catches.
    const QRect text = [&] {
        QRect bounds;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == kText) bounds |= QRect(x, y, 1, 1);
        return bounds;
    }();
    ASSERT_FALSE(text.isEmpty());
    EXPECT_NEAR(text.center().x(), 100, 2);
    bar.state &= ~QStyle::State_Horizontal;
    EXPECT_EQ(Draw(QStyle::CE_ProgressBarLabel, bar), image) << "horizontal by its orientation only";
    bar.orientation = Qt::Vertical;
    EXPECT_EQ(InkRows(Draw(QStyle::CE_ProgressBarLabel, bar)), 0) << "vertical bars have no label";
}

// A 60x20 tab. Its position says whether it stands alone or sits at the beginning, middle or end
// of a row.
QStyleOptionTab Tab(QStyleOptionTab::TabPosition position, QStyle::State state = kEnabled) {
    QStyleOptionTab tab;
    tab.rect = QRect(0, 0, 60, 20);
    tab.position = position;
    tab.state = state;
    return tab;
}

// Edges are sampled at x = 0 and x = 59 at mid-height. A tab whose right edge is shared shows its
// body there, because that border is drawn by the next tab. The pixel at (0, 19) is the frame
// colour only when that corner is square.
TEST_F(SpectrumPeriphery, TabsAreSegmentsJoinedToTheirNeighbours) {
    const QColor frame = Access::Tag(Access::kButtonFrame, 0);
    const QColor body = Access::Tag(Access::kMultiButtonBody, 0);
    struct Case {
        const char* name;
        QStyleOptionTab::TabPosition position;
        QColor leftEdge, rightEdge;  // mid-height
        bool roundLeft;
    };
    const Case cases[] = {
        {"only", QStyleOptionTab::OnlyOneTab, frame, frame, true},
        {"beginning", QStyleOptionTab::Beginning, frame, body, true},  // its right border is the next tab's
        {"middle", QStyleOptionTab::Middle, frame, body, false},
        {"end", QStyleOptionTab::End, frame, frame, false},
    };
    // Without antialiasing a corner pixel is either exactly the frame colour or not, which makes
    // the square-or-rounded check at (0, 19) exact.
    TQADMQtManager::QStyleSelector::sAntialiasingDisabled = true;  // crisp corners
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = Draw(QStyle::CE_TabBarTabShape, Tab(c.position));
        EXPECT_EQ(image.pixelColor(30, 10), body);
        EXPECT_EQ(image.pixelColor(0, 10), c.leftEdge);
        EXPECT_EQ(image.pixelColor(59, 10), c.rightEdge);
        EXPECT_EQ(image.pixelColor(0, 19) == frame, !c.roundLeft) << "a joined edge has square corners";
    }
    // A selected, hovered middle tab uses body entry 4 while its edge stays frame entry 0, so
    // selection wins over hover. A tab that is only hovered uses body entry 1.
    const QImage selected =
        Draw(QStyle::CE_TabBarTabShape, Tab(QStyleOptionTab::Middle, kHover | QStyle::State_Selected));
    EXPECT_EQ(selected.pixelColor(30, 10), Access::Tag(Access::kMultiButtonBody, 4)) << "the selected tab is checked";
    EXPECT_EQ(selected.pixelColor(0, 10), frame) << "and not hovered";
    EXPECT_EQ(Draw(QStyle::CE_TabBarTabShape, Tab(QStyleOptionTab::Middle, kHover)).pixelColor(30, 10),
              Access::Tag(Access::kMultiButtonBody, 1));
}

TEST_F(SpectrumPeriphery, TabLabelsAreCentredOverTheSharedEdges) {
    // Draws the label onto a RecordingDevice and returns the x of the first text run. It returns
    // -100 when there is none, so a missing run fails the NEAR checks by a wide margin.
    auto textX = [&](QStyleOptionTab::TabPosition position) {
        QStyleOptionTab tab = Tab(position);
        tab.text = QStringLiteral("Tab");
        tab.fontMetrics = QFontMetrics(fFont);
        RecordingDevice device(80, 24);
        QPainter painter(&device);
        painter.setFont(fFont);
        Style()->drawControl(QStyle::CE_TabBarTabLabel, &tab, &painter, nullptr);
        painter.end();
        EXPECT_EQ(device.AllText(), QStringLiteral("Tab"));
        return device.Runs().empty() ? -100.0 : device.Runs().front().position.x();
    };
    // Offsets are measured from a lone tab: +1 for the beginning, +0.5 for the middle, -0.5 for
    // the end, each within 0.6.
    const qreal only = textX(QStyleOptionTab::OnlyOneTab);
    EXPECT_NEAR(textX(QStyleOptionTab::Beginning), only + 1, 0.6);
    EXPECT_NEAR(textX(QStyleOptionTab::Middle), only + 0.5, 0.6);
    EXPECT_NEAR(textX(QStyleOptionTab::End), only - 0.5, 0.6);
}

TEST_F(SpectrumPeriphery, TabWidgetFrameRunsThroughTheMiddleOfTheTabBar) {
    // The frame starts at y = 20 below a 100x20 tab bar. topRow returns the first row in column 50
    // that has the frame tag colour, or -1 if there is none.
    QStyleOptionTabWidgetFrame frame;
    frame.rect = QRect(0, 20, 100, 60);
    frame.state = kEnabled;
    frame.tabBarSize = QSize(100, 20);
    auto topRow = [&](const QWidget* widget) {
        QImage image = Canvas(100, 80);
        QPainter painter(&image);
        Style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, widget);
        painter.end();
        for (int y = 0; y < 80; ++y) {
            if (image.pixelColor(50, y) == Access::Tag(Access::kFrame, 0)) return y;
        }
        return -1;
    };
    // 20 + 2 - 10 + 1 = 13, which puts the frame's top inside the tab bar's height.
    EXPECT_EQ(topRow(nullptr), 20 + 2 - 10 + 1) << "moved by the base overlap less half the bar";
    // Passing a document-mode QTabWidget as the widget moves the top to 20 + 1 + 1 = 22.
    QTabWidget documents;
    documents.setDocumentMode(true);
    EXPECT_EQ(topRow(&documents), 20 + 1 + 1) << "a document-mode tab widget's frame sits just below";
    // A plain QStyleOptionFrame instead of the tab-widget frame option.
    QStyleOptionFrame foreign;
    foreign.rect = frame.rect;
    QImage image = Canvas(100, 80);
    QPainter painter(&image);
    Style()->drawPrimitive(QStyle::PE_FrameTabWidget, &foreign, &painter, nullptr);
    painter.end();
    EXPECT_EQ(InkRows(image), 0) << "a foreign option draws nothing";
}

// A 50x20 section starting at x = 10, which leaves x = 9 free to show a border grown onto the
// previous section. Window and WindowText are set so that the fill and the sort shade can be
// predicted.
QStyleOptionHeader Header(QStyleOptionHeader::SectionPosition position, QStyle::State state = kEnabled) {
    QStyleOptionHeader header;
    header.rect = QRect(10, 0, 50, 20);
    header.state = state | QStyle::State_Horizontal;
    header.position = position;
    header.palette.setColor(QPalette::Window, kWindow);
    header.palette.setColor(QPalette::WindowText, kWindowText);
    return header;
}

TEST_F(SpectrumPeriphery, HeaderSectionsAreFilledCellsSharingTheirBorders) {
    // One 80x24 canvas for every draw, so that x = 9, left of the rect, is on the canvas and
    // starts blank.
    const QSize canvas(80, 24);
    const QImage middle = Draw(QStyle::CE_HeaderSection, Header(QStyleOptionHeader::Middle), nullptr, canvas);
    EXPECT_EQ(middle.pixelColor(9, 10), Access::Tag(Access::kControlFrame, 0)) << "grown onto its predecessor";
    EXPECT_EQ(middle.pixelColor(59, 10), Access::Tag(Access::kControlFrame, 0));
    EXPECT_EQ(middle.pixelColor(30, 10), kWindow);
    // A first section does not grow leftwards, so x = 9 stays blank and its border sits at x = 10,
    // here in hover entry 1.
    const QImage first = Draw(QStyle::CE_HeaderSection, Header(QStyleOptionHeader::Beginning, kHover), nullptr, canvas);
    EXPECT_FALSE(HasInk(first, 9, 10));
    EXPECT_EQ(first.pixelColor(10, 10), Access::Tag(Access::kControlFrame, 1)) << "hovered";

    QStyleOptionHeader sorted = Header(QStyleOptionHeader::Middle);
    sorted.sortIndicator = QStyleOptionHeader::SortUp;
    const QColor shade = Draw(QStyle::CE_HeaderSection, sorted, nullptr, canvas).pixelColor(30, 10);
    // Shade = 0.9 of the Window colour plus 0.1 of WindowText.
    EXPECT_EQ(shade, Access::Blend(0.9, kWindow, 0.1, kWindowText)) << "a sorted column is shaded";
}

TEST_F(SpectrumPeriphery, HeaderLabelsLeaveRoomForTheirIcon) {
    // Returns the x of the first recorded text run, with or without a 16x16 icon. With the icon,
    // the text must move right by the smaller of the style's small icon size and 16, plus 2
    // pixels.
    auto textX = [&](bool withIcon) {
        QStyleOptionHeader header = Header(QStyleOptionHeader::Middle);
        header.text = QStringLiteral("Name");
        header.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        header.iconAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        if (withIcon) {
            QPixmap pixmap(16, 16);
            pixmap.fill(Qt::green);
            header.icon = QIcon(pixmap);
        }
        RecordingDevice device(80, 24);
        QPainter painter(&device);
        painter.setFont(fFont);
        Style()->drawControl(QStyle::CE_HeaderLabel, &header, &painter, nullptr);
        painter.end();
        EXPECT_EQ(device.AllText(), QStringLiteral("Name"));
        return device.Runs().empty() ? -100.0 : device.Runs().front().position.x();
    };
    const int icon = Style()->pixelMetric(QStyle::PM_SmallIconSize);
    EXPECT_NEAR(textX(true) - textX(false), std::min(icon, 16) + 2, 0.5);
}

// A 200x22 menu row with a 16-pixel icon column. Each palette role it reads has its own colour, so
// the pixels show which role was used.
QStyleOptionMenuItem MenuItem(const QString& text, QStyle::State state = kEnabled) {
    QStyleOptionMenuItem item;
    item.rect = QRect(0, 0, 200, 22);
    item.state = state;
    item.text = text;
    item.maxIconWidth = 16;
    item.palette.setColor(QPalette::Base, kBase);
    item.palette.setColor(QPalette::Highlight, kHighlight);
    item.palette.setColor(QPalette::Text, kText);
    item.palette.setColor(QPalette::HighlightedText, kHighlightedText);
    return item;
}

TEST_F(SpectrumPeriphery, MenuRowsShowSelectionTextAndMarks) {
    QStyleOptionMenuItem plain = MenuItem(QStringLiteral("Open"));
    plain.font = fFont;
    const QImage normal = Draw(QStyle::CE_MenuItem, plain);
    EXPECT_EQ(normal.pixelColor(100, 2), kBase);
    // The text is counted in columns 34 to 187. This count is used again below: the same glyphs in
    // another colour must give the same number of pixels.
    const int textPixels = CountOf(normal, kText, QRect(34, 0, 154, 22));
    EXPECT_GT(textPixels, 10) << "the text starts after the icon column";
    EXPECT_EQ(CountOf(normal, kText, QRect(0, 0, 34, 22)), 0);
    // The first 16 columns and the last 15 columns must be pure background, so no mark is drawn on
    // either side.
    EXPECT_EQ(CountOf(normal, kBase, QRect(0, 0, 16, 22)), 16 * 22) << "no check mark";
    EXPECT_EQ(CountOf(normal, kBase, QRect(185, 0, 15, 22)), 15 * 22) << "no sub-menu arrow";

    QStyleOptionMenuItem selected = plain;
    selected.state |= QStyle::State_Selected;
    const QImage hot = Draw(QStyle::CE_MenuItem, selected);
    EXPECT_EQ(hot.pixelColor(100, 2), kHighlight);
    // Counting over the whole image means every text pixel changed colour, with none left in
    // kText.
    EXPECT_EQ(CountOf(hot, kHighlightedText, hot.rect()), textPixels);

    QStyleOptionMenuItem checked = plain;
    checked.checkType = QStyleOptionMenuItem::NonExclusive;
    checked.checked = true;
    checked.menuItemType = QStyleOptionMenuItem::SubMenu;
    const QImage marked = Draw(QStyle::CE_MenuItem, checked);
    // More than 10 of the 352 pixels in the left 16 columns differ from the background. In the
    // right-hand box (x 189 to 193, y 8 to 14, 35 pixels), more than 5 differ.
    EXPECT_LT(CountOf(marked, kBase, QRect(0, 0, 16, 22)), 16 * 22 - 10) << "the check mark at the left";
    EXPECT_LT(CountOf(marked, kBase, QRect(189, 8, 5, 7)), 35 - 5) << "the sub-menu chevron at the right";
    EXPECT_EQ(CountOf(marked, kText, QRect(34, 0, 154, 22)), textPixels) << "text colour outside a drop-down menu";

    // The drop-down property is set only on the parent menu, while the child menu is the widget
    // passed in. The focus colour therefore depends on the parent, not on the widget itself.
    QMenu dropDown;
    dropDown.setProperty("_tqadm_isdropdownmenu", true);
    QMenu subMenu(&dropDown);
    const QImage inDropDown = Draw(QStyle::CE_MenuItem, checked, &subMenu);
    EXPECT_EQ(CountOf(inDropDown, Access::TagFocus(), QRect(34, 0, 154, 22)), textPixels)
        << "the checked item of a drop-down menu is in the focus colour";
}

// The separator row is background except for a frame-coloured line at row 10, and that line stops
// short of the ends, so x = 1 stays background.
TEST_F(SpectrumPeriphery, MenuSeparatorsAreOnlyTheHairline) {
    QStyleOptionMenuItem separator = MenuItem(QString());
    separator.menuItemType = QStyleOptionMenuItem::Separator;
    const QImage image = Draw(QStyle::CE_MenuItem, separator);
    EXPECT_EQ(image.pixelColor(100, 10), Access::Tag(Access::kFrame, 0));
    EXPECT_EQ(image.pixelColor(100, 4), kBase);
    EXPECT_EQ(image.pixelColor(1, 10), kBase) << "3 pixels short of each end";
}

// The real widgets reach these elements with the options they build themselves.
class SpectrumPeripheryWidgets : public SpectrumPeriphery {
protected:
    // Converts to one known format so that pixelColor comparisons do not depend on the format the
    // grab returns.
    QImage Grab(QWidget* widget, QSize size) {
        widget->setStyle(Style());
        widget->resize(size);
        return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
};

// The real widget computes its own option over INT_MIN..INT_MAX at 0. On a 202x12 widget the last
// filled column must be near 100, and the groove's top edge must show at (100, 0).
TEST_F(SpectrumPeripheryWidgets, ProgressBarOverTheWidestRangeFillsHalfWayAtZero) {
    QProgressBar bar;
    bar.setRange(INT_MIN, INT_MAX);
    bar.setValue(0);
    bar.setTextVisible(false);
    const QImage image = Grab(&bar, QSize(202, 12));
    const int last = LastColumnOf(image, 6, Access::ProgressBar());
    EXPECT_NEAR(last, 100, 2);
    EXPECT_EQ(image.pixelColor(100, 0), Access::Tag(Access::kControlFrame, 0)) << "the groove";
}

TEST_F(SpectrumPeripheryWidgets, TabBarsAndHeadersAndMenusDrawInTheHostLook) {
    QTabBar tabs;
    tabs.addTab(QStringLiteral("One"));
    tabs.addTab(QStringLiteral("Two"));
    tabs.addTab(QStringLiteral("Three"));
    tabs.setCurrentIndex(1);
    const QImage tabImage = Grab(&tabs, tabs.sizeHint());
    const QRect first = tabs.tabRect(0), second = tabs.tabRect(1);
    // Tabs are sampled four pixels below their top. The current tab, index 1, uses checked body
    // entry 4; the others use entry 0.
    EXPECT_EQ(tabImage.pixelColor(first.center().x(), first.top() + 4), Access::Tag(Access::kMultiButtonBody, 0));
    EXPECT_EQ(tabImage.pixelColor(second.center().x(), second.top() + 4), Access::Tag(Access::kMultiButtonBody, 4))
        << "the current tab is checked";

    QStandardItemModel model(2, 2);
    QTableView table;
    table.setModel(&model);
    table.setStyle(Style());
    // The header view gets the style directly as well as the table.
    table.horizontalHeader()->setStyle(Style());
    QPalette palette = table.horizontalHeader()->palette();
    palette.setColor(QPalette::Window, kWindow);
    table.horizontalHeader()->setPalette(palette);
    table.resize(200, 100);
    const QImage image = table.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QHeaderView* header = table.horizontalHeader();
    const QPoint origin = header->geometry().topLeft();
    // The column just left of the second section's start, in the table's coordinates by way of the
    // header's origin.
    const int border = origin.x() + header->sectionViewportPosition(1) - 1;
    EXPECT_EQ(image.pixelColor(origin.x() + header->sectionSize(0) / 4, origin.y() + 3), kWindow) << "a filled section";
    EXPECT_EQ(image.pixelColor(border, origin.y() + 5), Access::Tag(Access::kControlFrame, 0))
        << "the border between two sections";

    QMenu menu;
    menu.setStyle(Style());
    menu.addAction(QStringLiteral("Open"));
    menu.addSeparator();
    menu.addAction(QStringLiteral("Close"));
    // Polished before sizeHint so that the size uses this style's metrics.
    menu.ensurePolished();
    const QImage menuImage = Grab(&menu, menu.sizeHint());
    // Scans the middle column for any frame-coloured pixel, which only the separator row is
    // expected to supply.
    bool hairline = false;
    for (int y = 0; y < menuImage.height(); ++y) {
        hairline = hairline || menuImage.pixelColor(menuImage.width() / 2, y) == Access::Tag(Access::kFrame, 0);
    }
    EXPECT_TRUE(hairline) << "the separator row";
}

}  // namespace
}  // namespace spectrumtest
