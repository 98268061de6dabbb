// The fill/stroke item: the pixels of both swatches and of the none diagonal, the press and release
// rules that bring a swatch to the front or copy a colour, and the double click that edits the
// front colour in the host's colour dialog.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>

#include "AISwatchList.h"
#include "dialogs/ADMFonts.h"
#include "dialogs/TQADM_Tracker.h"
#include "linetypes/LineTypeColors.h"
#include "regmarks/TQADM_FillStrokeItem.h"
#include "tests/regmarks/RegmarkDialogFixture.h"
#include "wrapper/HXW_Suites.h"

namespace regmarkdialogtest {
namespace {

using dialogtest::TestDialog;
using dialogtest::TheHost;
using qTQADM::TQADM_Tracker;

// Tag colours that show as pure green and pure blue.
const AIColor kGreen = Cmyk(1, 0, 1, 0);
const AIColor kBlue = Cmyk(1, 1, 0, 0);

const QColor kGrey(99, 99, 99);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);

// Fixture that puts one fill/stroke item on a test dialog and drives it through the item's own
// Track entry point, with helpers to render it and to count the dialog's notices from it.
class FillStrokeItemTest : public RegmarkDialogTest {
protected:
    void SetUp() override {
        RegmarkDialogTest::SetUp();
        // The dialog is the item's parent, so the item is not deleted here.
        fItem = new TQADM_FillStrokeItem(&fDialog);
        // Moving the item does not shift the coordinates the tests use: Render draws the item
        // alone, and Track points are in item coordinates.
        fItem->Move(10, 10);
        fDialog.resize(80, 60);
        // A release with no press before it ends any press another test left pending.
        Release(-100, -100);
        // The setters and the release above may have recorded notices; clearing here lets every
        // test count from zero.
        fDialog.ClearRecords();
    }

    // Renders the item alone into a kSize square. The image is first filled with (1, 2, 3), a
    // colour no test expects, so a pixel the item failed to paint cannot pass as one of the
    // checked colours.
    QImage Render() {
        QImage image(TQADM_FillStrokeItem::kSize, TQADM_FillStrokeItem::kSize, QImage::Format_ARGB32);
        image.fill(QColor(1, 2, 3));
        fItem->render(&image);
        return image;
    }
    // The colour the hollow centres are expected to show, resolved for the item the way the item
    // itself resolves ADM colours.
    QColor Window() {
        QColor color;
        qTQADM::ResolveADMColor(5, color, fItem);
        return color;
    }
    // Sends a left press at (x, y) in item coordinates; Track must report the event as handled.
    void Press(int x, int y) {
        TQADM_Tracker tracker(TQADM_Tracker::kLeftPressed, 0, 0, x, y);
        EXPECT_TRUE(fItem->Track(tracker));
    }
    void Release(int x, int y) {
        TQADM_Tracker tracker(TQADM_Tracker::kLeftReleased, 0, 0, x, y);
        EXPECT_TRUE(fItem->Track(tracker));
    }
    // Double clicks in the fill-only corner. Which colour is edited is not decided by this point:
    // after SetFillInFront(false), the same click edits the stroke.
    void DoubleClick() {
        TQADM_Tracker tracker(TQADM_Tracker::kDoubleClick, 0, 0, 5, 5);
        EXPECT_TRUE(fItem->Track(tracker));
    }
    // Counts only the dialog's notices that came from this item, so notices from other items in
    // the dialog are ignored.
    int Notices() const {
        return static_cast<int>(std::count(fDialog.notified.begin(), fDialog.notified.end(), fItem));
    }

