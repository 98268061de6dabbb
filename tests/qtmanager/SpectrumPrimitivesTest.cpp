// The host look's primitive elements through drawPrimitive, on a sentinel canvas with tag colours:
// a sampled pixel tells which colour set and entry a state chose; shapes are checked by their ink.
#include <QLineEdit>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include "tests/qtmanager/SpectrumStyleFixture.h"

namespace spectrumtest {
namespace {

using TQADMQtManager::QSpectrumStyle;
using TQADMQtManager::QStyleSelector;

// Every test starts with tag colours in all colour sets, so an exact pixel match names both the
// set and the entry that a state selected.
class SpectrumPrimitives : public SpectrumStyleTest {
protected:
    // The base SetUp has to run first because it resets the host, the font and the style flags;
    // the tag colours then overwrite the style's static arrays for this test.
    void SetUp() override {
        SpectrumStyleTest::SetUp();
        Access::SetTagColours();
    }

    // Each call draws one primitive on a fresh sentinel canvas. The canvas matches the option rect
    // unless a size is passed, which is needed when the rect is offset (the arrows at 3,3 need
    // 14x14) or empty (the zero-height drop line).
    QImage Draw(QStyle::PrimitiveElement element, const QStyleOption& option, const QWidget* widget = nullptr,
                QSize size = QSize()) {
        if (!size.isValid()) size = option.rect.size();
        QImage image = Canvas(size.width(), size.height());
        QPainter painter(&image);
        Style()->drawPrimitive(element, &option, &painter, widget);
        return image;
    }

