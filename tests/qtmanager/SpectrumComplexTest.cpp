// The host look's complex controls through drawComplexControl: spin boxes, scroll bars, sliders,
// tool buttons and group boxes, at the sizes whose sub-control rectangles the geometry tests pin,
// with tag colours on a sentinel canvas.
#include <QCommonStyle>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOption>

#include <climits>

#include "tests/qtmanager/SpectrumStyleFixture.h"

namespace spectrumtest {
namespace {

using TQADMQtManager::QSpectrumStyle;
using TQADMQtManager::QStyleSelector;

// Fixture for the complex-control tests: the base SetUp runs first, then tag colours are
// installed, so every expected colour here can be named through Access::Tag until a test switches
// to a real scheme with SetupUIColorScheme.
class SpectrumComplex : public SpectrumStyleTest {
protected:
    void SetUp() override {
        SpectrumStyleTest::SetUp();
        Access::SetTagColours();
    }

    // Sizes the canvas to right() + 1 by bottom() + 1, so a rect at the origin such as QRect(0, 0,
    // 100, 22) gets exactly a 100 x 22 image. The crisp font is set before drawing, so any text
    // the control paints uses the same font as the other helpers.
    QImage Draw(QStyle::ComplexControl control, const QStyleOptionComplex& option, const QWidget* widget = nullptr) {
        QImage image = Canvas(option.rect.right() + 1, option.rect.bottom() + 1);
        QPainter painter(&image);
        painter.setFont(CrispFont());
        Style()->drawComplexControl(control, &option, &painter, widget);
        return image;
    }
};

// Each palette group gets its own Base colour: (1,1,1) active, (2,2,2) inactive, (3,3,3) disabled.
// The pixel read in the edit field therefore shows which group the style picked for the state. In
// the table below, focus reads (1,1,1), disabled reads (3,3,3) and every other state reads
// (2,2,2).
QStyleOptionSpinBox SpinBox(QStyle::State state) {
    QStyleOptionSpinBox spin;
    spin.rect = QRect(0, 0, 100, 22);
    spin.state = state;
    spin.frame = true;
    spin.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp |
                       QStyle::SC_SpinBoxDown;
    spin.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    spin.palette.setColor(QPalette::Active, QPalette::Base, QColor(1, 1, 1));
    spin.palette.setColor(QPalette::Inactive, QPalette::Base, QColor(2, 2, 2));
    spin.palette.setColor(QPalette::Disabled, QPalette::Base, QColor(3, 3, 3));
    return spin;
}

// Sample points: inside the up and down bodies away from their arrows, the separator column, the
// edit field and the frame's top edge.
const QPoint kUpBody(3, 5), kDownBody(3, 15), kSeparator(17, 5), kEdit(50, 11), kFrameTop(50, 1);

// In these rows tag index 0 is the normal look, 1 is hover and 2 is disabled. Only the sub-control
// named in activeSubControls takes the hover or pressed entry; the frame follows the whole box's
// state.
TEST_F(SpectrumComplex, SpinBoxStepButtonsShowOnlyTheirOwnState) {
    struct Case {
        const char* name;
        QStyle::State state;
        QStyle::SubControls active;
        QAbstractSpinBox::StepEnabled steps;
        QColor up;
        QColor down;
        QColor edit;
        QColor frame;
    };
    // Both step flags together, the default that all rows except "at the maximum" keep.
    const QAbstractSpinBox::StepEnabled both = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QColor body0 = Access::Tag(Access::kControlBody, 0), body1 = Access::Tag(Access::kControlBody, 1);
    const QColor body2 = Access::Tag(Access::kControlBody, 2);
    const QColor frame0 = Access::Tag(Access::kControlFrame, 0);
    // The "at the maximum" row drops StepUpEnabled. Its up body reads entry 2 (disabled) while the
    // down body stays at entry 0.
    const Case cases[] = {
        {"normal", kEnabled, QStyle::SC_None, both, body0, body0, QColor(2, 2, 2), frame0},
        {"hovered over up", kHover, QStyle::SC_SpinBoxUp, both, body1, body0, QColor(2, 2, 2),
         Access::Tag(Access::kControlFrame, 1)},
        {"hovered over down", kHover, QStyle::SC_SpinBoxDown, both, body0, body1, QColor(2, 2, 2),
         Access::Tag(Access::kControlFrame, 1)},
        {"hovered over the field", kHover, QStyle::SC_SpinBoxEditField, both, body0, body0, QColor(2, 2, 2),
         Access::Tag(Access::kControlFrame, 1)},
        {"up pressed", kPressed, QStyle::SC_SpinBoxUp, both, Access::Tag(Access::kMultiButtonBody, 3), body0,
         QColor(2, 2, 2), frame0},
        {"focused", kFocus, QStyle::SC_None, both, body0, body0, QColor(1, 1, 1), Access::TagFocus()},
        {"at the maximum", kEnabled, QStyle::SC_None, QAbstractSpinBox::StepDownEnabled, body2, body0,
         QColor(2, 2, 2), frame0},
        {"disabled", kDisabled, QStyle::SC_None, both, body2, body2, QColor(3, 3, 3),
         Access::Tag(Access::kControlFrame, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStyleOptionSpinBox spin = SpinBox(c.state);
        spin.activeSubControls = c.active;
        spin.stepEnabled = c.steps;
        const QImage image = Draw(QStyle::CC_SpinBox, spin);
        EXPECT_EQ(Describe(image.pixelColor(kUpBody)), Describe(c.up));
        EXPECT_EQ(Describe(image.pixelColor(kDownBody)), Describe(c.down));
        EXPECT_EQ(Describe(image.pixelColor(kEdit)), Describe(c.edit));
        // The separator column at x = 17 reads frame0 in every row, even in the hover, focus and
        // disabled rows where the outer frame changes.
        EXPECT_EQ(Describe(image.pixelColor(kSeparator)), Describe(frame0)) << "the separator ignores the state";
        EXPECT_EQ(Describe(image.pixelColor(kFrameTop)), Describe(c.frame));
        // The frame's top edge is sampled at y = 1 (kFrameTop), and row 0 above it must still hold
        // kSentinel.
        EXPECT_EQ(image.pixelColor(50, 0), kSentinel);
        // (9,5) lies between the up body sample (x = 3) and the separator (x = 17). It must carry
        // ink that differs from the button body, which shows an arrow is drawn there.
        EXPECT_TRUE(HasInk(image, 9, 5) && image.pixelColor(9, 5) != c.up) << "an arrow in the up button";
    }
}

TEST_F(SpectrumComplex, SpinBoxArrowsPointUpAndDownAndReadOnlyBoxesShowNoFocus) {
    // With antialiasing off, arrow pixels carry exactly the arrow tag, so counting ink by colour
    // equality works.
    QStyleSelector::sAntialiasingDisabled = true;
    // The PlusMinus symbols are expected to give the same up and down shapes as UpDownArrows.
    for (auto symbols : {QAbstractSpinBox::UpDownArrows, QAbstractSpinBox::PlusMinus}) {
        SCOPED_TRACE(symbols);
        QStyleOptionSpinBox spin = SpinBox(kEnabled);
        spin.buttonSymbols = symbols;
        const QImage image = Draw(QStyle::CC_SpinBox, spin);
        const QColor arrow = Access::Tag(Access::kArrowIndicator, 0);
        // The up arrow's box is (6,4)-(12,7): its wide end at the bottom; the down arrow's
        // (6,14)-(12,17) has it at the top.
        auto inkWidth = [&](int y) {
            // Counts arrow-coloured pixels in columns 2..16 of row y, which covers the button
            // column left of the separator.
            int count = 0;
            for (int x = 2; x <= 16; ++x) count += image.pixelColor(x, y) == arrow;
            return count;
        };
        // Rows 2..10 are searched for the up arrow and rows 11..19 for the down arrow. The first
        // and last inked rows are recorded, and -1 means no ink was found.
        int upTop = -1, upBottom = -1, downTop = -1, downBottom = -1;
        for (int y = 2; y <= 10; ++y) {
            if (inkWidth(y) == 0) continue;
            if (upTop < 0) upTop = y;
            upBottom = y;
        }
        for (int y = 11; y <= 19; ++y) {
            if (inkWidth(y) == 0) continue;
            if (downTop < 0) downTop = y;
            downBottom = y;
        }
        ASSERT_GE(upTop, 0);
        ASSERT_GE(downTop, 0);
        // A wider bottom row means the up arrow points up; the down arrow must be widest at its
        // top.
        EXPECT_GT(inkWidth(upBottom), inkWidth(upTop));
        EXPECT_GT(inkWidth(downTop), inkWidth(downBottom));
    }

    // A read-only QSpinBox passed as the widget suppresses focus: a kFocus option still gives the
    // normal frame entry 0 at the frame's top edge.
    QSpinBox box;
    box.setReadOnly(true);
    const QStyleOptionSpinBox focused = SpinBox(kFocus);
    EXPECT_EQ(Draw(QStyle::CC_SpinBox, focused, &box).pixelColor(kFrameTop), Access::Tag(Access::kControlFrame, 0));

    // With NoButtons, the point that lay inside the up button reads the inactive Base (2,2,2), so
    // the edit field spans the full width.
    QStyleOptionSpinBox noButtons = SpinBox(kEnabled);
    noButtons.buttonSymbols = QAbstractSpinBox::NoButtons;
    const QImage plain = Draw(QStyle::CC_SpinBox, noButtons);
    EXPECT_EQ(plain.pixelColor(kUpBody), QColor(2, 2, 2)) << "the field reaches the left frame";
}

// A vertical bar 13 x 100 with range 0..100, page step 10 and every sub-control. Position and
// value are both set, so either one gives the same thumb.
QStyleOptionSlider ScrollBar(QStyle::State state, int value) {
    QStyleOptionSlider bar;
    bar.rect = QRect(0, 0, 13, 100);
    bar.state = state;
    bar.orientation = Qt::Vertical;
    bar.minimum = 0;
    bar.maximum = 100;
    bar.pageStep = 10;
    bar.singleStep = 1;
    bar.sliderPosition = bar.sliderValue = value;
    bar.subControls = QStyle::SC_All;
    return bar;
}

TEST_F(SpectrumComplex, ScrollBarsAreATrackWithAThumbAndArrows) {
    const QColor track = Access::Tag(Access::kControlBody, 0);
    // Thumb (2,12)-(10,24) at value 0, (2,75)-(10,87) at value 100.
    QImage image = Draw(QStyle::CC_ScrollBar, ScrollBar(kEnabled, 0));
    // (6,18) lies inside the thumb at value 0, whose span is rows 12..24.
    EXPECT_EQ(image.pixelColor(6, 18), Access::Tag(Access::kScrollBarBody, 0));
    EXPECT_EQ(image.pixelColor(6, 50), track) << "no page areas";
    EXPECT_EQ(image.pixelColor(6, 80), track);
    // Column 1 still reads track at the thumb's height, while column 2 is the thumb's first
    // column.
    EXPECT_EQ(image.pixelColor(1, 18), track) << "the thumb is one pixel narrower than the track";
    EXPECT_EQ(image.pixelColor(6, 0), Access::Tag(Access::kControlFrame, 0)) << "a stand-alone bar's outline";
    EXPECT_EQ(image.pixelColor(0, 50), Access::Tag(Access::kControlFrame, 0));
    // True if any pixel in columns 1..11 of rows top..bottom has the colour. This finds an arrow
    // without fixing its shape.
    auto arrowInk = [&](const QImage& picture, int top, int bottom, const QColor& color) {
        for (int y = top; y <= bottom; ++y) {
            for (int x = 1; x <= 11; ++x) {
                if (picture.pixelColor(x, y) == color) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(arrowInk(image, 2, 10, Access::Tag(Access::kScrollBarArrow, 0))) << "the sub-line arrow";
    EXPECT_TRUE(arrowInk(image, 89, 97, Access::Tag(Access::kScrollBarArrow, 0))) << "the add-line arrow";

    image = Draw(QStyle::CC_ScrollBar, ScrollBar(kEnabled, 100));
    EXPECT_EQ(image.pixelColor(6, 80), Access::Tag(Access::kScrollBarBody, 0));
    EXPECT_EQ(image.pixelColor(6, 18), track);

    // Hovering over the thumb lights only the thumb; over the add-line button only its arrow.
    QStyleOptionSlider hovered = ScrollBar(kHover, 0);
    hovered.activeSubControls = QStyle::SC_ScrollBarSlider;
    image = Draw(QStyle::CC_ScrollBar, hovered);
    EXPECT_EQ(image.pixelColor(6, 18), Access::Tag(Access::kScrollBarBody, 1));
    // Hovering over the thumb must not light the add-line arrow.
    EXPECT_FALSE(arrowInk(image, 89, 97, Access::Tag(Access::kScrollBarArrow, 1)));
    hovered.activeSubControls = QStyle::SC_ScrollBarAddLine;
    image = Draw(QStyle::CC_ScrollBar, hovered);
    EXPECT_EQ(image.pixelColor(6, 18), Access::Tag(Access::kScrollBarBody, 0));
    EXPECT_TRUE(arrowInk(image, 89, 97, Access::Tag(Access::kScrollBarArrow, 1)));

    // Nothing to scroll: no thumb; disabled: the disabled track.
    QStyleOptionSlider empty = ScrollBar(kEnabled, 0);
    // With maximum equal to minimum there is nothing to scroll. The point that held the thumb at
    // value 0 reads plain track.
    empty.maximum = 0;
    EXPECT_EQ(Draw(QStyle::CC_ScrollBar, empty).pixelColor(6, 18), track);
    image = Draw(QStyle::CC_ScrollBar, ScrollBar(kDisabled, 0));
    EXPECT_EQ(image.pixelColor(6, 50), Access::Tag(Access::kControlBody, 2));
    EXPECT_EQ(image.pixelColor(6, 18), Access::Tag(Access::kScrollBarBody, 2));
}

// When the widget is a list's own vertical scroll bar, the 11-wide bar paints track at (5,0) and
// (0,50). A stand-alone bar puts its outline at those positions.
TEST_F(SpectrumComplex, ScrollAreaBarsFillTheirWholeRectWithoutOutline) {
    QListWidget list;
    QScrollBar* bar = list.verticalScrollBar();
    QStyleOptionSlider option = ScrollBar(kEnabled, 0);
    option.rect = QRect(0, 0, 11, 100);
    const QImage image = Draw(QStyle::CC_ScrollBar, option, bar);
    EXPECT_EQ(image.pixelColor(5, 0), Access::Tag(Access::kControlBody, 0));
    EXPECT_EQ(image.pixelColor(0, 50), Access::Tag(Access::kControlBody, 0));
}

// A horizontal slider 100 x 16 with the handle at 50 of 0..100. State_Horizontal is set as well as
// the orientation field.
QStyleOptionSlider Slider(QStyle::State state) {
    QStyleOptionSlider slider;
    slider.rect = QRect(0, 0, 100, 16);
    slider.state = state | QStyle::State_Horizontal;
    slider.orientation = Qt::Horizontal;
    slider.minimum = 0;
    slider.maximum = 100;
    slider.sliderPosition = slider.sliderValue = 50;
    slider.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return slider;
}

// Hovering over the handle lights both groove and handle, while hovering over the groove lights
// only the groove. Pressing on the handle leaves both at entry 0. The disabled handle is 0.25 of
// the indicator blended with 0.75 of the window colour.
TEST_F(SpectrumComplex, SliderHandleIsARoundIndicatorWithAHalo) {
    QStyleSelector::sAntialiasingDisabled = true;
    // Groove (3,7)-(96,8); handle (44,2)-(55,13).
    struct Case {
        const char* name;
        QStyle::State state;
        QStyle::SubControls active;
        QColor groove;
        QColor handle;
    };
    const Case cases[] = {
        {"normal", kEnabled, QStyle::SC_None, Access::Tag(Access::kSliderGroove, 0), Access::Tag(Access::kIndicator, 0)},
        {"hovered over the handle", kHover, QStyle::SC_SliderHandle, Access::Tag(Access::kSliderGroove, 1),
         Access::Tag(Access::kIndicator, 1)},
        {"hovered over the groove", kHover, QStyle::SC_SliderGroove, Access::Tag(Access::kSliderGroove, 1),
         Access::Tag(Access::kIndicator, 0)},
        {"pressed on the handle", kPressed, QStyle::SC_SliderHandle, Access::Tag(Access::kSliderGroove, 0),
         Access::Tag(Access::kIndicator, 0)},
        {"focused", kFocus, QStyle::SC_None, Access::Tag(Access::kSliderGroove, 0), Access::TagFocus()},
        {"disabled", kDisabled, QStyle::SC_None, Access::Tag(Access::kSliderGroove, 2),
         Access::Blend(0.25, Access::Tag(Access::kIndicator, 0), 0.75, Access::TagWindow())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStyleOptionSlider slider = Slider(c.state);
        slider.activeSubControls = c.active;
        const QImage image = Draw(QStyle::CC_Slider, slider);
        // The groove covers exactly rows 7 and 8: row 6 stays sentinel, and x = 2 stays sentinel
        // because the groove starts at x = 3.
        EXPECT_EQ(Describe(image.pixelColor(20, 7)), Describe(c.groove));
        EXPECT_EQ(Describe(image.pixelColor(20, 8)), Describe(c.groove));
        EXPECT_EQ(image.pixelColor(20, 6), kSentinel);
        EXPECT_EQ(image.pixelColor(2, 7), kSentinel) << "three pixels short of the end";
        EXPECT_EQ(Describe(image.pixelColor(49, 7)), Describe(c.handle));
        // x = 43 is one pixel left of the handle box, which starts at 44. That pixel is the
        // window-coloured halo, and by x = 40 the groove shows again.
        EXPECT_EQ(Describe(image.pixelColor(43, 7)), Describe(Access::TagWindow())) << "the halo";
        EXPECT_EQ(Describe(image.pixelColor(40, 7)), Describe(c.groove)) << "outside the halo";
    }
}

// The common style with the host look's metrics: where it would put a slider's tick marks.
class CommonStyleWithHostMetrics : public QCommonStyle {
public:
    // Keeps a pointer it does not own; the style passed in must outlive this object.
    explicit CommonStyleWithHostMetrics(const QStyle* metrics) : fMetrics(metrics) {}
    // Every pixel metric is forwarded to the host style, so QCommonStyle lays out tick marks with
    // the host's lengths while keeping its own drawing.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return fMetrics->pixelMetric(metric, option, widget);
    }

private:
    const QStyle* fMetrics;
};

// Builds a slider that draws only tick marks on both sides, 120 long and 24 thick. Dark and
// WindowText are both (20,30,40), so the ticks read that colour whichever of the two roles the
// drawing uses.
QStyleOptionSlider Ticks(Qt::Orientation orientation, int minimum, int maximum, int interval) {
    QStyleOptionSlider slider;
    slider.orientation = orientation;
    slider.rect = orientation == Qt::Horizontal ? QRect(0, 0, 120, 24) : QRect(0, 0, 24, 120);
    slider.state = kEnabled | (orientation == Qt::Horizontal ? QStyle::State_Horizontal : QStyle::State_None);
    slider.minimum = minimum;
    slider.maximum = maximum;
    slider.sliderPosition = slider.sliderValue = minimum;
    slider.tickInterval = interval;
    slider.singleStep = 1;
    slider.pageStep = 10;
    slider.tickPosition = QSlider::TicksBothSides;
    slider.subControls = QStyle::SC_SliderTickmarks;
    slider.palette.setColor(QPalette::Dark, QColor(20, 30, 40));
    slider.palette.setColor(QPalette::WindowText, QColor(20, 30, 40));
    return slider;
}

// Each range is drawn both by the host style and by QCommonStyle with host metrics, and the two
// images are compared pixel by pixel.
TEST_F(SpectrumComplex, SliderTickMarksLieWhereTheCommonStylePutsThem) {
    CommonStyleWithHostMetrics common(Style());
    struct Case {
        int minimum;
        int maximum;
        int interval;
    };
    // The ranges cover intervals that divide the span (0..100 by 10) and that don't (0..99,
    // 0..95), interval 0, a negative minimum and short ranges.
    const Case cases[] = {{0, 100, 10}, {0, 99, 10}, {0, 95, 10}, {0, 100, 0}, {-20, 20, 5}, {0, 10, 0}, {0, 7, 1}};
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "range " << c.minimum << ".." << c.maximum << " interval " << c.interval
                                            << (orientation == Qt::Horizontal ? " horizontal" : " vertical"));
            const QStyleOptionSlider slider = Ticks(orientation, c.minimum, c.maximum, c.interval);
            QImage expected = Canvas(slider.rect.width(), slider.rect.height());
            {
                QPainter painter(&expected);
                common.drawComplexControl(QStyle::CC_Slider, &slider, &painter, nullptr);
            }
            const QImage image = Draw(QStyle::CC_Slider, slider);
            // Demands some ink, so two blank images cannot pass the comparison.
            EXPECT_GT(InkRows(image), 0);
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    // The ASSERT stops at the first differing pixel and reports its x and y,
                    // instead of flooding the log.
                    ASSERT_EQ(Describe(image.pixelColor(x, y)).toStdString(), Describe(expected.pixelColor(x, y)).toStdString())
                        << x << ", " << y;
                }
            }
        }
    }
}

TEST_F(SpectrumComplex, SlidersOfAnyIntRangeDrawTheirTicksAndHandleOnTheBar) {
    // Ticks every page step of a range of 2^31: one per pixel at most, from one end to the other.
    for (std::pair<int, int> range : {std::make_pair(INT_MIN, 0), std::make_pair(INT_MIN, INT_MAX)}) {
        SCOPED_TRACE(testing::Message() << "range " << range.first << ".." << range.second);
        QStyleOptionSlider slider = Ticks(Qt::Horizontal, range.first, range.second, 0);
        slider.sliderPosition = slider.sliderValue = range.second;
        slider.subControls = QStyle::SC_SliderTickmarks | QStyle::SC_SliderHandle;
        const QImage image = Draw(QStyle::CC_Slider, slider);
        // The handle (12 wide) at the right end of the 120-pixel bar; tick marks above it from the
        // handle's middle at the left to its middle at the right.
        const QRect handle = Style()->subControlRect(QStyle::CC_Slider, &slider, QStyle::SC_SliderHandle);
        // With the value at the maximum, the 12-wide handle ends at the bar's last column, 119.
        EXPECT_EQ(handle.right(), 119);
        EXPECT_EQ(Describe(image.pixelColor(handle.center())), Describe(Access::Tag(Access::kIndicator, 0)));
        const std::pair<int, int> ticks = InkSpan(image, 0);
        // The first tick sits at x = 6, the middle of the handle at its leftmost position. The
        // last tick sits at 113 or 114, the handle's middle at the right end.
        EXPECT_EQ(ticks.first, 6);
        EXPECT_GE(ticks.second, 113) << "the last page step ends within a pixel of the maximum";
        EXPECT_LE(ticks.second, 114);
        // Row 0 at x = 6 carries the tick colour set in Ticks.
        EXPECT_EQ(image.pixelColor(6, 0), QColor(20, 30, 40));
    }
}

TEST_F(SpectrumComplex, ToolButtonsWithAMenuGetASmallIndicator) {
    QStyleOptionToolButton button;
    button.rect = QRect(0, 0, 30, 30);
    // A raised, icon-only button with no menu is the baseline; each later image is diffed against
    // it.
    button.state = kEnabled | QStyle::State_Raised;
    button.subControls = QStyle::SC_ToolButton;
    button.toolButtonStyle = Qt::ToolButtonIconOnly;
    const QImage plain = Draw(QStyle::CC_ToolButton, button);
    EXPECT_EQ(plain.pixelColor(15, 15), Access::Tag(Access::kMultiButtonBody, 0)) << "the panel";

    // Returns the bounding rect of every pixel that differs from the plain image, so only the
    // added indicator is measured.
    auto changed = [&](const QImage& image) {
        QRect diff;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) {
                if (image.pixelColor(x, y) != plain.pixelColor(x, y)) diff = diff.united(QRect(x, y, 1, 1));
            }
        }
        return diff;
    };
    button.features = QStyleOptionToolButton::HasMenu;
    // Without a widget: 5 x 3 pixels from (right - 7, bottom - 5).
    const QRect indicator = changed(Draw(QStyle::CC_ToolButton, button));
    EXPECT_FALSE(indicator.isEmpty());
    // For the 30 x 30 rect, right - 7 = 22 and bottom - 5 = 24, so the 5 x 3 indicator must fall
    // within (22,24)-(26,26).
    EXPECT_TRUE(QRect(QPoint(22, 24), QPoint(26, 26)).contains(indicator)) << indicator.x() << "," << indicator.y();
    // A plain tool button of a widget: one pixel further in.
    QWidget widget;
    // Passing a plain QWidget moves the indicator to (21,23)-(25,25).
    const QRect inner = changed(Draw(QStyle::CC_ToolButton, button, &widget));
    EXPECT_FALSE(inner.isEmpty());
    EXPECT_TRUE(QRect(QPoint(21, 23), QPoint(25, 25)).contains(inner));
}

