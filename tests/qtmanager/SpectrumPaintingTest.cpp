// The host look's painting routines, drawn on a sentinel canvas with tag colours so that a pixel
// tells which colour set and entry a state chose; text through a recording paint device.
#include <QComboBox>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

#include <gtest/gtest-spi.h>

#include "tests/qtmanager/SpectrumStyleFixture.h"

namespace spectrumtest {
namespace {

using TQADMQtManager::QSpectrumStyle;
using TQADMQtManager::QStyleSelector;
using Set = Access::Set;

// Checks the host look's painting and text routines by drawing onto fixture canvases and reading
// back single pixels or recorded text runs. SpectrumPainting extends the shared style fixture:
// SetUp installs tag colours after the base setup, and Paint builds a fresh QStyleOption and
// QPainter for each call. Table-driven tests loop over local Case arrays under SCOPED_TRACE, so a
// failed assertion names its case. Some tests set the static QStyleSelector::sAntialiasingDisabled
// to get exact colours where shapes have curved or slanted edges. Text tests send a TextWidget or
// a combo box through RecordingDevice and compare the recorded strings and positions.
class SpectrumPainting : public SpectrumStyleTest {
protected:
    void SetUp() override {
        // The base setup runs first and the tag colours are set afterwards, so every test in this
        // fixture paints with the tag colours.
        SpectrumStyleTest::SetUp();
        Access::SetTagColours();
    }

    // Draws with a fresh option of the given state on a canvas.
    template <typename Draw>
    QImage Paint(int width, int height, QStyle::State state, Draw draw) {
        QImage image = Canvas(width, height);
        QStyleOption option;
        option.state = state;
        // The rect covers the whole canvas, so pixel coordinates in the checks are canvas
        // coordinates and the routines draw right up to the canvas border.
        option.rect = QRect(0, 0, width, height);
        QPainter painter(&image);
        // The option is passed by non-const reference so a callback can change fields such as the
        // palette before it draws.
        draw(option, painter);
        return image;
    }
};

// Marks what the expected colour is: an entry of a set, the focus colour, or the disabled mix.
struct Expect {
    // kind picks which comparison the switch in the resolve test makes; entry is read only for
    // kEntry.
    enum Kind { kEntry, kFocus, kMix } kind;
    int entry;
};

// Calls ResolveControlColor directly. count says how many entries of the array the set has, so the
// same array stands in for sets of one to five entries.
TEST_F(SpectrumPainting, ResolveControlColorPicksOneEntryPerState) {
    struct Case {
        unsigned count;
        QStyle::State state;
        bool useFocus;
        Expect expect;
    };
    // Focused and sunken together: the expected result is the focus colour when count is 3 but
    // entry 3 when count is 4 or 5.
    const QStyle::State focusPressed = kFocus | QStyle::State_Sunken;
    const Case cases[] = {
        {2, kDisabled, false, {Expect::kMix, 0}},  // never entry 2 of a 2-entry set
        {2, kDisabled | QStyle::State_HasFocus, true, {Expect::kMix, 0}},
        {3, kDisabled, false, {Expect::kEntry, 2}},
        {5, kDisabled | QStyle::State_On, false, {Expect::kEntry, 2}},
        {3, kFocus, true, {Expect::kFocus, 0}},
        {3, kFocus, false, {Expect::kEntry, 0}},
        {3, focusPressed, true, {Expect::kFocus, 0}},  // small sets show focus even when pressed
        {4, focusPressed, true, {Expect::kEntry, 3}},  // larger ones show the press
        {5, focusPressed, true, {Expect::kEntry, 3}},
        {5, kFocus, true, {Expect::kFocus, 0}},
        {5, kChecked | QStyle::State_Sunken, false, {Expect::kEntry, 4}},
        {4, kChecked, false, {Expect::kEntry, 0}},  // checked needs a fifth entry
        {4, kPressed | QStyle::State_MouseOver, false, {Expect::kEntry, 3}},
        {3, kPressed, false, {Expect::kEntry, 0}},
        {3, kHover, false, {Expect::kEntry, 1}},
        {1, kHover, false, {Expect::kEntry, 0}},
        {2, kEnabled, false, {Expect::kEntry, 0}},
    };
    // The entries differ only in red (10, 20, 30, 40, 50), so a failed EXPECT_EQ shows at once
    // which index was returned.
    const QColor colors[5] = {QColor(10, 0, 0), QColor(20, 0, 0), QColor(30, 0, 0), QColor(40, 0, 0), QColor(50, 0, 0)};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << " state " << c.state << " focus " << c.useFocus);
        const QColor got = QSpectrumStyle::ResolveControlColor(colors, c.count, c.state, c.useFocus);
        switch (c.expect.kind) {
            case Expect::kEntry: EXPECT_EQ(got, colors[c.expect.entry]); break;
            case Expect::kFocus: EXPECT_EQ(got, Access::TagFocus()); break;
            // The disabled result for a two-entry set is a quarter of entry 0 and three quarters
            // of the window tag colour, whether or not the option has focus.
            case Expect::kMix: EXPECT_EQ(got, Access::Blend(0.25, colors[0], 0.75, Access::TagWindow())); break;
        }
    }
}