    TestDialog fDialog;
    TQADM_FillStrokeItem* fItem = nullptr;
};

TEST_F(FillStrokeItemTest, StartsAsAThreeColourBlackFillInFrontOfNoStroke) {
    EXPECT_EQ(fItem->GetTypeCode(), 35);
    EXPECT_EQ(fItem->GetWidth(), 31);
    EXPECT_EQ(fItem->GetHeight(), 31);
    EXPECT_TRUE(ColorIs(fItem->GetFillColor(), Rgb(0, 0, 0)));
    EXPECT_EQ(fItem->GetStrokeColor().kind, kNoneColor);
    EXPECT_TRUE(fItem->IsFillInFront());
    EXPECT_EQ(fItem->focusPolicy(), Qt::NoFocus);
}

TEST_F(FillStrokeItemTest, DrawsTheFillSwatchOverTheStrokeBand) {
    fItem->SetFillColor(kGreen);
    fItem->SetStrokeColor(kBlue);
    // Frames are checked on their edges' middles, where the drawing is exact.
    const QImage image = Render();
    EXPECT_EQ(QColor(image.pixel(10, 0)), kGrey);  // the fill's frames
    EXPECT_EQ(QColor(image.pixel(10, 1)), kWhite);
    EXPECT_EQ(QColor(image.pixel(0, 10)), kGrey);
    // With the fill in front, its frame runs over the stroke band where the two swatches overlap,
    // so these pixels are grey, not blue.
    EXPECT_EQ(QColor(image.pixel(20, 15)), kGrey);  // the fill covers the overlap
    EXPECT_EQ(QColor(image.pixel(15, 20)), kGrey);
    EXPECT_EQ(QColor(image.pixel(5, 5)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(image.pixel(18, 18)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(image.pixel(30, 22)), kGrey);  // the stroke's frames
    EXPECT_EQ(QColor(image.pixel(29, 22)), kWhite);
    // The band is blue from its outer white frame at 29 inward to its inner white frame at 25.
    EXPECT_EQ(QColor(image.pixel(27, 22)), QColor(0, 0, 255));  // the band
    EXPECT_EQ(QColor(image.pixel(27, 27)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(image.pixel(22, 13)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(image.pixel(25, 22)), kWhite);  // the band's inner frames
    EXPECT_EQ(QColor(image.pixel(24, 22)), kGrey);
    // The centre inside the band's inner frame shows the resolved window colour, not the (1, 2, 3)
    // the image started with.
    EXPECT_EQ(QColor(image.pixel(22, 22)), Window());  // the hollow centre
}

// With the stroke in front, its frames and band are drawn over the fill, and its hollow centre
// cuts into the fill too: (20, 20) shows the window colour, not green.
TEST_F(FillStrokeItemTest, DrawsTheStrokeSwatchInFront) {
    fItem->SetFillColor(kGreen);
    fItem->SetStrokeColor(kBlue);
    fItem->SetFillInFront(false);
    const QImage image = Render();
    EXPECT_EQ(QColor(image.pixel(10, 0)), kGrey);
    EXPECT_EQ(QColor(image.pixel(5, 5)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(image.pixel(10, 20)), kGrey);  // the stroke's frames over the fill
    EXPECT_EQ(QColor(image.pixel(11, 20)), kWhite);
    EXPECT_EQ(QColor(image.pixel(13, 20)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(image.pixel(15, 20)), kWhite);
    EXPECT_EQ(QColor(image.pixel(16, 20)), kGrey);
    EXPECT_EQ(QColor(image.pixel(17, 20)), Window());
    EXPECT_EQ(QColor(image.pixel(20, 20)), Window());
    // The band's top-left corner now covers the fill's lower-right corner, so this pixel is blue.
    EXPECT_EQ(QColor(image.pixel(13, 13)), QColor(0, 0, 255));
}

// A none swatch is painted white with a red diagonal. For the fill, the diagonal's points satisfy
// x + y = 21. (10, 10) and (4, 16) give 20 and lie on it; (5, 5) gives 10 and (16, 16) gives 32,
// so both stay white.
TEST_F(FillStrokeItemTest, NoColourIsWhiteCrossedByARedDiagonal) {
    fItem->SetFillColor(NoColor());
    fItem->SetStrokeColor(NoColor());
    QImage image = Render();
    // Fill: the diagonal runs from (3, 18) to (18, 3) inside the white square.
    EXPECT_EQ(QColor(image.pixel(10, 10)), kRed);
    EXPECT_EQ(QColor(image.pixel(4, 16)), kRed);
    EXPECT_EQ(QColor(image.pixel(5, 5)), kWhite);
    EXPECT_EQ(QColor(image.pixel(16, 16)), kWhite);
    // Stroke: a white band, its diagonal from (13, 28) to (28, 13).
    EXPECT_EQ(QColor(image.pixel(27, 27)), kWhite);
    // The stroke's diagonal satisfies x + y = 41, so (27, 13) and (13, 27) lie on it, while (27,
    // 27) gives 54 and is white band.
    EXPECT_EQ(QColor(image.pixel(27, 13)), kRed);
    EXPECT_EQ(QColor(image.pixel(13, 27)), kRed);

    // Once the stroke is in front, its diagonal is drawn across its own hollow. (20, 20) gives 40
    // and is red; (22, 22) gives 44, lies off the line, and shows the window colour.
    fItem->SetFillInFront(false);
    image = Render();
    EXPECT_EQ(QColor(image.pixel(20, 20)), kRed);  // across the hollow centre too
    EXPECT_EQ(QColor(image.pixel(22, 22)), Window());
    EXPECT_EQ(QColor(image.pixel(5, 5)), kWhite);
}

// Points of the item: only in the fill swatch, only in the stroke swatch, in both, in neither.
struct P {
    int x, y;
};
// Item coordinates as Track receives them.
constexpr P kFillOnly{5, 5};
constexpr P kStrokeOnly{27, 27};
constexpr P kOverlap{15, 15};
constexpr P kOutside{40, 40};
// A negative x on a stroke-only row: a press there must count as outside, not as inside the
// stroke.
constexpr P kNegative{-5, 27};
// The swatches' last rows and columns, edges included: the fill's at 21, the stroke's at 31.
constexpr P kFillRightEdge{21, 5};
constexpr P kFillBottomEdge{5, 21};
constexpr P kPastFillRight{22, 5};
constexpr P kPastFillBottom{5, 22};
constexpr P kStrokeCorner{31, 31};
constexpr P kPastStroke{32, 31};

// What a press and release should do. kOtherToFront swaps which swatch is in front.
// kStrokeTakesFill copies the fill colour into the stroke. kFillTakesStroke copies the stroke
// colour into the fill. kNothing leaves all three unchanged.
enum class Effect { kNothing, kOtherToFront, kStrokeTakesFill, kFillTakesStroke };

struct SwapCase {
    const char* name;
    bool fillInFront;
    bool pressed;  // false: a release with no press before it
    P press;
    P release;
    Effect effect;
};

// Parameterised form of the fixture, one run per SwapCase.
class FillStrokeSwap : public FillStrokeItemTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(FillStrokeSwap, PressAndReleaseBringToFrontOrCopyWithoutTellingTheDialog) {
    const SwapCase& c = GetParam();
    fItem->SetFillColor(kGreen);
    fItem->SetStrokeColor(kBlue);
    fItem->SetFillInFront(c.fillInFront);
    // Clearing the records matters because SetStrokeColor notifies the dialog, and the check below
    // is that press and release never do.
    fDialog.ClearRecords();
    if (c.pressed) Press(c.press.x, c.press.y);
    Release(c.release.x, c.release.y);

    // Expected state derived from the case. For example, FillFront_StrokeCornerToFillOnly presses
    // at (27, 27) and releases at (5, 5). It is kFillTakesStroke, so the fill expects blue, the
    // stroke stays blue, and the fill stays in front.
    const bool front = c.effect == Effect::kOtherToFront ? !c.fillInFront : c.fillInFront;
    const AIColor fill = c.effect == Effect::kFillTakesStroke ? kBlue : kGreen;
    const AIColor stroke = c.effect == Effect::kStrokeTakesFill ? kGreen : kBlue;
    EXPECT_EQ(fItem->IsFillInFront(), front);
    EXPECT_TRUE(ColorIs(fItem->GetFillColor(), fill));
    EXPECT_TRUE(ColorIs(fItem->GetStrokeColor(), stroke));
    // Changes made by press and release reach the item's state but never the dialog, unlike
    // SetStrokeColor.
    EXPECT_TRUE(fDialog.notified.empty());

    // The release ended the press: another release changes nothing.
    Release(c.press.x, c.press.y);
    EXPECT_EQ(fItem->IsFillInFront(), front);
    EXPECT_TRUE(ColorIs(fItem->GetFillColor(), fill));
    EXPECT_TRUE(ColorIs(fItem->GetStrokeColor(), stroke));
}

// The rules the table pins down are these. The overlap belongs to the front swatch. A click on the
// back swatch alone brings it to the front. A drag from the front swatch to the back-only area
// copies the front colour into the back swatch. A drag from the back-only area onto the front
// swatch copies the other way. Anything starting or ending outside does nothing. The fill's edge
// row and column 21 and the stroke's corner 31 are inside; 22 and 32 are outside.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillStrokeSwap,
    ::testing::Values(
        // Fill in front.
        SwapCase{"FillFront_StrokeCornerClick", true, true, kStrokeOnly, kStrokeOnly, Effect::kOtherToFront},
        SwapCase{"FillFront_FillOnlyToStrokeCorner", true, true, kFillOnly, kStrokeOnly, Effect::kStrokeTakesFill},
        SwapCase{"FillFront_OverlapToStrokeCorner", true, true, kOverlap, kStrokeOnly, Effect::kStrokeTakesFill},
        SwapCase{"FillFront_StrokeCornerToFillOnly", true, true, kStrokeOnly, kFillOnly, Effect::kFillTakesStroke},
        SwapCase{"FillFront_StrokeCornerToOverlap", true, true, kStrokeOnly, kOverlap, Effect::kFillTakesStroke},
        SwapCase{"FillFront_ClickOnFill", true, true, kFillOnly, kFillOnly, Effect::kNothing},
        SwapCase{"FillFront_ClickOnOverlap", true, true, kOverlap, kOverlap, Effect::kNothing},
        SwapCase{"FillFront_FromOutside", true, true, kOutside, kStrokeOnly, Effect::kNothing},
        SwapCase{"FillFront_ToOutside", true, true, kStrokeOnly, kOutside, Effect::kNothing},
        SwapCase{"FillFront_FromNegative", true, true, kNegative, kStrokeOnly, Effect::kNothing},
        SwapCase{"FillFront_ReleaseWithoutPress", true, false, kStrokeOnly, kStrokeOnly, Effect::kNothing},
        SwapCase{"FillFront_StrokeCornerToFillRightEdge", true, true, kStrokeOnly, kFillRightEdge,
                 Effect::kFillTakesStroke},
        SwapCase{"FillFront_StrokeCornerToFillBottomEdge", true, true, kStrokeOnly, kFillBottomEdge,
                 Effect::kFillTakesStroke},
        SwapCase{"FillFront_StrokeCornerPastFillRight", true, true, kStrokeOnly, kPastFillRight, Effect::kNothing},
        SwapCase{"FillFront_StrokeCornerPastFillBottom", true, true, kStrokeOnly, kPastFillBottom, Effect::kNothing},
        SwapCase{"FillFront_StrokeLastCornerClick", true, true, kStrokeCorner, kStrokeCorner, Effect::kOtherToFront},
        SwapCase{"FillFront_PastStrokeClick", true, true, kPastStroke, kPastStroke, Effect::kNothing},
        // Stroke in front.
        SwapCase{"StrokeFront_FillCornerClick", false, true, kFillOnly, kFillOnly, Effect::kOtherToFront},
        SwapCase{"StrokeFront_FillCornerToStrokeOnly", false, true, kFillOnly, kStrokeOnly, Effect::kStrokeTakesFill},
        SwapCase{"StrokeFront_FillCornerToOverlap", false, true, kFillOnly, kOverlap, Effect::kStrokeTakesFill},
        SwapCase{"StrokeFront_StrokeOnlyToFillCorner", false, true, kStrokeOnly, kFillOnly, Effect::kFillTakesStroke},
        SwapCase{"StrokeFront_OverlapToFillCorner", false, true, kOverlap, kFillOnly, Effect::kFillTakesStroke},
        SwapCase{"StrokeFront_ClickOnStroke", false, true, kStrokeOnly, kStrokeOnly, Effect::kNothing},
        SwapCase{"StrokeFront_ClickOnOverlap", false, true, kOverlap, kOverlap, Effect::kNothing},
        SwapCase{"StrokeFront_FillCornerToOutside", false, true, kFillOnly, kOutside, Effect::kNothing},
        SwapCase{"StrokeFront_FromOutside", false, true, kOutside, kFillOnly, Effect::kNothing},
        SwapCase{"StrokeFront_ReleaseWithoutPress", false, false, kFillOnly, kFillOnly, Effect::kNothing},
        SwapCase{"StrokeFront_FillRightEdgeClick", false, true, kFillRightEdge, kFillRightEdge,
                 Effect::kOtherToFront},
        SwapCase{"StrokeFront_FillBottomEdgeClick", false, true, kFillBottomEdge, kFillBottomEdge,
                 Effect::kOtherToFront},
        SwapCase{"StrokeFront_PastFillRightClick", false, true, kPastFillRight, kPastFillRight, Effect::kNothing},
        SwapCase{"StrokeFront_FillCornerToStrokeLastCorner", false, true, kFillOnly, kStrokeCorner,
                 Effect::kStrokeTakesFill},
        SwapCase{"StrokeFront_FillCornerPastStroke", false, true, kFillOnly, kPastStroke, Effect::kNothing}),
    testsupport::ParamName());

// The fill and front setters stay silent. The stroke setter notifies exactly once, and it is the
// only notice from any item.
TEST_F(FillStrokeItemTest, OnlyTheStrokeSetterTellsTheDialogOnce) {
    fItem->SetFillColor(kGreen);
    fItem->SetFillInFront(false);
    EXPECT_EQ(Notices(), 0);
    fItem->SetStrokeColor(kBlue);
    EXPECT_EQ(Notices(), 1);
    ASSERT_EQ(fDialog.notified.size(), 1u);
}

// A gray of 0.25 is opened as RGB 0.75 on each channel, that is 1 − 0.25, so the gray value acts
// as an amount of ink. Compare "gray 1 is black" below.
TEST_F(FillStrokeItemTest, ADoubleClickOnAGrayFillOpensOnItsRgbAndCancelKeepsIt) {
    fItem->SetFillColor(Gray(0.25));
    fDialog.ClearRecords();
    DoubleClick();  // nothing queued: the user cancels
    ASSERT_EQ(TheHost().ColorDialogRequests().size(), 1u);
    const dh::ColorDialogRequest& request = TheHost().ColorDialogRequests()[0];
    EXPECT_TRUE(ColorIs(request.color, Rgb(0.75, 0.75, 0.75)));
    AISwatchListRef documentList = nullptr;
    // A zero result from GetSwatchList with a null document is success. The request must carry
    // that same list, and it must not be null.
    ASSERT_EQ(sAISwatchList->GetSwatchList(nullptr, &documentList), 0);
    EXPECT_EQ(request.swatches, documentList);
    EXPECT_NE(request.swatches, nullptr);
    // Cancelling keeps the gray as it was, not its RGB form, and tells the dialog nothing.
    EXPECT_TRUE(ColorIs(fItem->GetFillColor(), Gray(0.25)));
    EXPECT_TRUE(fDialog.notified.empty());
}

// Accepting writes the answer into whichever swatch is in front. Only the change to the stroke
// notifies the dialog.
TEST_F(FillStrokeItemTest, AcceptingSetsTheFrontColourAndTellsTheDialogForTheStrokeOnly) {
    fItem->SetFillColor(kGreen);
    fItem->SetStrokeColor(Gray(1));
    fItem->SetFillInFront(true);
    fDialog.ClearRecords();
    // Each queued answer pairs "accepted" with the colour the host dialog returns; a double click
    // with no answer queued counts as a cancel.
    TheHost().ColorDialogAnswers().push_back({true, Rgb(0.5, 0.25, 1)});
    DoubleClick();
    EXPECT_TRUE(ColorIs(fItem->GetFillColor(), Rgb(0.5, 0.25, 1)));
    EXPECT_EQ(Notices(), 0);

    fItem->SetFillInFront(false);
    TheHost().ColorDialogAnswers().push_back({true, Cmyk(0, 0, 0, 0.5)});
    DoubleClick();
    ASSERT_EQ(TheHost().ColorDialogRequests().size(), 2u);
    EXPECT_TRUE(ColorIs(TheHost().ColorDialogRequests()[1].color, Rgb(0, 0, 0)));  // gray 1 is black
    EXPECT_TRUE(ColorIs(fItem->GetStrokeColor(), Cmyk(0, 0, 0, 0.5)));
    EXPECT_TRUE(ColorIs(fItem->GetFillColor(), Rgb(0.5, 0.25, 1)));
    EXPECT_EQ(Notices(), 1);
}

// A process custom colour (CMYK 0, 1, 1, 0) is opened as its RGB equivalent (1, 0, 0). A spot
// colour is passed to the dialog as the custom colour itself, tint 0.5 included.
TEST_F(FillStrokeItemTest, AProcessCustomColourOpensAsItsRgbAndASpotColourAsItself) {
    dh::Document& document = *TheHost().CurrentDocument();
    AICustomColor red{};
    red.kind = kCustomFourColor;
    red.c.f = AIFourColorStyle{0, 1, 1, 0};
    AICustomColor spot = red;
    spot.flag = kCustomSpotColor;
    AIColor process{};
    process.kind = kCustomColor;
    process.c.color = dh::ToHandle<AICustomColorHandle>(document.NewCustomColor(red, "Process Red"));
    AIColor cut{};
    cut.kind = kCustomColor;
    cut.c.color = dh::ToHandle<AICustomColorHandle>(document.NewCustomColor(spot, "Thru-cut"));
    cut.c.tint = 0.5;

    fItem->SetFillColor(process);
    DoubleClick();
    fItem->SetFillColor(cut);
    DoubleClick();
    ASSERT_EQ(TheHost().ColorDialogRequests().size(), 2u);
    EXPECT_TRUE(ColorIs(TheHost().ColorDialogRequests()[0].color, Rgb(1, 0, 0)));
    EXPECT_TRUE(ColorIs(TheHost().ColorDialogRequests()[1].color, cut));
    // Both dialogs were cancelled, so the fill is still the spot colour last set.
    EXPECT_TRUE(ColorIs(fItem->GetFillColor(), cut));
}

// Sends a real Qt mouse event, synchronously, so it goes through the widget's event handlers
// rather than straight to Track. The button that changed is always the left one, and buttons gives
// the state after the change.
void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButtons buttons, const QPoint& at) {
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The first press and release on the back stroke corner bring the stroke to the front. The double
// click then edits the front swatch, so the dialog opens on the blue stroke.
TEST_F(FillStrokeItemTest, ADoubleClickOnTheBackCornerBringsItToTheFrontAndEditsIt) {
    fItem->SetFillColor(kGreen);
    fItem->SetStrokeColor(kBlue);
    TheHost().ColorDialogAnswers().push_back({true, Gray(0.5)});
    fDialog.ClearRecords();
    // Qt's order: press, release, double click, release.
    const QPoint corner(27, 27);
    SendMouse(fItem, QEvent::MouseButtonPress, Qt::LeftButton, corner);
    SendMouse(fItem, QEvent::MouseButtonRelease, Qt::NoButton, corner);
    SendMouse(fItem, QEvent::MouseButtonDblClick, Qt::LeftButton, corner);
    SendMouse(fItem, QEvent::MouseButtonRelease, Qt::NoButton, corner);
    EXPECT_FALSE(fItem->IsFillInFront());
    ASSERT_EQ(TheHost().ColorDialogRequests().size(), 1u);
    EXPECT_TRUE(ColorIs(TheHost().ColorDialogRequests()[0].color, kBlue));
    EXPECT_TRUE(ColorIs(fItem->GetStrokeColor(), Gray(0.5)));
    EXPECT_TRUE(ColorIs(fItem->GetFillColor(), kGreen));
    // The one notice comes from the accepted stroke colour; bringing the stroke to the front did
    // not notify.
    EXPECT_EQ(Notices(), 1);
}

}  // namespace
}  // namespace regmarkdialogtest
