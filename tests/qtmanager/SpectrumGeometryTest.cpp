// Where the host look places the parts of spin boxes, combo boxes, scroll bars and sliders.
#include <QAbstractSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOption>

#include <algorithm>
#include <climits>

#include "tests/qtmanager/SpectrumStyleFixture.h"

namespace spectrumtest {
namespace {

using TQADMQtManager::QSpectrumStyle;
using TQADMQtManager::QStyleSelector;

// Builds a rectangle from inclusive corners, so R(1, 1, 17, 10) is 17 wide and 10 high, whereas
// QRect(x, y, w, h) takes sizes; every expected value below is written this way.
QRect R(int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right, bottom)); }

// One expectation: the sub-control asked for and the rectangle subControlRect must give for it,
// where an empty QRect means the part is not there.
struct RectCase {
    QStyle::SubControl sub;
    QRect expected;
};

class SpectrumGeometry : public SpectrumStyleTest {
protected:
    // Asks the style for every case with one option and widget and reports each mismatch
    // separately with the corners it got, so one wrong part does not hide the others.
    void Check(QStyle::ComplexControl control, const QStyleOptionComplex& option, const std::vector<RectCase>& cases,
               const QWidget* widget = nullptr) {
        for (const RectCase& c : cases) {
            const QRect got = Style()->subControlRect(control, &option, c.sub, widget);
            EXPECT_EQ(got, c.expected) << "sub-control " << c.sub << " got (" << got.left() << "," << got.top() << ")-("
                                       << got.right() << "," << got.bottom() << ")";
        }
    }
};

// A 100 x 22 option at the origin, so its right edge is 99 and its bottom 21; the layout direction
// stays at the option's default.
QStyleOptionSpinBox SpinBox(bool frame, QAbstractSpinBox::ButtonSymbols symbols = QAbstractSpinBox::UpDownArrows) {
    QStyleOptionSpinBox spin;
    spin.rect = QRect(0, 0, 100, 22);
    spin.frame = frame;
    spin.buttonSymbols = symbols;
    return spin;
}

TEST_F(SpectrumGeometry, SpinBoxButtonsSitAtTheLeft) {
    // With a frame the buttons take columns 1..17 inside the one-pixel border and split the 20
    // inner rows into 1..10 and 11..20; the edit field starts at 18, just past the buttons, and is
    // inset 3 rows and 2 columns from the far edges.
    Check(QStyle::CC_SpinBox, SpinBox(true),
          {{QStyle::SC_SpinBoxUp, R(1, 1, 17, 10)},
           {QStyle::SC_SpinBoxDown, R(1, 11, 17, 20)},
           {QStyle::SC_SpinBoxEditField, R(18, 3, 97, 18)},
           {QStyle::SC_SpinBoxFrame, R(0, 0, 99, 21)}});
    // Without a frame the buttons start at the edge and are 16 wide (0..15), and the edit field
    // starts right after them at 16, inset only one row.
    Check(QStyle::CC_SpinBox, SpinBox(false), {{QStyle::SC_SpinBoxUp, R(0, 0, 15, 10)}, {QStyle::SC_SpinBoxEditField, R(16, 1, 99, 20)}});
    // At an odd height the two buttons are alike and share the middle row.
    QStyleOptionSpinBox odd = SpinBox(true);
    // 23 high with a frame leaves 21 inner rows, 1..21: each button is 11 high, up at 1..11 and
    // down at 11..21.
    odd.rect = QRect(0, 0, 100, 23);
    Check(QStyle::CC_SpinBox, odd, {{QStyle::SC_SpinBoxUp, R(1, 1, 17, 11)}, {QStyle::SC_SpinBoxDown, R(1, 11, 17, 21)}});
    odd = SpinBox(false);
    // 21 high without a frame gives rows 0..20: up at 0..10 and down at 10..20, again meeting on
    // one row.
    odd.rect = QRect(0, 0, 100, 21);
    Check(QStyle::CC_SpinBox, odd, {{QStyle::SC_SpinBoxUp, R(0, 0, 15, 10)}, {QStyle::SC_SpinBoxDown, R(0, 10, 15, 20)}});
    // With no buttons the edit field keeps its frame insets but starts at 2, and both button
    // rectangles are empty.
    Check(QStyle::CC_SpinBox, SpinBox(true, QAbstractSpinBox::NoButtons),
          {{QStyle::SC_SpinBoxEditField, R(2, 3, 97, 18)}, {QStyle::SC_SpinBoxUp, QRect()}, {QStyle::SC_SpinBoxDown, QRect()}});

    QStyleOptionSpinBox rightToLeft = SpinBox(true);
    rightToLeft.direction = Qt::RightToLeft;
    // Right to left mirrors the buttons to columns 82..98 and ends the edit field at 81, while the
    // frame rectangle does not move.
    Check(QStyle::CC_SpinBox, rightToLeft,
          {{QStyle::SC_SpinBoxEditField, R(2, 3, 81, 18)}, {QStyle::SC_SpinBoxUp, R(82, 1, 98, 10)},
           {QStyle::SC_SpinBoxFrame, R(0, 0, 99, 21)}});
    QStyleOptionSpinBox noButtons = SpinBox(true, QAbstractSpinBox::NoButtons);
    noButtons.direction = Qt::RightToLeft;
    noButtons.rect = QRect(0, 0, 60, 22);
    // In a 60-wide box without buttons the field runs 2..57, the same insets as left to right, so
    // no room is kept for buttons on either side.
    Check(QStyle::CC_SpinBox, noButtons, {{QStyle::SC_SpinBoxEditField, R(2, 3, 57, 18)}});
}