// Draws each frame routine on a 40 by 22 canvas and samples the middles of the top, left and
// bottom edges plus the centre. The widget's _tqadm_hasframeasseparator property makes a control
// frame use the plain frame set, keeping hover but not focus.
TEST_F(SpectrumPainting, FramesOutlineInTheirSetsEntryForTheState) {
    // (name, routine, set, state, expected colour at the middle of the top edge, at row `row`).
    struct Case {
        const char* name;
        int routine;  // 0 control frame, 1 plain frame, 2 flat frame
        bool separator;
        QStyle::State state;
        QColor expected;
    };
    const Case cases[] = {
        {"control normal", 0, false, kEnabled, Access::Tag(Access::kControlFrame, 0)},
        {"control hovered", 0, false, kHover, Access::Tag(Access::kControlFrame, 1)},
        {"control disabled", 0, false, kDisabled, Access::Tag(Access::kControlFrame, 2)},
        {"control focused", 0, false, kFocus | QStyle::State_MouseOver, Access::TagFocus()},
        {"control as separator", 0, true, kFocus, Access::Tag(Access::kFrame, 0)},
        {"control as separator, hovered", 0, true, kHover, Access::Tag(Access::kFrame, 1)},
        {"plain normal", 1, false, kFocus, Access::Tag(Access::kFrame, 0)},
        {"plain hovered", 1, false, kHover, Access::Tag(Access::kFrame, 1)},
        {"plain disabled", 1, false, kDisabled, Access::Tag(Access::kFrame, 2)},
        {"flat normal", 2, false, kFocus, Access::Tag(Access::kControlFrame, 0)},
        {"flat hovered", 2, false, kHover, Access::Tag(Access::kControlFrame, 1)},
        {"flat disabled", 2, false, kDisabled, Access::Tag(Access::kControlFrame, 2)},
    };
    QWidget widget;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One widget serves all cases, so the property is written on every iteration, false
        // included; otherwise a separator case would leak into the cases after it.
        widget.setProperty("_tqadm_hasframeasseparator", c.separator);
        const QImage image = Paint(40, 22, c.state, [&](QStyleOption& option, QPainter& painter) {
            switch (c.routine) {
                case 0: Style()->DrawControlFrame(option.rect, &option, &painter, &widget, false); break;
                case 1: Style()->DrawFrame(option.rect, &option, &painter, &widget, false); break;
                default: Style()->DrawFlatFrame(option.rect, &option, &painter, &widget); break;
            }
        });
        // With edge 1 the samples are row 1, column 1 and row 20 (21 - 1); with edge 0 they are
        // row 0, column 0 and row 21.
        const int edge = c.routine == 2 ? 0 : 1;  // flat frames sit on the outer pixel
        EXPECT_EQ(Describe(image.pixelColor(20, edge)), Describe(c.expected));
        EXPECT_EQ(Describe(image.pixelColor(edge, 11)), Describe(c.expected));
        EXPECT_EQ(Describe(image.pixelColor(20, 21 - edge)), Describe(c.expected));
        // The centre pixel (20, 11) must still be sentinel, for every routine.
        EXPECT_EQ(image.pixelColor(20, 11), kSentinel) << "frames do not fill";
        if (c.routine != 2) {
            // For the inset routines row 0 is outside the outline and must stay untouched.
            EXPECT_EQ(image.pixelColor(20, 0), kSentinel) << "nothing outside the inset";
        }
    }
}

// With the final argument true and no widget, the plain frame paints row 0 in the window tag
// colour and then its outline on row 1. Row 2 staying sentinel shows that neither the clearing nor
// the outline reaches further inward.
TEST_F(SpectrumPainting, ClearingFirstErasesABandInTheWindowColour) {
    const QImage image = Paint(40, 22, kEnabled, [&](QStyleOption& option, QPainter& painter) {
        Style()->DrawFrame(option.rect, &option, &painter, nullptr, true);
    });
    EXPECT_EQ(image.pixelColor(20, 0), Access::TagWindow());
    EXPECT_EQ(image.pixelColor(20, 1), Access::Tag(Access::kFrame, 0));
    EXPECT_EQ(image.pixelColor(20, 2), kSentinel);
}

