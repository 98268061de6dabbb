// Layout metrics, alignment, placement by type codes, edge access, containers, sliders and item
// texts.
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

#include "dialogs/TQADM_CustomItem.h"
#include "dialogs/TQADM_FrameGroup.h"
#include "dialogs/TQADM_Label.h"
#include "dialogs/TQADM_PushButtons.h"
#include "dialogs/TQADM_Radio.h"
#include "dialogs/TQADM_RadioGroup.h"
#include "dialogs/TQADM_Slider.h"
#include "dialogs/TQADM_TextEdit.h"
#include "tests/dialogs/DialogTestFixture.h"

namespace dialogtest {
namespace {

using namespace qTQADM;

// Checks all 28 indexed metrics of the modal and the non-modal sets against fixed tables, failing
// with the index that differs; what each index stands for is left to LayoutMetrics.
TEST(LayoutMetrics, HoldTheValuesOfBothKinds) {
    const int modal[28] = {6, 20, 20, 20, 7, 14, 14, 4, 27, 14, 22, 7, 7, 71, 18, 14, 5, 12, 12, 7, 7, 6, 10, 9, 206, 21, 11, 17};
    const int nonModal[28] = {6, 16, 16, 16, 4, 12, 12, 4, 16, 14, 19, 4, 6, 50, 16, 13, 4, 4, 4, 4, 4, 6, 10, 9, 206, 9, 6, 15};
    for (int i = 0; i < 28; ++i) {
        EXPECT_EQ(LayoutMetrics::Modal()[i], modal[i]) << "metric " << i;
        EXPECT_EQ(LayoutMetrics::NonModal()[i], nonModal[i]) << "metric " << i;
    }
    EXPECT_TRUE(LayoutMetrics::Modal().modal);
    EXPECT_FALSE(LayoutMetrics::NonModal().modal);
    // Modal() hands back a reference to one shared object, so the same address comes back on each
    // call.
    EXPECT_EQ(&LayoutMetrics::Modal(), &LayoutMetrics::Modal());
}

// The dialog takes its margins from the chosen metric set: 12 on every side for the modal set, 4
// for the non-modal one, and a later call replaces the earlier margins.
TEST(LayoutMetrics, GiveTheDialogMargins) {
    TestDialog dialog;
    int l, t, r, b;
    dialog.SetMarginsFromMetrics(LayoutMetrics::Modal());
    dialog.GetMargins(l, t, r, b);
    EXPECT_EQ((std::vector<int>{l, t, r, b}), (std::vector<int>{12, 12, 12, 12}));
    dialog.SetMarginsFromMetrics(LayoutMetrics::NonModal());
    dialog.GetMargins(l, t, r, b);
    EXPECT_EQ((std::vector<int>{l, t, r, b}), (std::vector<int>{4, 4, 4, 4}));
}

// One alignment case. Rectangles are written as left, top, right, bottom, so {10, 0, 12, 4} is 2
// wide and 4 high.
struct AlignCase {
    const char* name;
    ADMRect item;
    ADMRect reference;
    int flags;
    ADMRect expected;
};

class AlignToRect : public ::testing::TestWithParam<AlignCase> {};

// Aligned is static and returns the adjusted rectangle, so these cases need no dialog or widget.
TEST_P(AlignToRect, MovesOrStretchesTheItem) {
    const AlignCase& c = GetParam();
    EXPECT_EQ(TQADM_Item::Aligned(c.item, c.reference, c.flags), c.expected);
}

// Centring a 2-wide item in 0..5 gives a left of 1, the half step dropped. With a reference of
// -6..0 and a width of 3 the left is -4, since -4.5 is truncated towards zero. Edge flags stretch
// one side and keep the other, as 0x080 moving the top to 2 while the bottom stays at 30. 0x400
// alone leaves the item unchanged.
INSTANTIATE_TEST_SUITE_P(
    Flags, AlignToRect,
    ::testing::Values(AlignCase{"CentreTruncates", {10, 0, 12, 4}, {0, 0, 5, 10}, 0x010, {1, 0, 3, 4}},
                      AlignCase{"CentreTruncatesTowardsZero", {0, 0, 3, 2}, {-6, 0, 0, 2}, 0x010, {-4, 0, -1, 2}},
                      AlignCase{"LeftEdgeAndLeftKeepWidth", {10, 0, 30, 4}, {2, 0, 50, 4}, 0x005, {2, 0, 22, 4}},
                      AlignCase{"BothEdgesStretch", {10, 0, 30, 4}, {2, 0, 50, 4}, 0x00C, {2, 0, 50, 4}},
                      AlignCase{"RightToRight", {10, 0, 30, 4}, {0, 0, 100, 4}, 0x002, {80, 0, 100, 4}},
                      AlignCase{"TopEdgeKeepsBottom", {0, 10, 4, 30}, {0, 2, 4, 50}, 0x080, {0, 2, 4, 30}},
                      AlignCase{"BottomEdgeKeepsTop", {0, 10, 4, 30}, {0, 2, 4, 50}, 0x100, {0, 10, 4, 50}},
                      AlignCase{"TopToTop", {0, 10, 4, 30}, {0, 2, 4, 50}, 0x020, {0, 2, 4, 22}},
                      AlignCase{"BottomToBottom", {0, 10, 4, 30}, {0, 2, 4, 50}, 0x040, {0, 30, 4, 50}},
                      AlignCase{"VerticalCentre", {0, 0, 4, 5}, {0, 0, 4, 10}, 0x200, {0, 2, 4, 7}},
                      AlignCase{"NoAlignmentFlagAlone", {3, 4, 5, 6}, {0, 0, 100, 100}, 0x400, {3, 4, 5, 6}}),
    testsupport::ParamName());

enum class Kind { kButton, kRadio, kEdit, kLabel, kSlider };

// Creates one item of the given kind as a child of the dialog. Every Kind value has a case, so the
// final nullptr is not reached for the listed kinds.
TQADM_Item* Make(TestDialog& d, Kind kind) {
    switch (kind) {
        case Kind::kButton: return new TQADM_TextPushButton(&d, "Button");
        case Kind::kRadio: return new TQADM_Radio(&d, "Radio");
        case Kind::kEdit: return new TQADM_TextEdit(&d, "Edit", false, false);
        case Kind::kLabel: return new TQADM_Label(&d, "Label:", false);
        case Kind::kSlider: return new TQADM_Slider(&d, false, 0, 10, 1);
    }
    return nullptr;
}

// One spacing case. A gap of kStandardGap lets the two items' types and the dialog kind choose the
// distance, given once for modal and once for non-modal dialogs.
struct PlaceCase {
    const char* name;
    Kind placed;  // the item already placed
    Kind other;   // the item being placed
    enum { kBelow, kAbove, kRightOf, kLeftOf } how;
    int gap;
    int modalGap;
    int nonModalGap;
};

class Placement : public ::testing::TestWithParam<PlaceCase> {};

// Each case runs in a modal and then a non-modal dialog, because the expected gap differs between
// them.
TEST_P(Placement, UsesTheSpacingOfTheTwoTypes) {
    const PlaceCase& c = GetParam();
    for (bool nonModal : {false, true}) {
        TestDialog dialog(false, nonModal);
        TQADM_Item* a = Make(dialog, c.placed);
        TQADM_Item* b = Make(dialog, c.other);
        // The two items start far apart, so the measured gap comes only from the placement call.
        a->Move(200, 200);
        b->Move(0, 0);
        const int width = b->GetWidth();
        const int height = b->GetHeight();
        // The gap is read from the moved item b against the fixed item a, on the side the
        // placement names.
        int gap = 0;
        switch (c.how) {
            case PlaceCase::kBelow: a->PlaceBelow(b, kAlignNone, c.gap); gap = b->GetTop() - a->GetBottom(); break;
            case PlaceCase::kAbove: a->PlaceAbove(b, kAlignNone, c.gap); gap = a->GetTop() - b->GetBottom(); break;
            case PlaceCase::kRightOf: a->PlaceRightOf(b, kAlignNone, c.gap); gap = b->GetLeft() - a->GetRight(); break;
            case PlaceCase::kLeftOf: a->PlaceLeftOf(b, kAlignNone, c.gap); gap = a->GetLeft() - b->GetRight(); break;
        }
        EXPECT_EQ(gap, nonModal ? c.nonModalGap : c.modalGap) << (nonModal ? "non-modal" : "modal");
        // Placing only moves b; its size must be the same as before the call.
        EXPECT_EQ(b->GetWidth(), width);
        EXPECT_EQ(b->GetHeight(), height);
    }
}

// A given gap such as 13 is kept as it is in both dialog kinds, while kStandardGap gives, for
// example, 7 between two modal buttons and 4 in a non-modal dialog.
INSTANTIATE_TEST_SUITE_P(
    Spacing, Placement,
    ::testing::Values(PlaceCase{"TwoButtonsBelow", Kind::kButton, Kind::kButton, PlaceCase::kBelow, kStandardGap, 7, 4},
                      PlaceCase{"TwoRadiosBelow", Kind::kRadio, Kind::kRadio, PlaceCase::kBelow, kStandardGap, 5, 4},
                      PlaceCase{"TwoEditsAbove", Kind::kEdit, Kind::kEdit, PlaceCase::kAbove, kStandardGap, 7, 4},
                      PlaceCase{"EditBelowButton", Kind::kButton, Kind::kEdit, PlaceCase::kBelow, kStandardGap, 7, 4},
                      PlaceCase{"EditRightOfLabel", Kind::kLabel, Kind::kEdit, PlaceCase::kRightOf, kStandardGap, 4, 4},
                      PlaceCase{"LabelLeftOfEdit", Kind::kEdit, Kind::kLabel, PlaceCase::kLeftOf, kStandardGap, 4, 4},
                      PlaceCase{"LabelRightOfEdit", Kind::kEdit, Kind::kLabel, PlaceCase::kRightOf, kStandardGap, 7, 4},
                      PlaceCase{"TwoButtonsSideBySide", Kind::kButton, Kind::kButton, PlaceCase::kRightOf, kStandardGap, 7, 6},
                      PlaceCase{"SliderBelowSlider", Kind::kSlider, Kind::kSlider, PlaceCase::kBelow, kStandardGap, 7, 4},
                      PlaceCase{"GivenGapIsKept", Kind::kButton, Kind::kButton, PlaceCase::kBelow, 13, 13, 13}),
    testsupport::ParamName());

// Placement aligns b to a first, unless the flags are exactly kAlignNone.
TEST(Placement, AlignsFirstUnlessTheFlagsAreExactlyNoAlignment) {
    TestDialog dialog;
    auto* a = new TQADM_TextPushButton(&dialog, "Wide button text");
    auto* b = new TQADM_TextPushButton(&dialog, "B");
    a->Move(50, 10);
    b->Move(0, 0);
    // With kAlignNone alone, b keeps its left of 0 even though a sits at 50.
    a->PlaceBelow(b, kAlignNone, kStandardGap);
    EXPECT_EQ(b->GetLeft(), 0);
    // Adding a real alignment flag makes b share a's right edge before it is placed below.
    a->PlaceBelow(b, kAlignNone | kAlignRightToRight, kStandardGap);
    EXPECT_EQ(b->GetRight(), a->GetRight());
}

// SetRight, SetBottom and SetLeft each move one edge and keep the opposite one. Move with true
// shifts by the offset and keeps the size.
TEST(EdgeAccess, StretchesOrMovesAsNamed) {
    TestDialog dialog;
    auto* item = new TQADM_TextPushButton(&dialog, "Item");
    item->SetBoundsRect({10, 20, 50, 40});
    item->SetRight(70);
    EXPECT_EQ((ADMRect{10, 20, 70, 40}), (ADMRect{item->GetLeft(), item->GetTop(), item->GetRight(), item->GetBottom()}));
    item->SetBottom(60);
    EXPECT_EQ(item->GetHeight(), 40);
    // The right edge stays at 70, so a left of 0 gives a width of 70 - 0 = 60.
    item->SetLeft(0);
    EXPECT_EQ(item->GetWidth(), 60);
    // From left 0 and top 20, an offset of 5, 5 gives a left of 5 and a top of 25.
    item->Move(5, 5, true);
    EXPECT_EQ(item->GetLeft(), 5);
    EXPECT_EQ(item->GetTop(), 25);
    EXPECT_EQ(item->GetWidth(), 60);
}

// AlignParentToThis resizes the dialog around the item. A bottom-edge alignment makes the height
// the item's bottom plus the margin, 130 + 15 = 145, and the width stays at 100.
TEST(ItemParent, AlignsTheDialogToAnItem) {
    TestDialog dialog;
    dialog.SetSize(100, 100);
    dialog.SetMargins(15);
    auto* item = new TQADM_TextPushButton(&dialog, "OK");
    item->SetBoundsRect({20, 100, 80, 130});
    item->AlignParentToThis(kAlignNone | kAlignBottomEdge);
    EXPECT_EQ(dialog.height(), 130 + 15);
    EXPECT_EQ(dialog.width(), 100);
}

// One frame case: the line argument and the bounds it is given, with the QFrame shape expected.
struct FrameCase {
    const char* name;
    int line;
    int width;
    int height;
    QFrame::Shape shape;
};

class FrameShape : public ::testing::TestWithParam<FrameCase> {};

// A new frame starts 2 high; the shape is chosen again when the bounds are set.
TEST_P(FrameShape, FollowsTheBounds) {
    TestDialog dialog;
    auto* frame = new TQADM_Frame(&dialog, GetParam().line);
    EXPECT_EQ(frame->GetHeight(), 2);
    frame->SetBoundsRect({0, 0, GetParam().width, GetParam().height});
    EXPECT_EQ(frame->frameShape(), GetParam().shape);
}

// A 2-pixel height gives a horizontal line and a 2-pixel width a vertical one. At 3 high it
// becomes a box. A line argument of 0 gives no frame whatever the bounds.
INSTANTIATE_TEST_SUITE_P(Bounds, FrameShape,
                         ::testing::Values(FrameCase{"Wide", 1, 200, 2, QFrame::HLine},
                                           FrameCase{"Tall", 1, 2, 200, QFrame::VLine},
                                           FrameCase{"Box", 1, 200, 3, QFrame::Box},
                                           FrameCase{"NoLine", 0, 200, 2, QFrame::NoFrame},
                                           FrameCase{"NoLineBox", 0, 200, 200, QFrame::NoFrame}),
                         testsupport::ParamName());

// Groups and frames take the same margins from the dialog kind. The group's inner rectangle is its
// bounds less the side margin on left, right and bottom, and a larger title margin on top.
TEST(Containers, TakeMarginsAndInnerRectangleFromTheDialogKind) {
    struct Case {
        bool nonModal;
        std::vector<int> margins;
        int side;
        int title;
    };
    for (const Case& c : {Case{false, {11, 5, 11, 11}, 11, 21}, Case{true, {6, 3, 6, 6}, 6, 9}}) {
        TestDialog dialog(false, c.nonModal);
        auto* group = new TQADM_Group(&dialog, "Group", false);
        auto* frame = new TQADM_Frame(&dialog, 1);
        int l, t, r, b;
        group->GetMargins(l, t, r, b);
        EXPECT_EQ((std::vector<int>{l, t, r, b}), c.margins);
        frame->GetMargins(l, t, r, b);
        EXPECT_EQ((std::vector<int>{l, t, r, b}), c.margins);
        // For the modal case the inner rectangle of 10, 10, 210, 110 is 21, 31, 199, 99.
        group->SetBoundsRect({10, 10, 210, 110});
        ADMRect inner;
        group->GetInnerRect(inner);
        EXPECT_EQ(inner, (ADMRect{10 + c.side, 10 + c.title, 210 - c.side, 110 - c.side}));
        // Setting the inner rectangle back adds the margins again, so the bounds come out as they
        // were.
        group->SetInnerRect(inner);
        EXPECT_EQ(group->GetRight(), 210);
        auto* inside = new TQADM_TextPushButton(&dialog, "x");
        group->AlignItemInside(inside, kAlignLeftToLeft | kAlignTopToTop);
        EXPECT_EQ(inside->GetLeft(), inner.left);
        EXPECT_EQ(inside->GetTop(), inner.top);
    }
}

// A container lets mouse events through to what lies below it until a widget is added as its
// child.
TEST(Containers, LetClicksThroughUntilAChildWidgetIsAdded) {
    TestDialog dialog;
    auto* group = new TQADM_Group(&dialog, "Group", false);
    auto* frame = new TQADM_Frame(&dialog, 1);
    EXPECT_TRUE(group->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(frame->testAttribute(Qt::WA_TransparentForMouseEvents));
    // A plain QObject child is not a widget, so the container stays transparent to clicks.
    new QObject(frame);  // not a widget
    EXPECT_TRUE(frame->testAttribute(Qt::WA_TransparentForMouseEvents));
    new QWidget(frame);
    new QWidget(group);
    EXPECT_FALSE(frame->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(group->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// One slider case. The number of steps is (maximum - minimum) / step. widthChange is compared only
// when keepsBestWidth is false.
struct SliderCase {
    const char* name;
    double minimum;
    double maximum;
    double step;
    int widthChange;  // against the best width, kept as a marker when the width stays
    bool keepsBestWidth;
};

class SliderWidth : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderWidth, FollowsTheNumberOfSteps) {
    TestDialog dialog;
    // One step from 0 to 1, which gives the best width to compare against.
    auto* reference = new TQADM_Slider(&dialog, false, 0, 1, 1);  // fewer than 39 steps: the best width
    auto* slider = new TQADM_Slider(&dialog, false, GetParam().minimum, GetParam().maximum, GetParam().step);
    const int w0 = reference->GetWidth();
    EXPECT_EQ(slider->GetWidth(), GetParam().keepsBestWidth ? w0 : w0 + GetParam().widthChange);
}

// 38 steps keep the best width, 39 make it 61 narrower, and 255 make it 155 wider. 256 give the
// best width again. A step of 0 counts as 1, so it matches the 39-step case.
INSTANTIATE_TEST_SUITE_P(Steps, SliderWidth,
                         ::testing::Values(SliderCase{"Steps38", 2, 40, 1, 0, true},
                                           SliderCase{"Steps39", 2, 41, 1, -61, false},
                                           SliderCase{"Steps255", 2, 257, 1, 155, false},
                                           SliderCase{"Steps256", 2, 258, 1, 0, true},
                                           SliderCase{"StepZeroIsOne", 2, 41, 0, -61, false}),
                         testsupport::ParamName());

// Values set by the program are truncated to whole steps. They raise no valueChanged signal and
// reach no dialog notice.
TEST(Slider, ProgramValuesTruncateAndNotifyNobody) {
    TestDialog dialog;
    auto* slider = new TQADM_Slider(&dialog, true, 0, 10, 1);
    auto* half = new TQADM_Slider(&dialog, true, 0, 10, 0.5);
    QSignalSpy moved(slider, &QSlider::valueChanged);
    slider->SetValue(2.7);
    EXPECT_EQ(slider->value(), 2);
    EXPECT_DOUBLE_EQ(slider->GetValue(), 2.0);
    // With a step of 0.5, the widget counts in half steps: 2.5 becomes 5 and the maximum of 10
    // becomes 20.
    half->SetValue(2.5);
    EXPECT_EQ(half->value(), 5);
    EXPECT_EQ(half->maximum(), 20);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_TRUE(dialog.notices.empty());
}

// The item keeps the text it was given apart from what the widget shows; the last argument of
// GetText picks the widget's text (true) or the kept text (false).
TEST(ItemText, KeepsTheTextAsGivenAndReadsTheWidget) {
    TestDialog dialog;
    auto* button = new TQADM_TextPushButton(&dialog, "Cancel");
    char buffer[64];
    button->GetText(buffer, 64, false);
    EXPECT_STREQ(buffer, "Cancel");
    EXPECT_EQ(button->GetWidth(), button->sizeHint().width());
    // Setting the UTF-16 form changes only the widget, so the kept text remains "Cancel".
    button->SetText(u"Zurück", false);
    button->GetText(buffer, 64, true);
    EXPECT_STREQ(buffer, "Zurück");
    button->GetText(buffer, 64, false);
    EXPECT_STREQ(buffer, "Cancel");  // the UTF-16 form keeps no text

    char16_t wide[8] = {u'x', u'x', 0};
    // A length of 1 leaves room only for the terminating zero.
    button->GetText(wide, 1, true);
    EXPECT_EQ(wide[0], 0);
    wide[0] = u'x';
    // The kept text is read as empty in UTF-16, even though it is "Cancel" in the narrow form.
    button->GetText(wide, 8, false);
    EXPECT_EQ(wide[0], 0);
    button->GetText(wide, 8, true);
    EXPECT_EQ(std::u16string(wide), u"Zurück");

    // A length of 0 copies nothing.
    char untouched[4] = {'a', 'b', 'c', 0};
    button->GetText(untouched, 0, true);
    button->GetText(untouched, 0, false);
    EXPECT_STREQ(untouched, "abc");
    char16_t untouchedWide[2] = {u'a', 0};
    button->GetText(untouchedWide, 0, true);
    EXPECT_EQ(untouchedWide[0], u'a');

    // A null text clears both the kept text and the widget.
    button->SetText(static_cast<const char*>(nullptr), false, false);
    button->GetText(buffer, 64, false);
    EXPECT_STREQ(buffer, "");
    EXPECT_TRUE(button->text().isEmpty());
}

// With the last argument false, the tip's tags are escaped and show as written; true passes them
// on as rich text.
TEST(ItemText, ToolTipsShowTagsUnlessRichTextIsKept) {
    TestDialog dialog;
    auto* button = new TQADM_TextPushButton(&dialog, "B");
    button->SetTipString("<b>bold</b>", false, false);
    EXPECT_TRUE(button->toolTip().contains("&lt;b&gt;"));
    button->SetTipString("<b>bold</b>", false, true);
    EXPECT_EQ(button->toolTip(), "<b>bold</b>");
}

// Programming errors throw std::runtime_error with a fixed message. The helper returns an empty
// string when nothing is thrown, so a missing throw fails the comparison.
TEST(ItemFailures, ProgrammingErrorsThrowTheirMessages) {
    TestDialog dialog;
    auto* custom = new TQADM_CustomItem(&dialog);
    auto* slider = new TQADM_Slider(&dialog, false, 0, 10, 1);
    auto* button = new TQADM_TextPushButton(&dialog, "B");
    const auto message = [](const std::function<void()>& f) -> std::string {
        try {
            f();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    };
    EXPECT_EQ(message([&] { custom->SetTextInt("x"); }), "Call to SetTextInt() failed!");
    EXPECT_EQ(message([&] { slider->SetTextInt("x"); }), "Call to SetTextInt() failed!");
    // The strings carry Qt's SIGNAL and SLOT prefixes, 2 and 1; a slot the dialog lacks makes the
    // connection fail.
    EXPECT_EQ(message([&] { button->ConnectToDialog("2clicked()", "1OnNoSuchSlot()", false); }),
              "Connection to dialog slot failed!");
    EXPECT_EQ(message([&] { button->InvokeDialogSlot("OnNoSuchSlot"); }), "Meta-call to dialog slot failed!");
    EXPECT_EQ(dialog.GetCurrentItem(), nullptr);
}

TEST(Items, AnItemShownInAHiddenDialogIsVisible) {
    TestDialog dialog;
    auto* button = new TQADM_TextPushButton(&dialog, "B");
    EXPECT_FALSE(dialog.isVisible());
    // IsVisible reports the item's own shown state, so it is true even while the dialog itself is
    // hidden.
    EXPECT_TRUE(button->IsVisible());
    button->Show(false);
    EXPECT_FALSE(button->IsVisible());
}

// Radios made with a radio group as their parent join the group's buttons but take the dialog as
// their item parent and parent widget.
TEST(Items, ARadioGroupPlacesItsItemsInItsOwnContainer) {
    TestDialog dialog;
    TQADM_RadioGroup group(&dialog);
    auto* radio = new TQADM_Radio(&group, "One");
    auto* other = new TQADM_Radio(&group, "Two");
    EXPECT_EQ(radio->GetParent(), &dialog);
    EXPECT_EQ(radio->GetDialog(), &dialog);
    EXPECT_EQ(radio->parentWidget(), &dialog);
    EXPECT_EQ(group.buttons().size(), 2);
    EXPECT_EQ(other->group(), &group);
}

// The subclass records each code and still passes it on to the base Notify, so the base handling
// runs as usual.
TEST(Items, SetBoundsRectNotifiesCodeOneWhichGoesNoFurther) {
    struct Recording : TQADM_TextPushButton {
        using TQADM_TextPushButton::TQADM_TextPushButton;
        std::vector<int> codes;
        void Notify(int code) override {
            codes.push_back(code);
            TQADM_TextPushButton::Notify(code);
        }
    };
    TestDialog dialog;
    auto* button = new Recording(&dialog, "B");
    // Setting the bounds notifies the item with kNotifyBoundsSet alone, and the dialog's notified
    // record stays empty.
    button->SetBoundsRect({0, 0, 10, 10});
    EXPECT_EQ(button->codes, std::vector<int>{kNotifyBoundsSet});
    EXPECT_TRUE(dialog.notified.empty());
}

}  // namespace
}  // namespace dialogtest