TEST_F(SpectrumGeometry, ComboBoxArrowAreaAtTheRight) {
    QStyleOptionComboBox combo;
    combo.rect = QRect(0, 0, 100, 22);
    combo.frame = true;
    // The arrow is 16 columns (82..97) inside a 2-pixel inset, the edit field ends at 80 with a
    // one-column gap before it, and the popup is placed at columns 1..98 over the full height.
    Check(QStyle::CC_ComboBox, combo,
          {{QStyle::SC_ComboBoxArrow, R(82, 2, 97, 19)},
           {QStyle::SC_ComboBoxEditField, R(3, 3, 80, 18)},
           {QStyle::SC_ComboBoxListBoxPopup, R(1, 0, 98, 21)},
           {QStyle::SC_ComboBoxFrame, R(0, 0, 99, 21)}});
    combo.frame = false;
    // Without a frame the arrow is 84..99 over the full height and the edit field 0..83 touches
    // it.
    Check(QStyle::CC_ComboBox, combo, {{QStyle::SC_ComboBoxArrow, R(84, 0, 99, 21)}, {QStyle::SC_ComboBoxEditField, R(0, 0, 83, 21)}});
    combo.frame = true;
    combo.direction = Qt::RightToLeft;
    // Right to left mirrors both about the 100-wide rectangle: arrow at 2..17, edit field at
    // 19..96.
    Check(QStyle::CC_ComboBox, combo, {{QStyle::SC_ComboBoxArrow, R(2, 2, 17, 19)}, {QStyle::SC_ComboBoxEditField, R(19, 3, 96, 18)}});
}

// A 13 x 100 vertical bar over 0..100 with page step 10; position and value are set alike, so the
// thumb is placed the same whichever one the style reads.
QStyleOptionSlider VerticalBar(int value) {
    QStyleOptionSlider bar;
    bar.orientation = Qt::Vertical;
    bar.rect = QRect(0, 0, 13, 100);
    bar.minimum = 0;
    bar.maximum = 100;
    bar.pageStep = 10;
    bar.sliderPosition = bar.sliderValue = value;
    return bar;
}