// The body is sampled at the centre (30, 12) and the outline at row 1. useFocus steers only the
// body: the case with a focused body turned off still expects the focus colour on the outline.
TEST_F(SpectrumPainting, ButtonFrameBodyFollowsFocusButItsOutlineAlwaysDoes) {
    struct Case {
        const char* name;
        QStyle::State state;
        bool useFocus;
        QColor body;
        QColor outline;
    };
    // The checked case expects body entry 4 and outline entry 0, and focused plus pressed expects
    // entry 3 on both, so the press wins over focus for the body and the outline alike.
    const Case cases[] = {
        {"normal", kEnabled, true, Access::Tag(Access::kButtonBody, 0), Access::Tag(Access::kButtonFrame, 0)},
        {"hovered", kHover, true, Access::Tag(Access::kButtonBody, 1), Access::Tag(Access::kButtonFrame, 1)},
        {"focused", kFocus, true, Access::TagFocus(), Access::TagFocus()},
        {"focused, body without focus", kFocus, false, Access::Tag(Access::kButtonBody, 0), Access::TagFocus()},
        {"focused and pressed", kFocus | QStyle::State_Sunken, true, Access::Tag(Access::kButtonBody, 3),
         Access::Tag(Access::kButtonFrame, 3)},
        {"checked", kChecked, false, Access::Tag(Access::kButtonBody, 4), Access::Tag(Access::kButtonFrame, 0)},
        {"disabled", kDisabled, true, Access::Tag(Access::kButtonBody, 2), Access::Tag(Access::kButtonFrame, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = Paint(60, 24, c.state, [&](QStyleOption& option, QPainter& painter) {
            Style()->DrawButtonFrame(option.rect, &option, &painter, nullptr, c.useFocus);
        });
        EXPECT_EQ(Describe(image.pixelColor(30, 12)), Describe(c.body));
        EXPECT_EQ(Describe(image.pixelColor(30, 1)), Describe(c.outline));
        // Row 0 stays sentinel because the button frame's outline sits one pixel in.
        EXPECT_EQ(image.pixelColor(30, 0), kSentinel);
    }
}

// The frame routine reads _tqadm_isdefault and, further down, _tqadm_ismodalbutton from this
// widget. The default property is never cleared, so the pill cases run with both set.
TEST_F(SpectrumPainting, DefaultAndModalButtonsDrawWiderOutlinesAndPills) {
    QPushButton button;
    button.setProperty("_tqadm_isdefault", true);
    const QImage wide = Paint(60, 24, kEnabled, [&](QStyleOption& option, QPainter& painter) {
        Style()->DrawButtonFrame(option.rect, &option, &painter, &button, true);
    });
    // Pen 2 on an inset of 2: rows 1 and 2 are outline.
    EXPECT_EQ(wide.pixelColor(30, 1), Access::Tag(Access::kButtonFrame, 0));
    EXPECT_EQ(wide.pixelColor(30, 2), Access::Tag(Access::kButtonFrame, 0));
    // Row 3 is the first row inside the two-pixel outline and already shows the body colour.
    EXPECT_EQ(wide.pixelColor(30, 3), Access::Tag(Access::kButtonBody, 0));

    button.setProperty("_tqadm_ismodalbutton", true);
    struct Case {
        const char* name;
        QStyle::State state;
        QColor fill;
        QColor outline;
    };
    // Distinct values per group and role let each pill pixel name its source: active Button fills,
    // active ButtonText outlines, the Disabled pair is used when disabled, and hovering fills with
    // ButtonText.
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Button, QColor(1, 2, 3));
    palette.setColor(QPalette::Active, QPalette::ButtonText, QColor(4, 5, 6));
    palette.setColor(QPalette::Disabled, QPalette::Button, QColor(7, 8, 9));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(10, 11, 12));
    const Case cases[] = {
        {"normal", kEnabled, QColor(1, 2, 3), QColor(4, 5, 6)},
        {"disabled", kDisabled, QColor(7, 8, 9), QColor(10, 11, 12)},
        {"hovered", kHover, QColor(4, 5, 6), QColor(4, 5, 6)},
        {"focused", kFocus, Access::TagFocus(), Access::TagFocus()},
        {"pressed", kFocus | QStyle::State_Sunken, Access::Tag(Access::kIndicator, 0), Access::Tag(Access::kIndicator, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage pill = Paint(80, 30, c.state, [&](QStyleOption& option, QPainter& painter) {
            // Set inside the callback because Paint builds a new option on every call.
            option.palette = palette;
            Style()->DrawButtonFrame(option.rect, &option, &painter, &button, true);
        });
        EXPECT_EQ(Describe(pill.pixelColor(40, 15)), Describe(c.fill));
        EXPECT_EQ(Describe(pill.pixelColor(40, 1)), Describe(c.outline));
        EXPECT_EQ(Describe(pill.pixelColor(40, 2)), Describe(c.outline));
        // A pill: its round ends leave the corners and the middle of the short sides' ends empty.
        EXPECT_EQ(pill.pixelColor(3, 3), kSentinel);
        // (2, 15) is at the vertical middle of the left end, where the rounded end reaches almost
        // to the side.
        EXPECT_TRUE(HasInk(pill, 2, 15));
    }
}

// A routine that leaves its painter unbalanced shows only as a warning of Qt's: the style tests
// fail on it.
TEST_F(SpectrumPainting, APainterLeftUnbalancedFailsTheTest) {
    // Each block ends its painter with a save still open or after an unmatched restore. The test
    // expects each block to raise exactly one nonfatal gtest failure containing the quoted text.
    EXPECT_NONFATAL_FAILURE(
        {
            QImage image = Canvas(4, 4);
            QPainter painter(&image);
            painter.save();
        },
        "Painter ended with 2 saved states");
    EXPECT_NONFATAL_FAILURE(
        {
            QImage image = Canvas(4, 4);
            QPainter painter(&image);
            painter.restore();
        },
        "Unbalanced save/restore");
    // IsPainterStateWarning decides which Qt messages count: a QPainter message qualifies, a
    // QWidget repaint message does not.
    EXPECT_TRUE(IsPainterStateWarning(QStringLiteral("QPainter::setPen: Painter not active")));
    EXPECT_FALSE(IsPainterStateWarning(QStringLiteral("QWidget::repaint: Recursive repaint detected")));
}

// joined is a bit mask of edges shared with neighbours. In these cases 1 squares the left corners
// only, 4 removes the top line, and a nonzero mask moves the focus mark from the outline to an
// underline on row 19.
TEST_F(SpectrumPainting, MultiButtonSegmentsJoinTheirNeighbours) {
    QStyleOption option;
    option.rect = QRect(0, 0, 30, 20);
    // option is shared by every call and only its state changes; the rect stays 30 by 20.
    auto paint = [&](QStyle::State state, int joined) {
        QImage image = Canvas(30, 20);
        option.state = state;
        QPainter painter(&image);
        Style()->DrawMultiButtonFrame(option.rect, &option, &painter, nullptr, joined);
        return image;
    };
    const QColor frame0 = Access::Tag(Access::kButtonFrame, 0);

    const QImage alone = paint(kEnabled, 0);
    // With antialiasing on, a round corner leaves (0, 0) untouched or only partly covered, so it
    // differs from the exact frame colour.
    EXPECT_NE(alone.pixelColor(0, 0), frame0) << "a stand-alone button has round corners";
    EXPECT_EQ(alone.pixelColor(15, 0), frame0);
    EXPECT_EQ(alone.pixelColor(15, 10), Access::Tag(Access::kMultiButtonBody, 0));

    // Corners in crisp mode, where a covered pixel has the exact colour.
    QStyleSelector::sAntialiasingDisabled = true;
    const QImage left = paint(kEnabled, 1);
    EXPECT_EQ(left.pixelColor(0, 0), frame0) << "the corners of a joined edge are square";
    EXPECT_EQ(left.pixelColor(0, 19), frame0);
    EXPECT_NE(left.pixelColor(29, 0), frame0);
    EXPECT_NE(left.pixelColor(29, 19), frame0);
    // Cleared again before the remaining paints, which sample only straight edges and the body and
    // so do not need exact corner colours.
    QStyleSelector::sAntialiasingDisabled = false;

    const QImage top = paint(kEnabled, 4);
    EXPECT_EQ(top.pixelColor(15, 0), kSentinel) << "a joined top edge hides its line";
    EXPECT_EQ(top.pixelColor(15, 19), frame0);

    const QImage focusedJoined = paint(kFocus, 2);
    EXPECT_EQ(focusedJoined.pixelColor(15, 19), Access::TagFocus()) << "a focused segment is underlined";
    EXPECT_EQ(focusedJoined.pixelColor(15, 0), frame0) << "only a stand-alone button's outline shows focus";
    EXPECT_EQ(paint(kFocus, 0).pixelColor(15, 0), Access::TagFocus());

    EXPECT_EQ(paint(kChecked, 0).pixelColor(15, 10), Access::Tag(Access::kMultiButtonBody, 4));
    EXPECT_EQ(paint(kHover, 0).pixelColor(15, 0), Access::Tag(Access::kButtonFrame, 1));
    // A stand-alone disabled outline is an even mix of button-frame entry 2 and the window colour,
    // while the joined case below expects entry 2 unmixed.
    EXPECT_EQ(paint(kDisabled, 0).pixelColor(15, 0),
              Access::Blend(0.5, Access::Tag(Access::kButtonFrame, 2), 0.5, Access::TagWindow()));
    EXPECT_EQ(paint(kDisabled, 1).pixelColor(15, 0), Access::Tag(Access::kButtonFrame, 2));
}

// A caller that clips (a tab bar painting one tab, a view repainting part of a row) sees nothing of
// a segment outside its clip: neither the focus underline nor a joined top edge's segment.
TEST_F(SpectrumPainting, MultiButtonSegmentsStayInsideTheCallersClip) {
    QStyleOption option;
    option.rect = QRect(0, 0, 30, 20);
    // The clip covers rows 0 to 11, so rows 12 to 19, including row 19 where the focus underline
    // goes, must stay sentinel.
    const QRect clip(0, 0, 30, 12);  // the upper part of the segment only
    // Each mask has a nonzero value, which puts the focus underline on row 19. Masks with bit 4
    // also check that the clip holds when the top line is removed.
    for (int joined : {2, 2 | 4, 1 | 4 | 8}) {
        SCOPED_TRACE(joined);
        QImage image = Canvas(30, 20);
        option.state = kFocus;
        {
            QPainter painter(&image);
            painter.setClipRect(clip);
            Style()->DrawMultiButtonFrame(option.rect, &option, &painter, nullptr, joined);
            // Checked while the painter is still open: a routine that set its own clip and did not
            // restore the caller's would change this bounding rect.
            EXPECT_EQ(painter.clipBoundingRect(), QRectF(clip)) << "the caller's clip is left as it was";
        }
        EXPECT_EQ(InkSpan(image, 19), std::make_pair(-1, -1)) << "no underline below the clip";
        // ASSERT stops at the first inked row below the clip, so one failure is reported instead
        // of eight.
        for (int y = 12; y < 20; ++y) ASSERT_EQ(InkSpan(image, y).first, -1) << "row " << y;
        EXPECT_EQ(image.pixelColor(15, 5), Access::Tag(Access::kMultiButtonBody, 0)) << "inside the clip it is drawn";
        // The top row is sentinel exactly when bit 4 is in the mask, and button-frame entry 0
        // otherwise.
        EXPECT_EQ(image.pixelColor(15, 0), (joined & 4) ? kSentinel : Access::Tag(Access::kButtonFrame, 0));
    }
}

// A pressed mini button fills its centre with mini-button entry 3, mixed half and half with the
// window colour when blend is true. The top row carries control-frame entry 0 in both modes.
TEST_F(SpectrumPainting, MiniButtonsFillTheirRectAndMayBlend) {
    QStyleOption option;
    option.rect = QRect(0, 0, 20, 20);
    for (bool blend : {false, true}) {
        QImage image = Canvas(20, 20);
        option.state = kPressed;
        QPainter painter(&image);
        Style()->DrawMiniButtonFrame(option.rect, &option, &painter, nullptr, blend);
        // The painter is ended before the pixels are read, because it would otherwise stay open
        // until the end of the loop body.
        painter.end();
        const QColor body = Access::Tag(Access::kMiniButtonBody, 3);
        EXPECT_EQ(image.pixelColor(10, 10), blend ? Access::Blend(0.5, body, 0.5, Access::TagWindow()) : body);
        EXPECT_EQ(image.pixelColor(10, 0), Access::Tag(Access::kControlFrame, 0));
    }
}

TEST_F(SpectrumPainting, ArrowsAreFilledWhenNarrowAndOpenChevronsOtherwise) {
    // Slanted arrow edges need antialiasing off so the sampled ink pixels carry exact tag colours.
    QStyleSelector::sAntialiasingDisabled = true;  // exact colours
    // scrollBar chooses the scroll-bar arrow set instead of the arrow-indicator set, as the
    // expected tags show.
    auto paint = [&](QRectF rect, Qt::ArrowType type, bool scrollBar, QStyle::State state = kEnabled) {
        QImage image = Canvas(20, 20);
        QStyleOption option;
        option.state = state;
        QPainter painter(&image);
        Style()->DrawArrow(rect, type, &option, &painter, scrollBar);
        return image;
    };
    // Up, 5 wide: a filled triangle, its base row wider than its apex row.
    const QImage filled = paint(QRectF(2, 2, 5, 5), Qt::UpArrow, false);
    ASSERT_GT(InkRows(filled), 0);
    // Finds the first and last inked rows; for an up arrow these are the apex and the base.
    int firstRow = -1, lastRow = -1;
    for (int y = 0; y < 20; ++y) {
        if (InkSpan(filled, y).first < 0) continue;
        if (firstRow < 0) firstRow = y;
        lastRow = y;
    }
    const auto apex = InkSpan(filled, firstRow);
    const auto base = InkSpan(filled, lastRow);
    EXPECT_GT(base.second - base.first, apex.second - apex.first) << "points up";
    // The middle of the base row must be fully inked with arrow-indicator entry 0, which shows the
    // triangle is filled and not just outlined.
    EXPECT_EQ(filled.pixelColor((base.first + base.second) / 2, lastRow), Access::Tag(Access::kArrowIndicator, 0));

    // Down, 12 wide: an open chevron; the middle of its top row is empty, its ends are ink.
    const QImage open = paint(QRectF(2, 2, 12, 12), Qt::DownArrow, true, kHover);
    int top = -1;
    for (int y = 0; y < 20 && top < 0; ++y) {
        if (InkSpan(open, y).first >= 0) top = y;
    }
    ASSERT_GE(top, 0);
    const auto topSpan = InkSpan(open, top);
    // More than 8 pixels across in a 12-wide rect rules out the narrow apex row, so the top row is
    // the wide end.
    EXPECT_GT(topSpan.second - topSpan.first, 8) << "the wide end is at the top of a down arrow";
    EXPECT_EQ(open.pixelColor((topSpan.first + topSpan.second) / 2, top), kSentinel) << "no base line";
    // The left end of that row carries scroll-bar arrow entry 1 because the state is hover.
    EXPECT_EQ(open.pixelColor(topSpan.first, top), Access::Tag(Access::kScrollBarArrow, 1));

    // Left and right point the other ways; other arrow types draw nothing.
    const QImage leftArrow = paint(QRectF(2, 2, 4, 10), Qt::LeftArrow, false);
    const QImage rightArrow = paint(QRectF(2, 2, 4, 10), Qt::RightArrow, false);
    // In the 4 by 10 rect at (2, 2), column 2 is the left side, column 5 the right side, row 7 the
    // vertical middle and row 3 near the top. Ink at the middle of one side but not near its top
    // puts the apex on that side.
    EXPECT_TRUE(HasInk(leftArrow, 2, 7) && !HasInk(leftArrow, 2, 3)) << "apex at the left";
    EXPECT_TRUE(HasInk(rightArrow, 5, 7) && !HasInk(rightArrow, 5, 3)) << "apex at the right";
    EXPECT_EQ(InkRows(paint(QRectF(2, 2, 10, 10), Qt::NoArrow, false)), 0);
    // Reuses the base row and middle column found for the enabled up arrow, so the disabled arrow
    // must have the same shape, drawn in entry 2.
    EXPECT_EQ(paint(QRectF(2, 2, 5, 5), Qt::UpArrow, false, kDisabled)
                  .pixelColor((base.first + base.second) / 2, lastRow),
              Access::Tag(Access::kArrowIndicator, 2));
}

// The icon has 16, 24 and 32 pixel Normal pixmaps and a single 20 pixel Disabled one. For 22 by 22
// the largest Normal size that fits is 16; passing false as the fifth argument gives the 20 pixel
// pixmap, and 40 by 40 gives 32.
TEST_F(SpectrumPainting, IconPixmapsTakeTheLargestSizeThatFits) {
    auto filled = [](int side) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::red);
        return pixmap;
    };
    QIcon icon;
    for (int side : {16, 24, 32}) icon.addPixmap(filled(side), QIcon::Normal, QIcon::Off);
    icon.addPixmap(filled(20), QIcon::Disabled, QIcon::Off);
    QSize logical;
    EXPECT_EQ(QSpectrumStyle::GetIconPixmap(icon, QSize(22, 22), &logical, nullptr, true, false).size(), QSize(16, 16));
    // logical receives the size of the pixmap that was chosen.
    EXPECT_EQ(logical, QSize(16, 16));
    EXPECT_EQ(QSpectrumStyle::GetIconPixmap(icon, QSize(22, 22), &logical, nullptr, false, false).size(), QSize(20, 20));
    EXPECT_EQ(QSpectrumStyle::GetIconPixmap(icon, QSize(40, 40), nullptr, nullptr, true, false).size(), QSize(32, 32));
    // Nothing fits: the wanted size.
    EXPECT_EQ(QSpectrumStyle::GetIconPixmap(icon, QSize(8, 8), &logical, nullptr, true, false).size(), QSize(8, 8));
}