TEST_F(SpectrumComplex, GroupBoxFrameStopsShortOfItsTitle) {
    QStyleOptionGroupBox group;
    group.rect = QRect(0, 0, 120, 60);
    group.state = kEnabled;
    group.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    group.text = QStringLiteral("Title");
    group.textAlignment = Qt::AlignLeft;
    // The option's textColor (200,1,1) and the palette's WindowText (1,200,1) differ, so the scan
    // below can tell which one the title used.
    group.textColor = QColor(200, 1, 1);
    group.lineWidth = 1;
    group.palette.setColor(QPalette::WindowText, QColor(1, 200, 1));
    group.fontMetrics = QFontMetrics(QApplication::font());
    const QRect label = Style()->subControlRect(QStyle::CC_GroupBox, &group, QStyle::SC_GroupBoxLabel, nullptr);
    const QRect frame = Style()->subControlRect(QStyle::CC_GroupBox, &group, QStyle::SC_GroupBoxFrame, nullptr);
    const QImage image = Draw(QStyle::CC_GroupBox, group);
    // The frame's top line is sampled one row below frame.top().
    const int edge = frame.top() + 1;
    const QColor frameColor = Access::Tag(Access::kFrame, 0);
    EXPECT_EQ(image.pixelColor(frame.right() - 10, edge), frameColor);
    EXPECT_EQ(image.pixelColor(frame.center().x(), frame.bottom() - 1), frameColor);
    // The gap in the frame runs from label.left() - 2 to label.right() + 2. Both pixels tested
    // here fall inside it, and the pixels at left - 3 and right + 3 fall outside it.
    EXPECT_NE(image.pixelColor(label.left() - 1, edge), frameColor) << "cut out two pixels before the title";
    EXPECT_NE(image.pixelColor(label.right() + 2, edge), frameColor) << "and two after";
    // The left-side check runs only when label.left() - 3 lies more than three pixels in from the
    // frame's left end. A left-aligned title can sit too close to that end for the test to hold.
    if (label.left() - 3 > frame.left() + 3) {
        EXPECT_EQ(image.pixelColor(label.left() - 3, edge), frameColor);
    }
    EXPECT_EQ(image.pixelColor(label.right() + 3, edge), frameColor);

    // Scans the whole label rect for either text colour; only the palette's window text may
    // appear.
    bool windowText = false, optionText = false;
    for (int y = label.top(); y <= label.bottom(); ++y) {
        for (int x = label.left(); x <= label.right(); ++x) {
            windowText |= image.pixelColor(x, y) == QColor(1, 200, 1);
            optionText |= image.pixelColor(x, y) == QColor(200, 1, 1);
        }
    }
    EXPECT_TRUE(windowText) << "the title in the palette's window text";
    EXPECT_FALSE(optionText);
}