TEST_F(SpectrumGeometry, ScrollBarButtonsGrooveAndThumb) {
    // The one-pixel frame puts the 11 x 11 buttons at rows 1..11 and 88..98 and leaves a 76-row
    // groove at 12..87; the thumb is one column narrower on each side than the groove, and the add
    // page runs from just past it to the groove's end.
    Check(QStyle::CC_ScrollBar, VerticalBar(0),
          {{QStyle::SC_ScrollBarSubLine, R(1, 1, 11, 11)},
           {QStyle::SC_ScrollBarAddLine, R(1, 88, 11, 98)},
           {QStyle::SC_ScrollBarGroove, R(1, 12, 11, 87)},
           {QStyle::SC_ScrollBarSlider, R(2, 12, 10, 24)},  // 13 long: 76 x 10 / 110 is less than the minimum
           {QStyle::SC_ScrollBarAddPage, R(1, 25, 11, 87)},
           {QStyle::SC_ScrollBarFirst, QRect()},
           {QStyle::SC_ScrollBarLast, QRect()}});
    const QStyleOptionSlider atStart = VerticalBar(0);
    // At value 0 nothing lies between the groove's start and the thumb, so the sub page is empty.
    EXPECT_TRUE(Style()->subControlRect(QStyle::CC_ScrollBar, &atStart, QStyle::SC_ScrollBarSubPage).isEmpty());
    // At the maximum the thumb's last row is the groove's last row, 87, and the sub page fills
    // 12..74 above it.
    Check(QStyle::CC_ScrollBar, VerticalBar(100),
          {{QStyle::SC_ScrollBarSlider, R(2, 75, 10, 87)}, {QStyle::SC_ScrollBarSubPage, R(1, 12, 11, 74)}});

    QStyleOptionSlider big = VerticalBar(0);
    big.pageStep = 100;
    Check(QStyle::CC_ScrollBar, big, {{QStyle::SC_ScrollBarSlider, R(2, 12, 10, 49)}});  // 76 x 100 / 200 = 38

    QStyleOptionSlider noPage = VerticalBar(0);
    noPage.pageStep = 0;
    // A page step of 0 still gives the minimum thumb of 13 rows.
    EXPECT_EQ(Style()->subControlRect(QStyle::CC_ScrollBar, &noPage, QStyle::SC_ScrollBarSlider).height(), 13);

    QStyleOptionSlider noRange = VerticalBar(0);
    noRange.maximum = 0;
    // With no range there is no thumb and no page, but the line buttons keep their places.
    Check(QStyle::CC_ScrollBar, noRange,
          {{QStyle::SC_ScrollBarSlider, QRect()}, {QStyle::SC_ScrollBarAddPage, QRect()}, {QStyle::SC_ScrollBarSubPage, QRect()},
           {QStyle::SC_ScrollBarAddLine, R(1, 88, 11, 98)}});

    // A range wider than an int takes the minimum thumb and computes without overflow.
    QStyleOptionSlider huge = VerticalBar(-1000);
    huge.minimum = -1000;
    huge.maximum = INT_MAX;
    huge.pageStep = INT_MAX;
    // Range plus page step is past INT_MAX, and the thumb falls back to the minimum 13 rows at the
    // groove's start.
    Check(QStyle::CC_ScrollBar, huge, {{QStyle::SC_ScrollBarSlider, R(2, 12, 10, 24)}});
    // At INT_MAX the position is the maximum, so the thumb must end on the groove's last row, 87.
    huge.sliderPosition = INT_MAX;
    EXPECT_EQ(Style()->subControlRect(QStyle::CC_ScrollBar, &huge, QStyle::SC_ScrollBarSlider).bottom(), 87)
        << "the thumb stays on the bar";
}

TEST_F(SpectrumGeometry, AScrollAreasOwnBarUsesItsWholeRect) {
    QScrollArea area;
    QStyleOptionSlider bar = VerticalBar(0);
    bar.rect = QRect(0, 0, 11, 100);
    Check(QStyle::CC_ScrollBar, bar,
          {{QStyle::SC_ScrollBarSubLine, R(0, 0, 10, 10)}, {QStyle::SC_ScrollBarAddLine, R(0, 89, 10, 99)},
           {QStyle::SC_ScrollBarGroove, R(0, 11, 10, 88)}},
          area.verticalScrollBar());
}

TEST_F(SpectrumGeometry, ButtonsAtOneEndKeepTheThumbClearOfThem) {
    // The flag is a static of QStyleSelector, so it changes every query made after it in this
    // test.
    QStyleSelector::sSliderButtonsOnSameSide = true;
    // Both buttons sit at the bottom, sub line at 77..87 above add line at 88..98, and the groove
    // runs 1..76, so at the maximum the thumb ends on row 76, just above the sub-line button.
    Check(QStyle::CC_ScrollBar, VerticalBar(100),
          {{QStyle::SC_ScrollBarSubLine, R(1, 77, 11, 87)},
           {QStyle::SC_ScrollBarAddLine, R(1, 88, 11, 98)},
           {QStyle::SC_ScrollBarGroove, R(1, 1, 11, 76)},
           {QStyle::SC_ScrollBarSlider, R(2, 64, 10, 76)}});
    // At value 0 the thumb starts at the groove's top, 1..13, and the add page fills 14..76.
    Check(QStyle::CC_ScrollBar, VerticalBar(0),
          {{QStyle::SC_ScrollBarSlider, R(2, 1, 10, 13)}, {QStyle::SC_ScrollBarAddPage, R(1, 14, 11, 76)}});
    // Wherever the thumb is, a press on it finds the thumb, not a button.
    for (int value : {0, 50, 100}) {
        QStyleOptionSlider bar = VerticalBar(value);
        const QRect thumb = Style()->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider);
        // The thumb's corners are its first and last pixels, so a thumb that overlaps a button by
        // one row fails here.
        for (QPoint point : {thumb.topLeft(), thumb.center(), thumb.bottomRight()}) {
            EXPECT_EQ(Style()->hitTestComplexControl(QStyle::CC_ScrollBar, &bar, point), QStyle::SC_ScrollBarSlider)
                << "value " << value;
        }
    }
}