TEST_F(SpectrumPainting, TheStylesPicturesFollowTheScheme) {
    // 1.0 is expected to give a light scheme and 0.0 a dark one, judged by the gray levels of the
    // check mark's opaque pixels.
    QSpectrumStyle::SetupUIColorScheme(1.0);
    ASSERT_FALSE(Access::CheckMark().isNull());
    ASSERT_FALSE(Access::SizeGrip().isNull());
    // The size grip icon's first listed size must be 10 by 10.
    EXPECT_EQ(Access::SizeGrip().availableSizes().value(0), QSize(10, 10));
    const QImage lightMark = Access::CheckMark().pixmap(QSize(12, 12)).toImage();
    QSpectrumStyle::SetupUIColorScheme(0.0);
    const QImage darkMark = Access::CheckMark().pixmap(QSize(12, 12)).toImage();
    EXPECT_NE(lightMark, darkMark) << "the dark scheme has its own check mark";
    // Returns the darkest and lightest gray over fully opaque pixels only, so antialiased edges
    // and the transparent background are ignored.
    auto inkGray = [](const QImage& image) {
        int darkest = 255, lightest = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() < 255) continue;
                darkest = std::min(darkest, qGray(c.rgb()));
                lightest = std::max(lightest, qGray(c.rgb()));
            }
        }
        return std::make_pair(darkest, lightest);
    };
    EXPECT_LT(inkGray(lightMark).second, 128) << "dark ink on a light panel";
    EXPECT_GT(inkGray(darkMark).first, 128) << "light ink on a dark panel";

    // The barber pole: diagonal stripes 16 pixels wide with a period of 32.
    ASSERT_EQ(Access::BarberPole().style(), Qt::TexturePattern);
    // Threshold conversion to one bit turns every texture pixel into one of two indices, so stripe
    // boundaries can be compared exactly.
    const QImage pole = Access::BarberPole().texture().toImage().convertToFormat(QImage::Format_Mono,
                                                                                   Qt::MonoOnly | Qt::ThresholdDither);
    ASSERT_EQ(pole.size(), QSize(32, 32));
    // set is whatever index the top-left pixel has; the stripe is checked against it and not
    // against a fixed colour.
    const int set = pole.pixelIndex(0, 0);
    EXPECT_EQ(pole.pixelIndex(15, 0), set);
    EXPECT_NE(pole.pixelIndex(16, 0), set);
    EXPECT_NE(pole.pixelIndex(15, 1), set) << "row 1 is set from column 31 to 14";
    EXPECT_EQ(pole.pixelIndex(31, 1), set);
    // At row 16 the stripe has moved half a period: column 16 is in it and column 0 is not.
    EXPECT_EQ(pole.pixelIndex(16, 16), set);
    EXPECT_NE(pole.pixelIndex(0, 16), set);
}