    // The default 40x22 rect makes x=20 the middle column and y=11 the middle row, and the point
    // (20,11) is sampled for bodies and for the empty interior of frames.
    static QStyleOptionFrame Frame(QFrame::Shape shape, QStyle::State state, QRect rect = QRect(0, 0, 40, 22)) {
        QStyleOptionFrame frame;
        frame.frameShape = shape;
        frame.state = state;
        frame.rect = rect;
        frame.lineWidth = 1;
        return frame;
    }
};

// The expected disabled indicator colour is 25% of indicator entry 0 blended with 75% of the
// window colour.
QColor IndicatorMix() {
    return Access::Blend(0.25, Access::Tag(Access::kIndicator, 0), 0.75, Access::TagWindow());
}

TEST_F(SpectrumPrimitives, CheckBoxesShowTheirStateInTheIndicatorColour) {
    QStyleSelector::sAntialiasingDisabled = true;  // the check mark's pixels exact
    struct Case {
        const char* name;
        QStyle::State state;
        QColor c;
    };
    // The focused case also sets MouseOver but still expects the focus colour, so focus takes
    // priority over hover.
    const Case cases[] = {
        {"normal", kEnabled, Access::Tag(Access::kIndicator, 0)},
        {"hovered", kHover, Access::Tag(Access::kIndicator, 1)},
        {"focused", kFocus | QStyle::State_MouseOver, Access::TagFocus()},
        {"disabled, the 25/75 mix", kDisabled, IndicatorMix()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStyleOptionButton box;
        box.rect = QRect(0, 0, 14, 14);
        box.state = c.state | QStyle::State_Off;
        // An unchecked box keeps a window-coloured interior and draws its outline on row 1, one
        // pixel inside the rect, so row 0 stays sentinel.
        const QImage off = Draw(QStyle::PE_IndicatorCheckBox, box);
        EXPECT_EQ(Describe(off.pixelColor(7, 7)), Describe(Access::TagWindow()));
        EXPECT_EQ(Describe(off.pixelColor(7, 1)), Describe(c.c)) << "outline";
        EXPECT_EQ(off.pixelColor(7, 0), kSentinel);

        // A checked box fills its body with the state colour and cuts the check mark out in window
        // colour.
        box.state = c.state | QStyle::State_On;
        const QImage on = Draw(QStyle::PE_IndicatorCheckBox, box);
        EXPECT_EQ(Describe(on.pixelColor(10, 10)), Describe(c.c)) << "filled body";
        EXPECT_EQ(Describe(on.pixelColor(6, 9)), Describe(Access::TagWindow())) << "inside the check mark";
        EXPECT_EQ(Describe(on.pixelColor(9, 5)), Describe(Access::TagWindow())) << "the mark's long stroke";
        EXPECT_EQ(Describe(on.pixelColor(4, 3)), Describe(c.c)) << "above the mark";

        // State_On is cleared so that only NoChange applies. The partial state draws a
        // window-coloured bar across rows 6 and 7, with the state colour below it and beside its
        // ends.
        box.state = (c.state & ~QStyle::State_On) | QStyle::State_NoChange;
        const QImage partial = Draw(QStyle::PE_IndicatorCheckBox, box);
        EXPECT_EQ(Describe(partial.pixelColor(7, 6)), Describe(Access::TagWindow())) << "the bar";
        EXPECT_EQ(Describe(partial.pixelColor(7, 7)), Describe(Access::TagWindow()));
        EXPECT_EQ(Describe(partial.pixelColor(7, 10)), Describe(c.c));
        EXPECT_EQ(Describe(partial.pixelColor(2, 6)), Describe(c.c)) << "the bar stops short of the sides";
    }
    // A view item's check is the same indicator.
    QStyleOptionViewItem item;
    item.rect = QRect(0, 0, 14, 14);
    item.state = kChecked;
    // A checked view item uses indicator entry 0, the same colour as an enabled checkbox body.
    EXPECT_EQ(Draw(QStyle::PE_IndicatorItemViewItemCheck, item).pixelColor(10, 10), Access::Tag(Access::kIndicator, 0));
}

TEST_F(SpectrumPrimitives, RadioButtonsAreAThinRingOrAThickRingRoundADot) {
    struct Case {
        const char* name;
        QStyle::State state;
        QColor c;
    };
    const Case cases[] = {
        {"normal", kEnabled, Access::Tag(Access::kIndicator, 0)},
        {"hovered", kHover, Access::Tag(Access::kIndicator, 1)},
        {"focused", kFocus, Access::TagFocus()},
        {"disabled", kDisabled, IndicatorMix()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStyleOptionButton radio;
        radio.rect = QRect(0, 0, 14, 14);
        // A selected radio has a thick ring that reaches in to row 3 around a window-coloured dot.
        // The corner at (0,0) stays sentinel because the shape is round.
        radio.state = c.state | QStyle::State_On;
        const QImage on = Draw(QStyle::PE_IndicatorRadioButton, radio);
        EXPECT_EQ(Describe(on.pixelColor(7, 7)), Describe(Access::TagWindow())) << "the dot";
        EXPECT_EQ(Describe(on.pixelColor(7, 3)), Describe(c.c)) << "the thick ring";
        EXPECT_EQ(Describe(on.pixelColor(3, 7)), Describe(c.c));
        EXPECT_EQ(on.pixelColor(0, 0), kSentinel);

        // An unselected radio keeps a window colour at (7,3), so its ring is thinner than the
        // selected ring.
        radio.state = c.state | QStyle::State_Off;
        const QImage off = Draw(QStyle::PE_IndicatorRadioButton, radio);
        EXPECT_EQ(Describe(off.pixelColor(7, 7)), Describe(Access::TagWindow()));
        EXPECT_EQ(Describe(off.pixelColor(7, 3)), Describe(Access::TagWindow())) << "only a thin ring";
        // The ring edge is only required to carry some ink other than the window colour, not one
        // exact tag colour.
        EXPECT_TRUE(HasInk(off, 7, 1) && off.pixelColor(7, 1) != Access::TagWindow()) << "the ring";
    }
}

TEST_F(SpectrumPrimitives, FramesDrawByTheirShape) {
    struct Case {
        const char* name;
        QFrame::Shape shape;
        QStyle::State state;
        QColor outerRow;  // the middle of row 0
        QColor innerRow;  // the middle of row 1
    };
    // Box and WinPanel first clear row 0 to the window colour and then draw their frame on row 1.
    // Panel draws the control frame on row 0 only. StyledPanel leaves row 0 untouched and draws on
    // row 1. Hover selects entry 1 and disabled selects entry 2.
    const Case cases[] = {
        {"box: cleared, then the plain frame", QFrame::Box, kEnabled, Access::TagWindow(), Access::Tag(Access::kFrame, 0)},
        {"box, hovered", QFrame::Box, kHover, Access::TagWindow(), Access::Tag(Access::kFrame, 1)},
        {"panel: flat", QFrame::Panel, kEnabled, Access::Tag(Access::kControlFrame, 0), kSentinel},
        {"windows panel: cleared control frame", QFrame::WinPanel, kFocus, Access::TagWindow(), Access::TagFocus()},
        {"styled panel", QFrame::StyledPanel, kEnabled, kSentinel, Access::Tag(Access::kControlFrame, 0)},
        {"styled panel, disabled", QFrame::StyledPanel, kDisabled, kSentinel, Access::Tag(Access::kControlFrame, 2)},
        {"no frame", QFrame::NoFrame, kEnabled, kSentinel, kSentinel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = Draw(QStyle::PE_Frame, Frame(c.shape, c.state));
        EXPECT_EQ(Describe(image.pixelColor(20, 0)), Describe(c.outerRow));
        EXPECT_EQ(Describe(image.pixelColor(20, 1)), Describe(c.innerRow));
        // The centre pixel stays sentinel for every shape, including the two that clear row 0.
        EXPECT_EQ(image.pixelColor(20, 11), kSentinel) << "frames do not fill";
    }

    QStyleOptionFrame old = Frame(QFrame::Box, kEnabled);
    old.version = 2;
    EXPECT_EQ(InkRows(Draw(QStyle::PE_Frame, old)), 0) << "an older frame option draws nothing";
    // A plain QStyleOption is not a frame option, so PE_Frame also draws nothing for it.
    QStyleOption plain;
    plain.rect = QRect(0, 0, 40, 22);
    plain.state = kEnabled;
    EXPECT_EQ(InkRows(Draw(QStyle::PE_Frame, plain)), 0);
}

TEST_F(SpectrumPrimitives, LinesAreBarsOneAndAHalfPixelsThick) {
    QStyleSelector::sAntialiasingDisabled = true;
    const QStyle::State states[] = {kEnabled, kHover, kDisabled};
    // Index i pairs each state with its frame entry: enabled uses 0, hover uses 1 and disabled
    // uses 2.
    const int entries[] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // With antialiasing off, an 11-pixel-high horizontal line covers exactly rows 4 and 5 and
        // runs from x=1 to x=38.
        const QImage horizontal = Draw(QStyle::PE_Frame, Frame(QFrame::HLine, states[i], QRect(0, 0, 40, 11)));
        EXPECT_EQ(horizontal.pixelColor(20, 4), Access::Tag(Access::kFrame, entries[i]));
        EXPECT_EQ(horizontal.pixelColor(20, 5), Access::Tag(Access::kFrame, entries[i]));
        EXPECT_EQ(horizontal.pixelColor(20, 3), kSentinel);
        EXPECT_EQ(horizontal.pixelColor(20, 6), kSentinel);
        EXPECT_EQ(horizontal.pixelColor(0, 4), kSentinel) << "one pixel short of each end";
        EXPECT_EQ(horizontal.pixelColor(1, 4), Access::Tag(Access::kFrame, entries[i]));
        EXPECT_EQ(horizontal.pixelColor(39, 4), kSentinel);

        // The vertical case mirrors the horizontal one: it covers columns 4 and 5, and its ends
        // stay one pixel short of the rect.
        const QImage vertical = Draw(QStyle::PE_Frame, Frame(QFrame::VLine, states[i], QRect(0, 0, 11, 40)));
        EXPECT_EQ(vertical.pixelColor(4, 20), Access::Tag(Access::kFrame, entries[i]));
        EXPECT_EQ(vertical.pixelColor(5, 20), Access::Tag(Access::kFrame, entries[i]));
        EXPECT_EQ(vertical.pixelColor(6, 20), kSentinel);
        EXPECT_EQ(vertical.pixelColor(4, 0), kSentinel);
    }
}

TEST_F(SpectrumPrimitives, LineEditsFillTheirBaseAndShowFocusInTheirFrame) {
    // Each colour group gets its own base colour, so the sampled base shows which group the state
    // chose. Normal and hover use Inactive (2,2,2), focus uses Active (1,1,1) and disabled uses
    // Disabled (3,3,3).
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Base, QColor(1, 1, 1));
    palette.setColor(QPalette::Inactive, QPalette::Base, QColor(2, 2, 2));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(3, 3, 3));
    QLineEdit readOnly;
    readOnly.setReadOnly(true);
    struct Case {
        const char* name;
        QStyle::State state;
        const QWidget* widget;
        QColor base;
        QColor frame;
    };
    // The read-only edit has both focus and hover set but gets the inactive base and frame entry
    // 0, so read-only overrides both states.
    const Case cases[] = {
        {"normal", kEnabled, nullptr, QColor(2, 2, 2), Access::Tag(Access::kControlFrame, 0)},
        {"hovered", kHover, nullptr, QColor(2, 2, 2), Access::Tag(Access::kControlFrame, 1)},
        {"focused", kFocus, nullptr, QColor(1, 1, 1), Access::TagFocus()},
        {"disabled", kDisabled, nullptr, QColor(3, 3, 3), Access::Tag(Access::kControlFrame, 2)},
        {"read-only, focused and hovered", kFocus | QStyle::State_MouseOver, &readOnly, QColor(2, 2, 2),
         Access::Tag(Access::kControlFrame, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStyleOptionFrame frame = Frame(QFrame::NoFrame, c.state);
        frame.palette = palette;
        const QImage image = Draw(QStyle::PE_PanelLineEdit, frame, c.widget);
        // The base fills from row 2 inward, the frame is drawn on row 1 and row 0 stays sentinel.
        EXPECT_EQ(Describe(image.pixelColor(20, 11)), Describe(c.base));
        EXPECT_EQ(Describe(image.pixelColor(20, 2)), Describe(c.base)) << "inside the frame";
        EXPECT_EQ(Describe(image.pixelColor(20, 1)), Describe(c.frame));
        EXPECT_EQ(image.pixelColor(20, 0), kSentinel);
    }
    // Without a line width: the whole rect is base, and there is no frame.
    QStyleOptionFrame frameless = Frame(QFrame::NoFrame, kEnabled);
    frameless.palette = palette;
    frameless.lineWidth = 0;
    // Setting lineWidth to 0 removes the inset, so the base also covers (0,0), and
    // PE_FrameLineEdit leaves no ink.
    const QImage image = Draw(QStyle::PE_PanelLineEdit, frameless);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(2, 2, 2));
    EXPECT_EQ(image.pixelColor(20, 1), QColor(2, 2, 2));
    EXPECT_EQ(InkRows(Draw(QStyle::PE_FrameLineEdit, frameless)), 0);
}

TEST_F(SpectrumPrimitives, ToolButtonPanelsFollowTheButtonStyleHint) {
    struct Case {
        const char* name;
        QStyle::State state;
        QColor body;
        QColor outline;
    };
    // Bodies come from the multi-button set (pressed uses entry 3, checked 4, disabled 2). Pressed
    // and checked keep outline entry 0, and the disabled outline is a 50/50 blend with the window
    // colour.
    const Case cases[] = {
        {"normal", kEnabled, Access::Tag(Access::kMultiButtonBody, 0), Access::Tag(Access::kButtonFrame, 0)},
        {"hovered", kHover, Access::Tag(Access::kMultiButtonBody, 1), Access::Tag(Access::kButtonFrame, 1)},
        {"pressed", kPressed, Access::Tag(Access::kMultiButtonBody, 3), Access::Tag(Access::kButtonFrame, 0)},
        {"checked", kChecked, Access::Tag(Access::kMultiButtonBody, 4), Access::Tag(Access::kButtonFrame, 0)},
        {"focused", kFocus, Access::Tag(Access::kMultiButtonBody, 0), Access::TagFocus()},
        {"disabled", kDisabled, Access::Tag(Access::kMultiButtonBody, 2),
         Access::Blend(0.5, Access::Tag(Access::kButtonFrame, 2), 0.5, Access::TagWindow())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStyleOption option;
        option.rect = QRect(0, 0, 40, 22);
        option.state = c.state;
        // Without a widget: a stand-alone segment one pixel in.
        const QImage image = Draw(QStyle::PE_PanelButtonTool, option);
        EXPECT_EQ(Describe(image.pixelColor(20, 11)), Describe(c.body));
        EXPECT_EQ(Describe(image.pixelColor(20, 1)), Describe(c.outline));
        // Row 0 and column 0 staying sentinel shows the inset on the top and left sides.
        EXPECT_EQ(image.pixelColor(20, 0), kSentinel);
        EXPECT_EQ(image.pixelColor(0, 11), kSentinel);
    }

    QWidget widget;
    QStyleOption option;
    option.rect = QRect(0, 0, 40, 22);
    option.state = kEnabled;
    // A segment joined left and right: square corners right on the rect's edge.
    widget.setProperty("_tqadm_buttonstylehint", 1);
    widget.setProperty("_tqadm_multibuttonstylehint", 3);
    // With both hints set, the outline sits on row 0 and column 0 and the body keeps multi-button
    // entry 0.
    const QImage segment = Draw(QStyle::PE_PanelButtonTool, option, &widget);
    EXPECT_EQ(segment.pixelColor(20, 0), Access::Tag(Access::kButtonFrame, 0));
    EXPECT_EQ(segment.pixelColor(0, 11), Access::Tag(Access::kButtonFrame, 0)) << "not inset";
    EXPECT_EQ(segment.pixelColor(20, 11), Access::Tag(Access::kMultiButtonBody, 0));
    // A mini button: grown by one at top and bottom, its body blended with the window.
    widget.setProperty("_tqadm_buttonstylehint", 2);
    // The multibuttonstylehint of 3 is still set on the widget while only the button hint changes
    // to 2. Row 0 then carries the blended mini body instead of an outline, and the side carries
    // control frame entry 0.
    const QImage mini = Draw(QStyle::PE_PanelButtonTool, option, &widget);
    EXPECT_EQ(Describe(mini.pixelColor(20, 0)),
              Describe(Access::Blend(0.5, Access::Tag(Access::kMiniButtonBody, 0), 0.5, Access::TagWindow())));
    EXPECT_EQ(mini.pixelColor(0, 11), Access::Tag(Access::kControlFrame, 0));
}

TEST_F(SpectrumPrimitives, ArrowsAndStepSymbolsPointTheirWay) {
    // Each element draws the routine's arrow over the option rect.
    struct Case {
        QStyle::PrimitiveElement element;
        Qt::ArrowType arrow;
    };
    // Spin minus shares the down arrow and spin plus the up arrow, which matches the ink check
    // below.
    const Case cases[] = {
        {QStyle::PE_IndicatorArrowDown, Qt::DownArrow}, {QStyle::PE_IndicatorSpinDown, Qt::DownArrow},
        {QStyle::PE_IndicatorSpinMinus, Qt::DownArrow}, {QStyle::PE_IndicatorArrowUp, Qt::UpArrow},
        {QStyle::PE_IndicatorSpinUp, Qt::UpArrow},      {QStyle::PE_IndicatorSpinPlus, Qt::UpArrow},
        {QStyle::PE_IndicatorArrowLeft, Qt::LeftArrow}, {QStyle::PE_IndicatorArrowRight, Qt::RightArrow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        QStyleOption option;
        option.rect = QRect(3, 3, 7, 7);
        option.state = kHover;
        // The rect sits at (3,3) with size 7x7, so the canvas has to be 14x14 to hold it.
        const QImage drawn = Draw(c.element, option, nullptr, QSize(14, 14));
        QImage expected = Canvas(14, 14);
        QPainter painter(&expected);
        // The same arrow drawn directly through DrawArrow, with the same option and rect, must
        // match the element's drawing pixel for pixel.
        Style()->DrawArrow(QRectF(option.rect), c.arrow, &option, &painter, false);
        painter.end();
        EXPECT_GT(InkRows(drawn), 0);
        EXPECT_EQ(drawn, expected);
    }
    // By ink: the plus symbol is an up arrow (wide base at the bottom), minus a down arrow.
    QStyleOption option;
    option.rect = QRect(2, 2, 12, 12);
    option.state = kEnabled;
    const QImage plus = Draw(QStyle::PE_IndicatorSpinPlus, option, nullptr, QSize(16, 16));
    const QImage minus = Draw(QStyle::PE_IndicatorSpinMinus, option, nullptr, QSize(16, 16));
    // The lambda returns the first and last rows that hold any ink, or (-1,-1) when the image has
    // none.
    auto rows = [](const QImage& image) {
        std::pair<int, int> range(-1, -1);
        for (int y = 0; y < image.height(); ++y) {
            if (InkSpan(image, y).first < 0) continue;
            if (range.first < 0) range.first = y;
            range.second = y;
        }
        return range;
    };
    const auto plusRows = rows(plus), minusRows = rows(minus);
    const int plusTop = plusRows.first, plusBottom = plusRows.second;
    const int minusTop = minusRows.first, minusBottom = minusRows.second;
    // The width is last minus first, so a row with a single pixel of ink has width 0.
    auto width = [](std::pair<int, int> span) { return span.second - span.first; };
    // For plus, the bottom ink row is wider than the top row, giving an apex at the top. For
    // minus, the top row is wider.
    EXPECT_GT(width(InkSpan(plus, plusBottom)), width(InkSpan(plus, plusTop)));
    EXPECT_GT(width(InkSpan(minus, minusTop)), width(InkSpan(minus, minusBottom)));
}

TEST_F(SpectrumPrimitives, SeparatorsAreAHairlineInTheFrameColourWhateverTheState) {
    for (QStyle::State state : {kEnabled, kHover, kDisabled}) {
        QStyleOption option;
        option.rect = QRect(0, 0, 40, 10);
        option.state = state;
        const QImage image = Draw(QStyle::PE_IndicatorToolBarSeparator, option);
        // The line sits on row 4 of a 10-pixel-high rect and uses frame entry 0 in every state.
        EXPECT_EQ(image.pixelColor(20, 4), Access::Tag(Access::kFrame, 0));
        EXPECT_EQ(image.pixelColor(20, 3), kSentinel);
        EXPECT_EQ(image.pixelColor(20, 5), kSentinel);
        EXPECT_EQ(image.pixelColor(3, 4), Access::Tag(Access::kFrame, 0));
        EXPECT_EQ(image.pixelColor(1, 4), kSentinel) << "three pixels short of the ends";
        EXPECT_EQ(image.pixelColor(38, 4), kSentinel);
    }
}

TEST_F(SpectrumPrimitives, FocusRectanglesAndOtherMarkersDrawNothing) {
    const QStyle::PrimitiveElement nothing[] = {QStyle::PE_FrameFocusRect, QStyle::PE_FrameDefaultButton,
                                                QStyle::PE_FrameButtonTool, QStyle::PE_FrameTabBarBase,
                                                QStyle::PE_IndicatorProgressChunk};
    // Each element here gets a focus-rect option with focus set, and each must still leave the
    // canvas untouched.
    for (QStyle::PrimitiveElement element : nothing) {
        SCOPED_TRACE(element);
        QStyleOptionFocusRect option;
        option.rect = QRect(0, 0, 30, 20);
        option.state = kFocus;
        EXPECT_EQ(InkRows(Draw(element, option)), 0);
    }
    // A group box frame is the plain frame, not cleared first.
    QStyleOptionFrame frame = Frame(QFrame::NoFrame, kHover);
    // Hover selects frame entry 1 on row 1, and row 0 stays sentinel, unlike the Box frame, which
    // clears row 0 to the window colour.
    const QImage group = Draw(QStyle::PE_FrameGroupBox, frame);
    EXPECT_EQ(group.pixelColor(20, 1), Access::Tag(Access::kFrame, 1));
    EXPECT_EQ(group.pixelColor(20, 0), kSentinel);
}

// On the real schemes: the light and dark indicator colours of a checked box.
TEST_F(SpectrumPrimitives, CheckBoxOnTheLightAndDarkSchemes) {
    QStyleSelector::sAntialiasingDisabled = true;
    struct Case {
        double brightness;
        int indicator;
        int window;
    };
    // SetupUIColorScheme replaces the tag colours with the scheme for the given brightness, so the
    // expected greys are exact values for brightness 1.0 and 0.5.
    for (const Case& c : {Case{1.0, 109, 240}, Case{0.5, 199, 83}}) {
        SCOPED_TRACE(c.brightness);
        QSpectrumStyle::SetupUIColorScheme(c.brightness);
        QStyleOptionButton box;
        box.rect = QRect(0, 0, 14, 14);
        box.state = kChecked;
        const QImage image = Draw(QStyle::PE_IndicatorCheckBox, box);
        EXPECT_EQ(image.pixelColor(10, 10), QColor(c.indicator, c.indicator, c.indicator));
        EXPECT_EQ(image.pixelColor(6, 9), QColor(c.window, c.window, c.window));
        // A box with focus that is not checked keeps a window-coloured interior.
        box.state = kFocus;
        EXPECT_EQ(Draw(QStyle::PE_IndicatorCheckBox, box).pixelColor(7, 7), QColor(c.window, c.window, c.window));
    }
    // The scheme is reset to brightness 1.0 before the focus outline colour on row 1 is checked.
    QSpectrumStyle::SetupUIColorScheme(1.0);
    QStyleOptionButton box;
    box.rect = QRect(0, 0, 14, 14);
    box.state = kFocus;
    EXPECT_EQ(Draw(QStyle::PE_IndicatorCheckBox, box).pixelColor(7, 1), QColor(20, 117, 228));
}

}  // namespace
}  // namespace spectrumtest

namespace spectrumtest {
namespace {

TEST_F(SpectrumPrimitives, SortArrowsPointAgainstTheSortOrder) {
    // The check compares the widths of the first and last ink rows; a narrower top row means the
    // arrow points up.
    auto apexAtTop = [](const QImage& image) {
        int top = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            if (InkSpan(image, y).first < 0) continue;
            if (top < 0) top = y;
            bottom = y;
        }
        const auto topSpan = InkSpan(image, top), bottomSpan = InkSpan(image, bottom);
        return topSpan.second - topSpan.first < bottomSpan.second - bottomSpan.first;
    };
    QStyleOptionHeader header;
    header.rect = QRect(2, 2, 12, 12);
    header.state = kEnabled;
    // The arrow points against the sort order: SortDown draws it pointing up, SortUp pointing
    // down, and None draws nothing.
    header.sortIndicator = QStyleOptionHeader::SortDown;
    EXPECT_TRUE(apexAtTop(Draw(QStyle::PE_IndicatorHeaderArrow, header, nullptr, QSize(16, 16)))) << "sort down: up";
    header.sortIndicator = QStyleOptionHeader::SortUp;
    EXPECT_FALSE(apexAtTop(Draw(QStyle::PE_IndicatorHeaderArrow, header, nullptr, QSize(16, 16)))) << "sort up: down";
    header.sortIndicator = QStyleOptionHeader::None;
    EXPECT_EQ(InkRows(Draw(QStyle::PE_IndicatorHeaderArrow, header, nullptr, QSize(16, 16))), 0);
}

TEST_F(SpectrumPrimitives, BranchesShowAChevronForItemsWithChildren) {
    QStyleOption option;
    option.rect = QRect(0, 0, 20, 20);
    option.state = kEnabled;
    // Only items with children get a chevron, and the closed chevron spans more ink rows than the
    // open one.
    EXPECT_EQ(InkRows(Draw(QStyle::PE_IndicatorBranch, option)), 0) << "a leaf shows nothing";
    option.state = kEnabled | QStyle::State_Children;
    const QImage closed = Draw(QStyle::PE_IndicatorBranch, option);
    option.state |= QStyle::State_Open;
    const QImage open = Draw(QStyle::PE_IndicatorBranch, option);
    EXPECT_GT(InkRows(closed), InkRows(open)) << "closed: 7 high; open: 5 high";
    EXPECT_GT(InkRows(open), 0);
    // When the item is selected, the chevron takes the palette's Highlight colour, set here to
    // (4,4,4).
    option.state |= QStyle::State_Selected;
    option.palette.setColor(QPalette::Highlight, QColor(4, 4, 4));
    EXPECT_EQ(Draw(QStyle::PE_IndicatorBranch, option).pixelColor(1, 1), QColor(4, 4, 4));
}

TEST_F(SpectrumPrimitives, DropIndicatorsOutlineARowOrFillALineBetweenRows) {
    QStyleOption option;
    option.state = kEnabled;
    option.rect = QRect(0, 0, 40, 10);
    // A drop on a row outlines the rect in the focus colour on row 0 and leaves the interior
    // sentinel.
    const QImage row = Draw(QStyle::PE_IndicatorItemViewItemDrop, option);
    EXPECT_EQ(row.pixelColor(20, 0), Access::TagFocus());
    EXPECT_EQ(row.pixelColor(20, 5), kSentinel);
    // A zero-height rect at y=5 marks a drop between rows and produces a filled line on rows 4 and
    // 5. The canvas size is passed because the rect itself is empty.
    option.rect = QRect(0, 5, 40, 0);
    const QImage line = Draw(QStyle::PE_IndicatorItemViewItemDrop, option, nullptr, QSize(40, 10));
    EXPECT_EQ(line.pixelColor(20, 4), Access::TagFocus());
    EXPECT_EQ(line.pixelColor(20, 5), Access::TagFocus());
    EXPECT_EQ(line.pixelColor(20, 3), kSentinel);
    EXPECT_EQ(line.pixelColor(20, 6), kSentinel);
}

TEST_F(SpectrumPrimitives, MenuCheckMarkIsThePictureCentred) {
    QStyleOption option;
    option.state = kEnabled;
    option.rect = QRect(0, 0, 16, 21);
    const QImage image = Draw(QStyle::PE_IndicatorMenuCheckMark, option);
    // The united rectangle is the bounding box of every ink pixel.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (HasInk(image, x, y)) ink = ink.united(QRect(x, y, 1, 1));
        }
    }
    ASSERT_FALSE(ink.isEmpty());
    // In a 16x21 rect, centring a 13x13 picture puts it at x=(16-13)/2=1 and y=(21-13)/2=4, and
    // the ink must fit inside that square.
    EXPECT_TRUE(QRect(1, 4, 13, 13).contains(ink)) << "13 x 13, centred";
}

}  // namespace
}  // namespace spectrumtest