// A plain QStyleOption is handed over as a complex option. For every control, the style must
// notice the wrong option type and leave the canvas without ink.
TEST_F(SpectrumComplex, WrongOptionsDrawNothing) {
    QStyleOption plain;
    plain.rect = QRect(0, 0, 40, 22);
    plain.state = kEnabled;
    // The cast only disguises the type; the style has to check the option's type before reading
    // complex fields.
    const auto* complex = reinterpret_cast<const QStyleOptionComplex*>(&plain);
    for (QStyle::ComplexControl control :
         {QStyle::CC_SpinBox, QStyle::CC_ScrollBar, QStyle::CC_Slider, QStyle::CC_ToolButton, QStyle::CC_GroupBox}) {
        SCOPED_TRACE(control);
        QImage image = Canvas(40, 22);
        QPainter painter(&image);
        Style()->drawComplexControl(control, complex, &painter, nullptr);
        painter.end();
        EXPECT_EQ(InkRows(image), 0);
    }
}

// On the real schemes: the spin box's step buttons and frame, light and dark.
TEST_F(SpectrumComplex, SpinBoxOnTheLightAndDarkSchemes) {
    struct Case {
        double brightness;
        int body;
        int frame;
    };
    // Brightness 1.0 is the light scheme and 0.5 the dark one. Each row gives the grey level
    // expected for the step-button body and for the frame, and the separator shares the frame's
    // grey.
    for (const Case& c : {Case{1.0, 251, 220}, Case{0.5, 75, 95}}) {
        SCOPED_TRACE(c.brightness);
        QSpectrumStyle::SetupUIColorScheme(c.brightness);
        const QImage image = Draw(QStyle::CC_SpinBox, SpinBox(kEnabled));
        EXPECT_EQ(image.pixelColor(kUpBody), QColor(c.body, c.body, c.body));
        EXPECT_EQ(image.pixelColor(kSeparator), QColor(c.frame, c.frame, c.frame));
        EXPECT_EQ(image.pixelColor(kFrameTop), QColor(c.frame, c.frame, c.frame));
    }
}

}  // namespace
}  // namespace spectrumtest