// A non-editable combo box is one control body with no separator. An editable one shows the base
// colour in its field, a control-frame separator at x 82 and a control-body arrow area.
TEST_F(SpectrumPainting, ComboBoxesReadAsOneButtonUnlessEditable) {
    QStyleOptionComboBox combo;
    combo.rect = QRect(0, 0, 100, 22);
    combo.frame = true;
    combo.subControls = QStyle::SC_All;
    auto paint = [&](bool editable, QStyle::State state) {
        QImage image = Canvas(100, 22);
        combo.editable = editable;
        combo.state = state;
        // Only the Inactive group's Base is set, and the editable field is expected to show
        // exactly that colour.
        combo.palette.setColor(QPalette::Inactive, QPalette::Base, QColor(3, 3, 3));
        QPainter painter(&image);
        Style()->drawComplexControl(QStyle::CC_ComboBox, &combo, &painter, nullptr);
        return image;
    };
    const QImage button = paint(false, kEnabled);
    EXPECT_EQ(button.pixelColor(40, 11), Access::Tag(Access::kControlBody, 0));
    EXPECT_EQ(button.pixelColor(82, 4), Access::Tag(Access::kControlBody, 0)) << "no separator";
    EXPECT_EQ(button.pixelColor(40, 1), Access::Tag(Access::kControlFrame, 0));
    EXPECT_EQ(paint(false, kHover).pixelColor(40, 11), Access::Tag(Access::kControlBody, 1));
    EXPECT_EQ(paint(false, kDisabled).pixelColor(40, 11), Access::Tag(Access::kControlBody, 2));

    const QImage editable = paint(true, kEnabled);
    EXPECT_EQ(editable.pixelColor(40, 11), QColor(3, 3, 3)) << "the edit field shows the base colour";
    EXPECT_EQ(editable.pixelColor(82, 4), Access::Tag(Access::kControlFrame, 0)) << "a separator left of the arrow";
    EXPECT_EQ(editable.pixelColor(85, 4), Access::Tag(Access::kControlBody, 0));
    EXPECT_TRUE(HasInk(editable, 90, 11)) << "the arrow in the middle of its area";

    // A plain QStyleOption passed where a combo option is expected; the routine must recognise the
    // wrong option type and leave the canvas untouched.
    QStyleOption wrong;
    wrong.rect = combo.rect;
    QImage untouched = Canvas(100, 22);
    QPainter painter(&untouched);
    Style()->drawComplexControl(QStyle::CC_ComboBox, reinterpret_cast<const QStyleOptionComplex*>(&wrong), &painter,
                                nullptr);
    painter.end();
    EXPECT_EQ(InkRows(untouched), 0) << "a wrong option draws nothing";
}