TEST_F(SpectrumGeometry, HorizontalBarsMirrorForRightToLeft) {
    QStyleOptionSlider bar = VerticalBar(0);
    bar.orientation = Qt::Horizontal;
    // Both orientation and State_Horizontal are set, so the style sees a horizontal bar whichever
    // it reads; the rectangle is 100 x 13.
    bar.state |= QStyle::State_Horizontal;
    bar.rect = QRect(0, 0, 100, 13);
    Check(QStyle::CC_ScrollBar, bar,
          {{QStyle::SC_ScrollBarSubLine, R(1, 1, 11, 11)}, {QStyle::SC_ScrollBarSlider, R(12, 2, 24, 10)}});
    // Right to left puts the sub-line button at the right, 88..98, and at value 0 the thumb sits
    // at the right end of the groove, 75..87.
    bar.direction = Qt::RightToLeft;
    Check(QStyle::CC_ScrollBar, bar,
          {{QStyle::SC_ScrollBarSubLine, R(88, 1, 98, 11)}, {QStyle::SC_ScrollBarSlider, R(75, 2, 87, 10)}});
}

TEST_F(SpectrumGeometry, SliderGrooveAndHandle) {
    QStyleOptionSlider slider;
    slider.orientation = Qt::Horizontal;
    slider.rect = QRect(0, 0, 100, 16);
    slider.maximum = 100;
    slider.sliderPosition = 50;
    // The minimum defaults to 0, so value 50 puts the 12-pixel handle at 44, half of the 100 - 12
    // = 88 columns it can travel; the groove is two rows, 7..8, inset 3 at each end, and with no
    // ticks the tickmark rectangle is empty.
    Check(QStyle::CC_Slider, slider,
          {{QStyle::SC_SliderGroove, R(3, 7, 96, 8)}, {QStyle::SC_SliderHandle, R(44, 2, 55, 13)},
           {QStyle::SC_SliderTickmarks, QRect()}});
    // A 10-high slider gets a 10 x 10 handle, as PM_SliderLength is capped by the thickness.
    slider.rect = QRect(0, 0, 100, 10);
    EXPECT_EQ(Style()->subControlRect(QStyle::CC_Slider, &slider, QStyle::SC_SliderHandle).size(), QSize(10, 10));

    slider.orientation = Qt::Vertical;
    slider.rect = QRect(0, 0, 16, 100);
    // Vertical swaps the axes: the groove is columns 7..8 and the handle's top is at 44.
    Check(QStyle::CC_Slider, slider, {{QStyle::SC_SliderGroove, R(7, 3, 8, 96)}, {QStyle::SC_SliderHandle, R(2, 44, 13, 55)}});
}

// Qt's own mapping divides by zero for a range of 2^31 and overflows beyond: every int range maps
// onto the bar, and hit tests find the handle where it is drawn.
TEST_F(SpectrumGeometry, SlidersOfAnyIntRangeKeepTheirHandleOnTheBar) {
    struct Case {
        const char* name;
        int minimum;
        int maximum;
        int value;
        bool upsideDown;
        int left;  // the handle's left edge: the space available is 100 - 12 = 88
    };
    // INT_MIN / 2 is half way across 2^31 values, giving 44 of 88; upside down moves the minimum
    // to 88, and 0 in the full int range is half way, 44.
    const Case cases[] = {
        {"2^31 wide, at the minimum", INT_MIN, 0, INT_MIN, false, 0},
        {"2^31 wide, at the maximum", INT_MIN, 0, 0, false, 88},
        {"2^31 wide, half way", INT_MIN, 0, INT_MIN / 2, false, 44},
        {"2^31 wide, upside down", INT_MIN, 0, INT_MIN, true, 88},
        {"2^31 wide, from zero", 0, INT_MAX, INT_MAX, false, 88},
        {"every int, at the maximum", INT_MIN, INT_MAX, INT_MAX, false, 88},
        {"every int, at zero", INT_MIN, INT_MAX, 0, false, 44},
        {"every int, at the minimum", INT_MIN, INT_MAX, INT_MIN, false, 0},
        {"every int, upside down at the maximum", INT_MIN, INT_MAX, INT_MAX, true, 0},
    };
    for (const Case& c : cases) {
        // Names the case in any failure of this iteration, including the vertical check that
        // follows.
        SCOPED_TRACE(c.name);
        QStyleOptionSlider slider;
        slider.orientation = Qt::Horizontal;
        slider.rect = QRect(0, 0, 100, 16);
        slider.minimum = c.minimum;
        slider.maximum = c.maximum;
        slider.sliderPosition = slider.sliderValue = c.value;
        slider.upsideDown = c.upsideDown;
        const QRect handle = Style()->subControlRect(QStyle::CC_Slider, &slider, QStyle::SC_SliderHandle);
        EXPECT_EQ(handle, R(c.left, 2, c.left + 11, 13));
        // The handle's centre must hit the handle, so hit testing and the handle rectangle agree
        // on where the handle is for these huge ranges too.
        EXPECT_EQ(Style()->hitTestComplexControl(QStyle::CC_Slider, &slider, handle.center()), QStyle::SC_SliderHandle);

        // The vertical slider keeps range, value and upsideDown, so the handle's top must be the
        // horizontal case's left edge.
        slider.orientation = Qt::Vertical;
        slider.rect = QRect(0, 0, 16, 100);
        EXPECT_EQ(Style()->subControlRect(QStyle::CC_Slider, &slider, QStyle::SC_SliderHandle), R(2, c.left, 13, c.left + 11));
    }
}