namespace spectrumtest {
namespace {

TEST_F(SpectrumComplex, CheckableGroupBoxesDrawTheirCheckBoxInTheTitle) {
    QStyleOptionGroupBox group;
    group.rect = QRect(0, 0, 120, 60);
    // State_On makes the box checked, and SC_GroupBoxCheckBox asks for the check box in the title.
    group.state = kEnabled | QStyle::State_On;
    group.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxCheckBox;
    group.text = QStringLiteral("Title");
    group.textAlignment = Qt::AlignLeft;
    group.lineWidth = 1;
    group.fontMetrics = QFontMetrics(QApplication::font());
    const QRect check = Style()->subControlRect(QStyle::CC_GroupBox, &group, QStyle::SC_GroupBoxCheckBox, nullptr);
    const QRect frame = Style()->subControlRect(QStyle::CC_GroupBox, &group, QStyle::SC_GroupBoxFrame, nullptr);
    // An empty check rect would make the sampled point meaningless, so the test stops there.
    ASSERT_FALSE(check.isEmpty());
    const QImage image = Draw(QStyle::CC_GroupBox, group);
    // The point 10 pixels in from the check box's top-left corner must be the indicator colour of
    // a checked box.
    EXPECT_EQ(image.pixelColor(check.left() + 10, check.top() + 10), Access::Tag(Access::kIndicator, 0))
        << "a checked box";
    // The frame check runs only when the check box spans the frame's top line. The pixel just left
    // of the check box must then be outside the frame colour.
    if (check.top() <= frame.top() + 1 && frame.top() + 1 <= check.bottom()) {
        EXPECT_NE(image.pixelColor(check.left() - 1, frame.top() + 1), Access::Tag(Access::kFrame, 0))
            << "the frame is cut round the check box too";
    }
}

}  // namespace
}  // namespace spectrumtest

namespace spectrumtest {
namespace {

// With both buttons at the end, the thumb at the maximum stops before them: the arrows never
// cover it.
TEST_F(SpectrumComplex, ScrollBarThumbStaysClearOfButtonsKeptTogether) {
    // This flag puts both line buttons at the bottom end, so the thumb's full travel is the track
    // above them.
    QStyleSelector::sSliderButtonsOnSameSide = true;
    const QImage image = Draw(QStyle::CC_ScrollBar, ScrollBar(kEnabled, 100));
    const QColor thumb = Access::Tag(Access::kScrollBarBody, 0);
    EXPECT_EQ(image.pixelColor(6, 70), thumb);
    // At value 100 the thumb still covers row 70, and no row from 77 to 98 may show it.
    for (int y = 77; y <= 98; ++y) EXPECT_NE(image.pixelColor(6, y), thumb) << y;
    // With no button at the top, the thumb at value 0 reaches row 5.
    EXPECT_EQ(Draw(QStyle::CC_ScrollBar, ScrollBar(kEnabled, 0)).pixelColor(6, 5), thumb)
        << "at the minimum the thumb starts at the top";
}

}  // namespace
}  // namespace spectrumtest