// Draws text as a widget would, so that the style sees the widget as the painter's device.
class TextWidget : public QWidget {
public:
    QString text;
    QRect rect;
    QPalette::ColorRole role = QPalette::WindowText;
    // Must be set before the widget is painted, because paintEvent calls through it directly.
    QStyle* style = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The painter's device is this widget, so drawItemText can read the widget's properties,
        // such as the tab stops used below.
        style->drawItemText(&painter, rect, Qt::AlignLeft | Qt::AlignVCenter, palette(), true, text, role);
    }
};

TEST_F(SpectrumPainting, LabelsAreElidedButButtonLabelsAreNot) {
    const QString text = QStringLiteral("A label far too wide for its place");
    const QFontMetrics metrics(QApplication::font());
    // Half the text's advance, so the label cannot fit and must come out exactly as
    // QFontMetrics::elidedText gives for that width.
    const int width = metrics.horizontalAdvance(text) / 2;

    TextWidget widget;
    widget.style = Style();
    widget.resize(200, 20);
    widget.text = text;
    widget.rect = QRect(0, 0, width, 20);
    RecordingDevice elided(200, 20);
    // render paints the widget into the recording device, which keeps the drawn strings for
    // AllText and Runs.
    widget.render(&elided);
    EXPECT_TRUE(elided.AllText().endsWith(QChar(0x2026))) << elided.AllText().toStdString();
    EXPECT_EQ(elided.AllText(), metrics.elidedText(text, Qt::ElideRight, width));

    widget.role = QPalette::ButtonText;
    RecordingDevice button(200, 20);
    widget.render(&button);
    EXPECT_EQ(button.AllText(), text) << "button labels are never shortened";

    // Two pixels wider than the whole text, so it fits and comes out unchanged.
    widget.rect = QRect(0, 0, metrics.horizontalAdvance(text) + 2, 20);
    widget.role = QPalette::WindowText;
    RecordingDevice fits(200, 20);
    widget.render(&fits);
    EXPECT_EQ(fits.AllText(), text);

    // A combo box's label is shortened although it is button text.
    QComboBox combo;
    combo.setStyle(Style());
    combo.addItem(text);
    // 90 pixels, less the arrow area, is too narrow for the text, so the label must end in an
    // ellipsis.
    combo.resize(90, 22);
    RecordingDevice comboText(90, 22);
    combo.render(&comboText);
    EXPECT_TRUE(comboText.AllText().endsWith(QChar(0x2026))) << comboText.AllText().toStdString();
}