// Where Qt's mapping is sound the look's gives the very same positions.
TEST_F(SpectrumGeometry, ValuesMapToPositionsAsQtMapsThem) {
    struct Range {
        int minimum;
        int maximum;
        int span;
    };
    // The spans are both shorter and longer than the ranges they map, such as 250 pixels for a
    // range of 10.
    const Range ranges[] = {{0, 100, 88}, {-7, 3, 250}, {0, 1, 88}, {10, 1000000, 300}, {0, 1000, 1000}, {-50, 50, 33}};
    for (const Range& r : ranges) {
        // Limits each range to about a thousand values: 0..1000000 steps by (1000000 - 10) / 997 =
        // 1002, short ranges by 1.
        const int step = std::max(1, (r.maximum - r.minimum) / 997);
        for (int value = r.minimum; value <= r.maximum; value += step) {
            for (bool upsideDown : {false, true}) {
                // ASSERT stops at the first difference rather than reporting thousands.
                ASSERT_EQ(QSpectrumStyle::SliderPositionFromValue(r.minimum, r.maximum, value, r.span, upsideDown),
                          QStyle::sliderPositionFromValue(r.minimum, r.maximum, value, r.span, upsideDown))
                    << "range " << r.minimum << ".." << r.maximum << " value " << value << " span " << r.span;
            }
        }
    }
    // Outside the range the value is not clamped to the nearer end: 101 gives 0, or 88 upside
    // down, and -1 gives 0; no range or no span also gives 0.
    EXPECT_EQ(QSpectrumStyle::SliderPositionFromValue(0, 100, 101, 88, false), 0) << "past the maximum";
    EXPECT_EQ(QSpectrumStyle::SliderPositionFromValue(0, 100, 101, 88, true), 88);
    EXPECT_EQ(QSpectrumStyle::SliderPositionFromValue(0, 100, -1, 88, false), 0) << "before the minimum";
    EXPECT_EQ(QSpectrumStyle::SliderPositionFromValue(0, 0, 0, 88, false), 0) << "no range";
    EXPECT_EQ(QSpectrumStyle::SliderPositionFromValue(0, 100, 50, 0, false), 0) << "no room";
}

TEST_F(SpectrumGeometry, AWrongOptionGivesNothing) {
    QStyleOptionComplex plain;
    plain.rect = QRect(0, 0, 100, 22);
    // A plain QStyleOptionComplex is not the option type any of these controls takes, so each one
    // gives an empty rectangle.
    for (QStyle::ComplexControl control : {QStyle::CC_SpinBox, QStyle::CC_ComboBox, QStyle::CC_ScrollBar, QStyle::CC_Slider}) {
        EXPECT_EQ(Style()->subControlRect(control, &plain, QStyle::SC_All), QRect()) << control;
    }
    QStyleOptionSpinBox old = SpinBox(true);
    // A spin-box option whose version is 0 is rejected like a wrong type.
    old.version = 0;
    EXPECT_EQ(Style()->subControlRect(QStyle::CC_SpinBox, &old, QStyle::SC_SpinBoxEditField), QRect());
    QStyleOptionComboBox combo;
    // A combo-box option given for a spin box gives nothing.
    EXPECT_EQ(Style()->subControlRect(QStyle::CC_SpinBox, &combo, QStyle::SC_SpinBoxUp), QRect());
}

}  // namespace
}  // namespace spectrumtest
