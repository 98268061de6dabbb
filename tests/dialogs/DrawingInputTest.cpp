// Owner-drawn items: tracker records from mouse and keys, the drawer's rectangles and colour codes,
// fonts and cursors, and the picture controls.
#include <QPainter>
#include <QTest>

#include <memory>

#include "dialogs/ADMFonts.h"
#include "dialogs/IADMDrawer.h"
#include "dialogs/TQADM_CustomItem.h"
#include "dialogs/TQADM_PictureLabel.h"
#include "dialogs/TQADM_PushButtons.h"
#include "dialogs/TQADM_Tracker.h"
#include "qtmanager/TQADMShared.h"
#include "tests/dialogs/DialogTestFixture.h"

namespace dialogtest {
namespace {

using namespace qTQADM;

// Records every Track call as parallel entries in actions, modifiers and keys, so a test can
// compare whole event sequences at once. answer is what Track returns. draw, when set, takes the
// place of the default drawing.
struct RecordingItem : TQADM_CustomItem {
    explicit RecordingItem(TQADM_ItemParent* parent) : TQADM_CustomItem(parent) {}
    std::vector<int> actions;
    std::vector<int> modifiers;
    std::vector<int> keys;
    bool answer = true;
    std::function<void(IADMDrawer&)> draw;
    // Stays -1 until the first Track call. After that it holds the host's app-context depth as
    // seen inside Track, which shows whether the layer wrapped the call.
    int contextDepthInTrack = -1;
    // Called once for each mouse or key event the item translates. It reads the tracker's three
    // fields before returning answer.
    bool Track(TQADM_Tracker& tracker) override {
        actions.push_back(tracker.GetAction());
        modifiers.push_back(tracker.GetModifiers());
        keys.push_back(tracker.GetKey());
        contextDepthInTrack = dh::AppContext().depth;
        return answer;
    }
    // Lets a test paint through the drawer without a subclass of its own. Items with no draw
    // function fall back to DrawDefault.
    void Draw(IADMDrawer& drawer) override {
        if (draw) {
            draw(drawer);
        } else {
            drawer.DrawDefault();
        }
    }
};

// Each test gets a shown, exposed dialog with the item at ADM bounds (10,10)-(60,40). Widget grabs
// and synthetic mouse events then reach a visible 50 by 30 widget.
class CustomItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        fItem = new RecordingItem(&fDialog);
        fItem->SetBoundsRect({10, 10, 60, 40});
        fDialog.resize(200, 100);
        fDialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fDialog));
        Settle();
    }
    TestDialog fDialog;
    RecordingItem* fItem = nullptr;
};

// mouseClick sends a press and then a release, giving actions 2 and -2. The release carries only
// Shift (0x20) because no button is held any more. Depth 1 inside Track and 0 afterwards shows the
// context is pushed for the event and popped again.
TEST_F(CustomItemTest, APressAndReleaseGiveTwoAndMinusTwo) {
    QTest::mouseClick(fItem, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 6));
    EXPECT_EQ(fItem->actions, (std::vector<int>{2, -2}));
    EXPECT_EQ(fItem->modifiers[0], 4 | 0x20);  // the left button held during the press, Shift
    EXPECT_EQ(fItem->modifiers[1], 0x20);
    EXPECT_EQ(fItem->contextDepthInTrack, 1);
    EXPECT_EQ(dh::AppContext().depth, 0);
}