TEST_F(SpectrumPainting, TabStopsPlaceTheColumnsAndLongTabbedTextIsCut) {
    TextWidget widget;
    widget.style = Style();
    widget.resize(300, 20);
    // The tab stop is given as 100; the x check below expects the second run at 100 and not at
    // 110, the text rect's left of 10 plus 100.
    widget.setProperty("_tqadm_texttabulation", QVariantList{100});
    widget.text = QStringLiteral("one\ttwo");
    widget.rect = QRect(10, 0, 280, 20);
    RecordingDevice columns(300, 20);
    widget.render(&columns);
    ASSERT_GE(columns.Runs().size(), 2u);
    EXPECT_EQ(columns.Runs().front().text, QStringLiteral("one"));
    EXPECT_EQ(columns.Runs().back().text, QStringLiteral("two"));
    // Half a pixel of tolerance, since run positions are floating point.
    EXPECT_NEAR(columns.Runs().back().position.x(), 100.0, 0.5) << "the stop is a position in the widget";

    // Too narrow for the second column: cut to what fits, ending in the ellipsis.
    widget.rect = QRect(10, 0, 100, 20);
    RecordingDevice cut(300, 20);
    widget.render(&cut);
    EXPECT_TRUE(cut.AllText().endsWith(QChar(0x2026))) << cut.AllText().toStdString();
    EXPECT_TRUE(cut.AllText().startsWith(QStringLiteral("one"))) << cut.AllText().toStdString();

    // Not even the ellipsis fits: nothing is drawn.
    widget.rect = QRect(10, 0, 1, 20);
    // A one-pixel rect cannot hold even the ellipsis, so the recording must contain no text at
    // all.
    RecordingDevice empty(300, 20);
    widget.render(&empty);
    EXPECT_TRUE(empty.AllText().isEmpty()) << empty.AllText().toStdString();
}

}  // namespace
}  // namespace spectrumtest