// Builds the raw event at a widget-local point plus its global position. Tests can then pick event
// types and held-button sets that QTest::mouseClick never produces, such as a double click or a
// move with a button down.
void SendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at = {5, 6}) {
    QMouseEvent event(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// The double click becomes a single 1000 record in place of a press, so four events give exactly
// four records.
TEST_F(CustomItemTest, ADoubleClickReportsItselfWithoutAnExtraPress) {
    // Qt's order: press, release, double click, release.
    SendMouse(fItem, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    SendMouse(fItem, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    SendMouse(fItem, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
    SendMouse(fItem, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(fItem->actions, (std::vector<int>{2, -2, 1000, -2}));
}

// Right button gives 4 and -4, middle gives 3 and -3. A move with no button gives -1, and a move
// with the left button held gives 1.
TEST_F(CustomItemTest, TheRightAndOtherButtonsAndMovesHaveTheirCodes) {
    QTest::mouseClick(fItem, Qt::RightButton, Qt::NoModifier, QPoint(5, 6));
    QTest::mouseClick(fItem, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 6));
    fItem->setMouseTracking(true);  // moves without a button are delivered only when tracked
    SendMouse(fItem, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(7, 7));
    SendMouse(fItem, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(8, 7));
    EXPECT_EQ(fItem->actions, (std::vector<int>{4, -4, 3, -3, -1, 1}));
}

TEST_F(CustomItemTest, KeysGiveTheirCodesAndTheSpaceBarItsBit) {
    // Sends key events straight to the item, with no window focus involved.
    const auto key = [&](QEvent::Type type, int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QKeyEvent event(type, k, m);
        QApplication::sendEvent(fItem, &event);
    };
    key(QEvent::KeyPress, Qt::Key_Space);
    key(QEvent::KeyPress, Qt::Key_0, Qt::KeypadModifier);
    key(QEvent::KeyPress, Qt::Key_0);
    key(QEvent::KeyPress, Qt::Key_Escape);
    key(QEvent::KeyPress, Qt::Key_Q);
    key(QEvent::KeyRelease, Qt::Key_Space);
    // Every press reports -15 whatever the key. Only releasing the space bar reports its own code,
    // -9.
    EXPECT_EQ(fItem->actions, (std::vector<int>{-15, -15, -15, -15, -15, -9}));
    // Keypad 0 gives 224, while the plain 0 key gives its character 48. A letter key such as Q
    // gives key 0.
    EXPECT_EQ(fItem->keys, (std::vector<int>{32, 224, 48, 27, 0, 32}));
    EXPECT_EQ(fItem->modifiers[1] & 0x200, 0x200);  // held while the space bar is down
    EXPECT_EQ(fItem->modifiers[5] & 0x200, 0);
    // Once the space bar is released, no key state is left behind.
    EXPECT_EQ(fItem->GetKeyState(), 0);
}

// With Track answering false the click is still recorded twice, and the item still does not take
// keyboard focus from it.
TEST_F(CustomItemTest, ATrackThatAnswersFalseStillLetsTheWidgetHandleTheEvent) {
    fItem->answer = false;
    QTest::mouseClick(fItem, Qt::LeftButton, Qt::NoModifier, QPoint(5, 6));
    EXPECT_EQ(fItem->actions, (std::vector<int>{2, -2}));
    EXPECT_EQ(fItem->focusPolicy(), Qt::NoFocus);
}

// A 21 by 21 item gets drawer bounds (0,0)-(21,21), so right and bottom equal the width and
// height. The rectangle is first filled white, then framed.
TEST_F(CustomItemTest, TheDrawerPaintsOnTheOutermostPixels) {
    fItem->SetSize(21, 21);
    fItem->draw = [](IADMDrawer& drawer) {
        ADMRect bounds;
        drawer.GetBoundsRect(bounds);
        EXPECT_EQ(bounds, (ADMRect{0, 0, 21, 21}));
        drawer.SetRGBColor(0xFFFF, 0xFFFF, 0xFFFF);
        drawer.FillRect({0, 0, 21, 21});
        // The unsigned literal does not fit in int, so it is cast, and the drawer receives the
        // wrapped value.
        drawer.SetADMColor(static_cast<int>(0xFF000000u));  // packed red
        drawer.DrawRect({0, 0, 21, 21});
    };
    // grab renders the widget through its paint path into a pixmap, which the test reads back as
    // an image.
    const QImage image = fItem->grab().toImage();
    ASSERT_EQ(image.width(), 21);
    // The frame covers the outermost pixels (antialiased, so mostly red) and nothing inside them.
    const auto reddish = [](const QColor& c) { return c.red() == 255 && c.green() < 128 && c.blue() < 128; };
    // Checks all four edges: rows 0 and 20 and columns 0 and 20, each at all 21 positions.
    for (int i = 0; i < 21; ++i) {
        EXPECT_TRUE(reddish(image.pixelColor(i, 0))) << i;
        EXPECT_TRUE(reddish(image.pixelColor(i, 20))) << i;
        EXPECT_TRUE(reddish(image.pixelColor(0, i))) << i;
        EXPECT_TRUE(reddish(image.pixelColor(20, i))) << i;
    }
    // Row 1 and the centre staying pure white shows the frame does not spill inward past the
    // outermost pixels.
    for (int i = 1; i < 20; ++i) EXPECT_EQ(image.pixelColor(i, 1), QColor(255, 255, 255)) << i;
    EXPECT_EQ(image.pixelColor(10, 10), QColor(255, 255, 255));
}

// A line paints exactly what the antialiased stroke of the drawer's pen paints, pixel for pixel,
// whatever its direction, length, colour and the painter's scale.
TEST(DrawerLines, PaintWhatTheStrokeOfTheirPenPaints) {
    struct Line {
        ADMPoint a, b;
    };
    // Covers both directions of a horizontal and a vertical line, a line on the top edge, a
    // one-pixel step, a zero-length line and a diagonal.
    const Line lines[] = {{{2, 5}, {30, 5}}, {{30, 5}, {2, 5}}, {{7, 1}, {7, 25}}, {{7, 25}, {7, 1}},
                          {{0, 0}, {39, 0}}, {{3, 3}, {4, 3}},  {{4, 4}, {4, 4}},  {{2, 2}, {20, 14}}};
    // One opaque colour and one half-transparent one, so blending is compared as well as coverage.
    const QColor colours[] = {QColor(255, 0, 0), QColor(10, 20, 30, 128)};
    // The fractional scale 1.5 puts pixel boundaries off the painter's grid.
    for (const qreal scale : {1.0, 2.0, 1.5}) {
        for (const Line& line : lines) {
            for (const QColor& colour : colours) {
                // 48 units per side leaves room for the 40-unit drawer area plus the (1,2)
                // translation at every scale.
                const int side = static_cast<int>(48 * scale);
                QImage drawn(side, side, QImage::Format_ARGB32_Premultiplied);
                drawn.fill(QColor(240, 240, 240));
                // The reference image starts as a copy of the same background.
                QImage stroked = drawn;
                {
                    QPainter painter(&drawn);
                    painter.setRenderHint(QPainter::Antialiasing, true);
                    painter.scale(scale, scale);
                    painter.translate(1, 2);
                    IADMDrawer drawer(nullptr, &painter, QRect(0, 0, 40, 40), nullptr);
                    // SetRGBColor takes 16-bit components, so each 8-bit value is shifted left by
                    // 8. For example 255 becomes 65280 and 10 becomes 2560. Alpha is not passed
                    // here.
                    drawer.SetRGBColor(static_cast<uint16_t>(colour.red() << 8), static_cast<uint16_t>(colour.green() << 8),
                                       static_cast<uint16_t>(colour.blue() << 8));
                    // The pen is set on the painter after SetRGBColor, so the drawer's line and
                    // the reference stroke use the same pen, alpha included.
                    painter.setPen(QPen(QBrush(colour), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                    drawer.DrawLine(line.a, line.b);
                }
                {
                    QPainter painter(&stroked);
                    painter.setRenderHint(QPainter::Antialiasing, true);
                    painter.scale(scale, scale);
                    painter.translate(1, 2);
                    painter.setPen(QPen(QBrush(colour), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                    // The reference strokes between pixel centres with a square cap. A line from
                    // (2,5) to (30,5) therefore covers pixels 2 through 30 inclusive.
                    painter.drawLine(QPointF(line.a.x + 0.5, line.a.y + 0.5), QPointF(line.b.x + 0.5, line.b.y + 0.5));
                }
                // QImage comparison is pixel for pixel, so any difference in antialiasing fails
                // the case.
                EXPECT_EQ(drawn, stroked) << "scale " << scale << " from " << line.a.x << "," << line.a.y << " to "
                                          << line.b.x << "," << line.b.y << " alpha " << colour.alpha();
            }
        }
    }
}

// The expected answers to a tracker's three mouse questions for one action.
struct TrackerCase {
    int32_t action;
    bool mouseDown;
    bool mouseUp;
    bool doubleClick;
};

// What an item's Track reads from each action, on the tracker and on every copy of it: a copy
// carries the whole event, and no tracker the layer builds is handled.
TEST(Tracker, EachActionAnswersItsQuestionsOnEveryCopy) {
    // Lists every action constant. Only left press, left release and double click answer yes to
    // any question, and a double click counts as both down and up.
    const TrackerCase cases[] = {
        {TQADM_Tracker::kLeftPressed, true, false, false},   {TQADM_Tracker::kLeftReleased, false, true, false},
        {TQADM_Tracker::kDoubleClick, true, true, true},     {TQADM_Tracker::kRightPressed, false, false, false},
        {TQADM_Tracker::kRightReleased, false, false, false}, {TQADM_Tracker::kOtherPressed, false, false, false},
        {TQADM_Tracker::kOtherReleased, false, false, false}, {TQADM_Tracker::kMouseMovedDown, false, false, false},
        {TQADM_Tracker::kMouseMovedUp, false, false, false},  {TQADM_Tracker::kWheel, false, false, false},
        {TQADM_Tracker::kKeyEvent, false, false, false},      {TQADM_Tracker::kSpaceReleased, false, false, false},
        {TQADM_Tracker::kToolTip, false, false, false},
    };
    for (const TrackerCase& c : cases) {
        SCOPED_TRACE(c.action);
        // The same modifier, key and point values must come back unchanged from the original, the
        // assigned tracker and the copy. assigned starts as a different wheel tracker, so
        // assignment has to overwrite it.
        const TQADM_Tracker tracker(c.action, 0x204, 32, 3, -4);
        TQADM_Tracker assigned(TQADM_Tracker::kWheel, 0, 0, 0, 0);
        assigned = tracker;
        const TQADM_Tracker copied(assigned);
        // The cast makes all three addresses the same pointer type, which the braced list needs to
        // deduce one element type.
        for (const TQADM_Tracker* t : {&tracker, static_cast<const TQADM_Tracker*>(&assigned), &copied}) {
            EXPECT_EQ(t->GetAction(), c.action);
            EXPECT_EQ(t->IsMouseDown(), c.mouseDown);
            EXPECT_EQ(t->IsMouseUp(), c.mouseUp);
            EXPECT_EQ(t->IsDoubleClick(), c.doubleClick);
            EXPECT_EQ(t->GetModifiers(), 0x204);
            EXPECT_EQ(t->GetKey(), 32);
            EXPECT_EQ(t->GetPoint().x, 3);
            EXPECT_EQ(t->GetPoint().y, -4);
            EXPECT_FALSE(t->IsHandled());
        }
    }
}

// Copies share one state, which lives until the last of them goes, in whatever order they go and
// however they are assigned (the address sanitizer build checks the releases).
TEST(Tracker, TheSharedStateOutlivesEveryCopyButTheLast) {
    // Heap-allocating the first two lets the test choose the order in which copies are destroyed.
    auto first = std::make_unique<TQADM_Tracker>(TQADM_Tracker::kLeftPressed, 0, 0, 1, 2);
    auto second = std::make_unique<TQADM_Tracker>(*first);
    TQADM_Tracker third(TQADM_Tracker::kWheel, 0, 0, 0, 0);
    third = *second;
    // The original goes first while a copy and an assigned tracker still use the shared state.
    first.reset();
    EXPECT_TRUE(second->IsMouseDown());
    EXPECT_FALSE(second->IsHandled());
    const TQADM_Tracker& same = third;
    third = same;  // assigning a tracker to itself keeps its state
    second.reset();
    EXPECT_TRUE(third.IsMouseDown());
    EXPECT_FALSE(third.IsHandled());
    // Assigning a temporary drops third's share of the old state and takes the new event's values.
    third = TQADM_Tracker(TQADM_Tracker::kLeftReleased, 0, 0, 5, 6);  // the old state goes with it
    EXPECT_TRUE(third.IsMouseUp());
    EXPECT_EQ(third.GetPoint().x, 5);
}

// c starts as (1,2,3) so each call must overwrite it. Codes -1 and 254 both give white. The small
// codes pick roles from the widget's palette, and a null widget falls back to the application
// palette.
TEST(Colours, CodesResolveByTheTable) {
    QWidget widget;
    QColor c(1, 2, 3);
    ResolveADMColor(1667458047, c, &widget);
    EXPECT_EQ(c, QColor(99, 99, 99));
    ResolveADMColor(-1, c, &widget);
    EXPECT_EQ(c, QColor(255, 255, 255));
    ResolveADMColor(254, c, &widget);
    EXPECT_EQ(c, QColor(255, 255, 255));
    ResolveADMColor(2, c, &widget);
    EXPECT_EQ(c, widget.palette().color(QPalette::Active, QPalette::Highlight));
    ResolveADMColor(7, c, &widget);
    EXPECT_EQ(c, widget.palette().color(QPalette::Disabled, QPalette::WindowText));
    ResolveADMColor(0, c, &widget);
    EXPECT_EQ(c, widget.palette().color(QPalette::Active, QPalette::WindowText));
    ResolveADMColor(1, c, nullptr);
    EXPECT_EQ(c, QApplication::palette().color(QPalette::Active, QPalette::Window));
}

// Each row maps a font code to a pixel size, a Qt weight (50 is normal, 75 bold) and italics.
TEST(Fonts, CodesSetSizeWeightAndStyle) {
    struct Row {
        int code;
        int pixels;
        int weight;
        bool italic;
    };
    for (const Row& row : {Row{1, 12, 50, false}, Row{2, 10, 50, false}, Row{4, 10, 50, true}, Row{5, 12, 75, false},
                           Row{8, 10, 75, true}, Row{12, 12, 75, true}, Row{13, 11, 50, false}}) {
        QFont font;
        GetADMFont(row.code, font);
        EXPECT_EQ(font.pixelSize(), row.pixels) << row.code;
        EXPECT_EQ(font.weight(), row.weight) << row.code;
        EXPECT_EQ(font.italic(), row.italic) << row.code;
    }
    // Code 9 sets a monospace family list.
    QFont mono;
    GetADMFont(9, mono);
    EXPECT_EQ(mono.family(), "Menlo,Monaco");
    // Code 0 resets the font to the application font, discarding the pixel size set just before.
    QFont other;
    other.setPixelSize(30);
    GetADMFont(0, other);
    EXPECT_EQ(other, QApplication::font());
}

// Ids -4 to -7 each have their own shape. The unlisted ids -8 and 0 both give the up arrow.
TEST(Cursors, IdsMapToShapes) {
    EXPECT_EQ(ADMCursorToQtCursorShape(-7), Qt::SizeHorCursor);
    EXPECT_EQ(ADMCursorToQtCursorShape(-6), Qt::ClosedHandCursor);
    EXPECT_EQ(ADMCursorToQtCursorShape(-5), Qt::PointingHandCursor);
    EXPECT_EQ(ADMCursorToQtCursorShape(-4), Qt::ArrowCursor);
    EXPECT_EQ(ADMCursorToQtCursorShape(-8), Qt::UpArrowCursor);
    EXPECT_EQ(ADMCursorToQtCursorShape(0), Qt::UpArrowCursor);
}

// ADMRect is left, top, right, bottom with exclusive right and bottom. QRect(2,3,10,5) spans 10 by
// 5, so it converts to right 12 and bottom 8. QRect's own right() would be the inclusive 11.
TEST(Rectangles, ConvertToQtsInclusiveForm) {
    EXPECT_EQ(ADMRectToQRect({0, 0, 21, 21}), QRect(0, 0, 21, 21));
    EXPECT_EQ(QRectToADMRect(QRect(2, 3, 10, 5)), (ADMRect{2, 3, 12, 8}));
}

// A label created with picture 0 has no size. The 64 by 32 icon shown in a 32 by 32 label is
// halved to 32 by 16 and offset by (32-16)/2 = 8. Rows 8 to 23 are therefore red, while rows 4 and
// 28 stay transparent.
TEST(PictureLabel, ScalesALargeIconDownAndCentresIt) {
    TestDialog dialog;
    auto* label = new TQADM_PictureLabel(&dialog, 0);
    EXPECT_EQ(label->size(), QSize(0, 0));  // no picture
    QPixmap wide(64, 32);
    wide.fill(Qt::red);
    QIcon icon;
    icon.addPixmap(wide);
    label->SetIcon(icon);
    label->resize(32, 32);
    // Together with the transparent fill and rendering without DrawWindowBackground, this leaves
    // every pixel the picture does not cover at alpha 0.
    label->setAttribute(Qt::WA_TranslucentBackground);
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(image.pixelColor(16, 8), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(16, 23), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(16, 4).alpha(), 0);
    EXPECT_EQ(image.pixelColor(16, 28).alpha(), 0);
}

// Picture -1 yields a 16 by 16 icon that is transparent at its centre. Picture 0 clears the icon.
// The reload event rebuilds the icon from the stored id, and sendEvent returning true shows the
// button accepted it.
TEST(PictureButton, ATransparentPictureAndTheIconReload) {
    TestDialog dialog;
    auto* button = new TQADM_PicturePushButton(&dialog, -1, 0);
    EXPECT_EQ(button->iconSize(), QSize(16, 16));
    ASSERT_FALSE(button->icon().isNull());
    EXPECT_EQ(button->icon().pixmap(16, 16).toImage().pixelColor(8, 8).alpha(), 0);
    button->SetPicture(0);
    EXPECT_TRUE(button->icon().isNull());
    button->SetPicture(-1);
    TQADMQtManager::ReloadIconsEvent reload;
    EXPECT_TRUE(QApplication::sendEvent(button, &reload));
    EXPECT_FALSE(button->icon().isNull());
    EXPECT_EQ(button->GetPictureID(), -1);
    // Fitting to the icon marks the button picture-only and sizes it to the 16 by 16 icon.
    button->FitToIcon(true);
    EXPECT_TRUE(button->IsPictureOnly());
    EXPECT_EQ(button->size(), QSize(16, 16));
}

}  // namespace
}  // namespace dialogtest
