// The register-marks dialog: what it shows for the stored options, how the shape, the stroke weight
// and the none button keep the colours and the weight in step, what OK stores and what Cancel
// leaves alone, and its fields in the document's ruler units.
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/TQADM_DropDownList.h"
#include "dialogs/TQADM_Label.h"
#include "dialogs/TQADM_NumericEdit.h"
#include "dialogs/TQADM_PictureLabel.h"
#include "dialogs/TQADM_PushButtons.h"
#include "dialogs/TQADM_Radio.h"
#include "dialogs/TQADM_Slider.h"
#include "dialogs/TQADM_Tracker.h"
#include "host/DialogDriver.h"
#include "regmarks/CutOption.h"
#include "regmarks/CutOptionDialog.h"
#include "regmarks/TQADM_FillStrokeItem.h"
#include "tests/regmarks/RegmarkDialogFixture.h"

namespace regmarkdialogtest {
namespace {

using dialogtest::RunModal;
using dialogtest::TheHost;
using namespace qTQADM;

// A black with only full K. This is the colour the dialog gives to the shape's own part; tests
// compare against it through ColorIs.
const AIColor kBlack = Cmyk(0, 0, 0, 1);

// The user's actions, as Qt delivers them.
void Choose(CutOptionDialog& dialog, int32_t shape) {
    // The entry for the shape constant is looked up by RowOf, so the test does not depend on the
    // order of the rows.
    TQADM_DropDownList* list = dialog.GetShapeList();
    const int row = list->RowOf(dialog.GetShapeEntry(shape));
    list->setCurrentIndex(row);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice. It is
    // emitted by hand so that the dialog reacts as it does to a real choice.
    emit list->activated(row);
}

void Type(TQADM_NumericEdit* edit, const char* text) {
    // setText alone neither marks the field modified nor emits textEdited. Setting modified and
    // emitting textEdited, then editingFinished, reproduces the signals of a user's edit in the
    // order Qt sends them.
    QLineEdit* line = edit->GetLineEdit();
    line->setText(QString::fromUtf8(text));
    line->setModified(true);
    emit line->textEdited(line->text());
    emit edit->editingFinished();
}

// Reads the field's value converted to points, whatever ruler units it shows, so every expectation
// stays in points.
double Points(TQADM_NumericEdit* edit) { return edit->GetValue(kADMPointUnits); }

class CutOptionDialogTest : public RegmarkDialogTest {
protected:
    // Options as the preferences would give them.
    void Store(int32_t shape, int32_t action, double size, double weight, int64_t count) {
        // Only these five fields are set. The fill and stroke colours keep what CutOption holds
        // unless a test sets them itself.
        fOptions.shape = shape;
        fOptions.action = action;
        fOptions.size = size;
        fOptions.strokeWeight = weight;
        fOptions.count = count;
    }

    // Each dialog gets this object by address and never outlives it. OK writes into it, and Cancel
    // must leave it as it was.
    CutOption fOptions;
};

struct OpenCase {
    const char* name;
    int32_t shape;
    int32_t action;
    double weight;
    // Differs from the weight when the stroke colour on opening changes it, as in the cases listed
    // under the suite.
    double shownWeight;  // what the stroke weight field shows
};

class CutOptionDialogOpens : public CutOptionDialogTest, public ::testing::WithParamInterface<OpenCase> {};

// Runs once per OpenCase: the stored shape, action and weight, with size 20 and count 5.
TEST_P(CutOptionDialogOpens, ShowsTheStoredOptionsWithTheColoursOfTheShape) {
    const OpenCase& c = GetParam();
    Store(c.shape, c.action, 20, c.weight, 5);
    // Colours in the options are not shown: the shape decides them.
    fOptions.fillColor = Rgb(1, 0, 0);
    fOptions.strokeColor = Gray(0.5);
    CutOptionDialog dialog(&fOptions);
    dialog.Setup();

    const bool cross = c.shape == kRegmarkCross;
    EXPECT_EQ(dialog.GetShapeList()->GetActiveEntry(), dialog.GetShapeEntry(c.shape));
    EXPECT_EQ(dialog.GetShapeList()->itemText(0), "Round");
    EXPECT_EQ(dialog.GetShapeList()->itemText(1), "Cross");
    EXPECT_EQ(dialog.GetShapePicture()->GetPictureID(), cross ? 16203 : 16201);
    EXPECT_DOUBLE_EQ(Points(dialog.GetSizeEdit()), 20);
    EXPECT_DOUBLE_EQ(Points(dialog.GetStrokeEdit()), c.shownWeight);

    TQADM_FillStrokeItem* colours = dialog.GetFillStrokeItem();
    // A round mark fills black with no stroke and its fill in front; a cross strokes black with no
    // fill and its stroke in front.
    EXPECT_TRUE(ColorIs(colours->GetFillColor(), cross ? NoColor() : kBlack));
    EXPECT_TRUE(ColorIs(colours->GetStrokeColor(), cross ? kBlack : NoColor()));
    EXPECT_EQ(colours->IsFillInFront(), !cross);

    // Actions 0 to 2 each have a radio, and exactly the stored one must be checked.
    for (int32_t action = 0; action < 3; ++action) {
        EXPECT_EQ(dialog.GetActionRadio(action)->IsChecked(), action == c.action) << action;
    }
    const bool automatic = c.action == kRegmarksAutomatic;
    // The density slider and its two labels are enabled only for automatic marks.
    EXPECT_EQ(dialog.GetDensitySlider()->isEnabled(), automatic);
    EXPECT_EQ(dialog.GetFewLabel()->isEnabled(), automatic);
    EXPECT_EQ(dialog.GetManyLabel()->isEnabled(), automatic);
    // The slider shows the stored count. Its range is 2..12 while the document holds no artwork.
    EXPECT_EQ(dialog.GetDensitySlider()->GetValue(), 5);
    EXPECT_EQ(dialog.GetDensitySlider()->minimum(), 2);
    EXPECT_EQ(dialog.GetDensitySlider()->maximum(), 12);  // no artwork
}

// The stroke colour set on opening tells the dialog, which matches the weight to it: no stroke
// (a round mark) shows a weight of 0, a stroke (a cross) turns a weight of 0 into 1 mm.
INSTANTIATE_TEST_SUITE_P(
    StoredOptions, CutOptionDialogOpens,
    ::testing::Values(OpenCase{"RoundManually", 0, 0, 3, 0}, OpenCase{"RoundAtCorners", 0, 1, 3, 0},
                      OpenCase{"RoundAutomatic", 0, 2, 0, 0}, OpenCase{"CrossManually", 1, 0, 3, 3},
                      OpenCase{"CrossAtCorners", 1, 1, 4.5, 4.5}, OpenCase{"CrossAutomatic", 1, 2, 3, 3},
                      OpenCase{"CrossWithoutWeight", 1, 1, 0, kOneMillimetre}),
    testsupport::ParamName());

// A closed path of 2880 by 100 points on "Layer 1" raises the slider's maximum from 12 to 20. A
// stored count of 15, above the no-artwork maximum, is then shown as it is.
TEST_F(CutOptionDialogTest, TheDensityScaleFollowsTheArtwork) {
    dh::Document& document = *TheHost().CurrentDocument();
    dh::Art* art = document.AppendArt(document.FindLayer("Layer 1")->group.get(), kPathArt);
    const AIRealPoint corners[4] = {{0, 0}, {2880, 0}, {2880, 100}, {0, 100}};
    // Each segment has both handles on its anchor, which gives straight edges between the four
    // corners.
    for (const AIRealPoint& p : corners) art->segments.push_back(AIPathSegment{p, p, p, true});
    art->closed = true;
    Store(kRegmarkRound, kRegmarksAutomatic, 17, 0, 15);
    CutOptionDialog dialog(&fOptions);
    dialog.Setup();
    EXPECT_EQ(dialog.GetDensitySlider()->maximum(), 20);
    EXPECT_EQ(dialog.GetDensitySlider()->GetValue(), 15);
}

// The user's blue fill moves to the stroke when the shape becomes a cross, and back to the fill on
// round. The weight follows: 0 becomes 1 mm for the stroke, and round takes the weight back to 0.
TEST_F(CutOptionDialogTest, SwitchingBetweenRoundAndCrossSwapsFillAndStroke) {
    Store(kRegmarkRound, kRegmarksAtCorners, 17, 3, 7);
    CutOptionDialog dialog(&fOptions);
    dialog.Setup();
    TQADM_FillStrokeItem* colours = dialog.GetFillStrokeItem();
    colours->SetFillColor(Rgb(0, 0, 1));  // a colour of the user's

    Choose(dialog, kRegmarkCross);
    EXPECT_EQ(dialog.GetShapePicture()->GetPictureID(), 16203);
    EXPECT_TRUE(ColorIs(colours->GetFillColor(), NoColor()));
    EXPECT_TRUE(ColorIs(colours->GetStrokeColor(), Rgb(0, 0, 1)));
    EXPECT_FALSE(colours->IsFillInFront());
    EXPECT_DOUBLE_EQ(Points(dialog.GetStrokeEdit()), kOneMillimetre);  // the stroke needs a weight

    // Choosing the current shape again must not swap the colours a second time.
    Choose(dialog, kRegmarkCross);  // the same shape again changes nothing
    EXPECT_TRUE(ColorIs(colours->GetStrokeColor(), Rgb(0, 0, 1)));
    EXPECT_FALSE(colours->IsFillInFront());

    Choose(dialog, kRegmarkRound);
    EXPECT_EQ(dialog.GetShapePicture()->GetPictureID(), 16201);
    EXPECT_TRUE(ColorIs(colours->GetFillColor(), Rgb(0, 0, 1)));
    EXPECT_TRUE(ColorIs(colours->GetStrokeColor(), NoColor()));
    EXPECT_TRUE(colours->IsFillInFront());
    EXPECT_DOUBLE_EQ(Points(dialog.GetStrokeEdit()), 0);

    Choose(dialog, kRegmarkRound);
    EXPECT_TRUE(ColorIs(colours->GetFillColor(), Rgb(0, 0, 1)));
    EXPECT_TRUE(colours->IsFillInFront());
}

// Typing 0 removes the stroke colour. A later weight brings back the last real stroke (the cyan
// set here), not black, and a weight for a present stroke leaves its colour alone.
TEST_F(CutOptionDialogTest, AWeightOfZeroTakesTheStrokeAwayAndAWeightBringsItBack) {
    Store(kRegmarkCross, kRegmarksAtCorners, 17, 3, 7);
    CutOptionDialog dialog(&fOptions);
    dialog.Setup();
    TQADM_FillStrokeItem* colours = dialog.GetFillStrokeItem();
    TQADM_NumericEdit* weight = dialog.GetStrokeEdit();
    colours->SetStrokeColor(Cmyk(1, 0, 0, 0));

    Type(weight, "0");
    EXPECT_TRUE(ColorIs(colours->GetStrokeColor(), NoColor()));
    EXPECT_DOUBLE_EQ(Points(weight), 0);

    Type(weight, "2");
    EXPECT_TRUE(ColorIs(colours->GetStrokeColor(), Cmyk(1, 0, 0, 0)));  // the last real stroke
    EXPECT_DOUBLE_EQ(Points(weight), 2);

    Type(weight, "5");  // a weight for a stroke that is there keeps its colour
    EXPECT_TRUE(ColorIs(colours->GetStrokeColor(), Cmyk(1, 0, 0, 0)));
    EXPECT_DOUBLE_EQ(Points(weight), 5);
}

// A round mark opens with no stroke and none was ever shown, so there is no remembered stroke to
// restore: typing a weight gives black.
TEST_F(CutOptionDialogTest, AWeightForNoStrokeEverShownBringsBackBlack) {
    Store(kRegmarkRound, kRegmarksAtCorners, 17, 3, 7);
    CutOptionDialog dialog(&fOptions);
    dialog.Setup();
    Type(dialog.GetStrokeEdit(), "2");
    EXPECT_TRUE(ColorIs(dialog.GetFillStrokeItem()->GetStrokeColor(), kBlack));
    EXPECT_DOUBLE_EQ(Points(dialog.GetStrokeEdit()), 2);
}

// The fake host's colour picker will answer once, accepted, with magenta. The stroke is put in
// front so that the double click edits the stroke. A colour given at weight 0 sets the weight to 1
// mm.
TEST_F(CutOptionDialogTest, AStrokeColourGivenAtWeightZeroGetsOneMillimetre) {
    Store(kRegmarkRound, kRegmarksAtCorners, 17, 3, 7);
    CutOptionDialog dialog(&fOptions);
    dialog.Setup();
    ASSERT_DOUBLE_EQ(Points(dialog.GetStrokeEdit()), 0);
    TheHost().ColorDialogAnswers().push_back({true, Rgb(1, 0, 1)});
    dialog.GetFillStrokeItem()->SetFillInFront(false);
    TQADM_Tracker doubleClick(TQADM_Tracker::kDoubleClick, 0, 0, 27, 27);
    dialog.GetFillStrokeItem()->Track(doubleClick);
    EXPECT_TRUE(ColorIs(dialog.GetFillStrokeItem()->GetStrokeColor(), Rgb(1, 0, 1)));
    EXPECT_DOUBLE_EQ(Points(dialog.GetStrokeEdit()), kOneMillimetre);
}

TEST_F(CutOptionDialogTest, TheNoneButtonTakesTheFrontColourAway) {
    Store(kRegmarkCross, kRegmarksAtCorners, 17, 3, 7);
    CutOptionDialog dialog(&fOptions);
    dialog.Setup();
    TQADM_FillStrokeItem* colours = dialog.GetFillStrokeItem();
    // The none button takes no focus, so clicking it never pulls focus out of a field being
    // edited.
    EXPECT_EQ(dialog.GetNoneButton()->GetPictureID(), 16225);
    EXPECT_EQ(dialog.GetNoneButton()->focusPolicy(), Qt::NoFocus);

    // With the fill in front, the button removes only the fill; the stroke and its weight of 3
    // stay. With the stroke in front, it removes the stroke and the weight falls to 0.
    colours->SetFillColor(kBlack);
    colours->SetFillInFront(true);
    dialog.GetNoneButton()->click();
    EXPECT_TRUE(ColorIs(colours->GetFillColor(), NoColor()));
    EXPECT_TRUE(ColorIs(colours->GetStrokeColor(), kBlack));
    EXPECT_DOUBLE_EQ(Points(dialog.GetStrokeEdit()), 3);

    colours->SetFillInFront(false);
    dialog.GetNoneButton()->click();
    EXPECT_TRUE(ColorIs(colours->GetStrokeColor(), NoColor()));
    EXPECT_DOUBLE_EQ(Points(dialog.GetStrokeEdit()), 0);
}

TEST_F(CutOptionDialogTest, OnlyAutoMarksEnablesTheDensity) {
    Store(kRegmarkRound, kRegmarksManually, 17, 3, 7);
    CutOptionDialog dialog(&fOptions);
    dialog.Setup();
    const struct {
        int32_t action;
        bool enabled;
    } steps[] = {{kRegmarksAutomatic, true}, {kRegmarksAtCorners, false}, {kRegmarksAutomatic, true}, {kRegmarksManually, false}};
    for (const auto& step : steps) {
        dialog.GetActionRadio(step.action)->click();
        EXPECT_TRUE(dialog.GetActionRadio(step.action)->IsChecked());
        EXPECT_EQ(dialog.GetDensitySlider()->isEnabled(), step.enabled) << step.action;
        EXPECT_EQ(dialog.GetFewLabel()->isEnabled(), step.enabled) << step.action;
        EXPECT_EQ(dialog.GetManyLabel()->isEnabled(), step.enabled) << step.action;
    }
}

TEST_F(CutOptionDialogTest, OkStoresEveryField) {
    Store(kRegmarkRound, kRegmarksAtCorners, 17, 3, 7);
    CutOptionDialog dialog(&fOptions);
    std::string title;
    // RunModal shows the dialog modally and calls the lambda while it is up. The driver sets the
    // fields found by their labels and presses ok. The slider is set directly.
    const dialogtest::ModalRun run = RunModal(
        dialog,
        [&](QDialog& d) {
            title = d.windowTitle().toStdString();
            dh::DialogAnswer answer;
            answer.settings = {{"Shape:", "Cross"}, {"Size:", "12"}, {"Stroke Weight:", "2.5"}, {"Auto Marks", "on"}};
            answer.press = "ok";
            dialog.GetDensitySlider()->setValue(9);
            EXPECT_TRUE(dh::DialogDriver::Instance().Apply(&d, answer));
        },
        5000, CutOptionDialog::kTitle);
    // driven tells that the lambda actually ran inside the modal run.
    EXPECT_TRUE(run.driven);
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(title, "kelvo Register Marks");
    EXPECT_EQ(fOptions.shape, kRegmarkCross);
    EXPECT_DOUBLE_EQ(fOptions.size, 12);
    EXPECT_DOUBLE_EQ(fOptions.strokeWeight, 2.5);
    // Choosing Cross at commit gives no fill and a black stroke, whatever the options held before.
    EXPECT_TRUE(ColorIs(fOptions.fillColor, NoColor()));
    EXPECT_TRUE(ColorIs(fOptions.strokeColor, kBlack));
    EXPECT_EQ(fOptions.action, kRegmarksAutomatic);
    EXPECT_EQ(fOptions.count, 9);
}

// The count is stored from the slider even though choosing manual disables it. A fill colour given
// on a cross is kept as it is.
TEST_F(CutOptionDialogTest, OkStoresTheSliderCountEvenWithoutAutoMarks) {
    Store(kRegmarkCross, kRegmarksAutomatic, 17, 3, 7);
    CutOptionDialog dialog(&fOptions);
    const dialogtest::ModalRun run = RunModal(dialog, [&](QDialog&) {
        dialog.GetDensitySlider()->setValue(11);
        dialog.GetActionRadio(kRegmarksManually)->click();
        EXPECT_FALSE(dialog.GetDensitySlider()->isEnabled());
        dialog.GetFillStrokeItem()->SetFillColor(Gray(0.4));
        QTest::mouseClick(dialog.GetOKButton(), Qt::LeftButton);
    });
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(fOptions.action, kRegmarksManually);
    EXPECT_EQ(fOptions.count, 11);
    EXPECT_EQ(fOptions.shape, kRegmarkCross);
    EXPECT_DOUBLE_EQ(fOptions.strokeWeight, 3);
    EXPECT_TRUE(ColorIs(fOptions.fillColor, Gray(0.4)));
    EXPECT_TRUE(ColorIs(fOptions.strokeColor, kBlack));
}

struct CancelCase {
    const char* name;
    std::function<void(CutOptionDialog&)> end;
};

class CutOptionDialogCancel : public CutOptionDialogTest, public ::testing::WithParamInterface<CancelCase> {};

// Every field is edited before the dialog is ended by the case's way. The result is 0, and each
// field must equal the copy taken before.
TEST_P(CutOptionDialogCancel, LeavesTheOptionsUntouched) {
    Store(kRegmarkRound, kRegmarksAtCorners, 17, 3, 7);
    fOptions.fillColor = Rgb(0.1, 0.2, 0.3);
    fOptions.strokeColor = Gray(0.6);
    const CutOption before = fOptions;
    CutOptionDialog dialog(&fOptions);
    const dialogtest::ModalRun run = RunModal(dialog, [&](QDialog&) {
        Choose(dialog, kRegmarkCross);
        Type(dialog.GetSizeEdit(), "30");
        Type(dialog.GetStrokeEdit(), "0");
        dialog.GetActionRadio(kRegmarksAutomatic)->click();
        dialog.GetDensitySlider()->setValue(10);
        GetParam().end(dialog);
    });
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(fOptions.shape, before.shape);
    EXPECT_EQ(fOptions.action, before.action);
    EXPECT_EQ(fOptions.count, before.count);
    // Exact comparison of doubles: untouched values must come back unchanged, not merely close.
    EXPECT_EQ(fOptions.size, before.size);
    EXPECT_EQ(fOptions.strokeWeight, before.strokeWeight);
    EXPECT_TRUE(ColorIs(fOptions.fillColor, before.fillColor));
    EXPECT_TRUE(ColorIs(fOptions.strokeColor, before.strokeColor));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CutOptionDialogCancel,
    ::testing::Values(CancelCase{"CancelButton", [](CutOptionDialog& d) { QTest::mouseClick(d.GetCancelButton(), Qt::LeftButton); }},
                      CancelCase{"Escape", [](CutOptionDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }}),
    testsupport::ParamName());

class CutOptionDialogUnknownShape : public CutOptionDialogTest, public ::testing::WithParamInterface<int32_t> {};

// The stored shapes 2, -1 and 1000 are neither round nor cross. The dialog opens them as round,
// with a black fill in front, and OK commits round.
TEST_P(CutOptionDialogUnknownShape, OpensAsRoundAndCommitsRound) {
    Store(GetParam(), kRegmarksAtCorners, 17, 3, 7);
    CutOptionDialog dialog(&fOptions);
    const dialogtest::ModalRun run = RunModal(dialog, [&](QDialog&) {
        EXPECT_EQ(dialog.GetShapeList()->GetActiveEntry(), dialog.GetShapeEntry(kRegmarkRound));
        EXPECT_EQ(dialog.GetShapePicture()->GetPictureID(), 16201);
        EXPECT_TRUE(dialog.GetFillStrokeItem()->IsFillInFront());
        QTest::mouseClick(dialog.GetOKButton(), Qt::LeftButton);
    });
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(fOptions.shape, kRegmarkRound);
    EXPECT_TRUE(ColorIs(fOptions.fillColor, kBlack));
}

INSTANTIATE_TEST_SUITE_P(Stored, CutOptionDialogUnknownShape, ::testing::Values(2, -1, 1000));

TEST_F(CutOptionDialogTest, ADropDownWithoutAChoiceCommitsRound) {
    Store(kRegmarkCross, kRegmarksAtCorners, 17, 3, 7);
    CutOptionDialog dialog(&fOptions);
    const dialogtest::ModalRun run = RunModal(dialog, [&](QDialog&) {
        // Deselecting the only selected entry leaves the list with no active entry; OK then
        // commits round.
        dialog.GetShapeEntry(kRegmarkCross)->Select(false);
        ASSERT_EQ(dialog.GetShapeList()->GetActiveEntry(), nullptr);
        QTest::mouseClick(dialog.GetOKButton(), Qt::LeftButton);
    });
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(fOptions.shape, kRegmarkRound);
}

struct UnitsCase {
    const char* name;
    int16_t ruler;
    // The stored size is kSixMillimetres, so this is its text in the ruler's units, e.g. "17.008
    // pt" for points.
    const char* sizeText;   // 6 mm as shown
    const char* typed;      // a bare number typed into the size field
    double typedPoints;
};

class CutOptionDialogUnits : public CutOptionDialogTest, public ::testing::WithParamInterface<UnitsCase> {};

// The document's ruler decides the fields' units. The typed bare number is read in those units and
// stored in points: 0.5 in gives 36, 0.5 ft (6 in) gives 432, and 0.1 m (100 mm) gives 283.4645...
// points.
TEST_P(CutOptionDialogUnits, LengthsShowAndReadInTheRulerUnits) {
    const UnitsCase& c = GetParam();
    OpenDocument(c.ruler);
    Store(kRegmarkCross, kRegmarksAtCorners, kSixMillimetres, 3, 7);
    CutOptionDialog dialog(&fOptions);
    const dialogtest::ModalRun run = RunModal(dialog, [&](QDialog&) {
        EXPECT_EQ(dialog.GetSizeEdit()->GetLineEdit()->text().toStdString(), c.sizeText);
        Type(dialog.GetSizeEdit(), c.typed);
        QTest::mouseClick(dialog.GetOKButton(), Qt::LeftButton);
    });
    EXPECT_EQ(run.result, 1);
    // A tolerance of 1e-9 absorbs rounding in the unit conversion.
    EXPECT_NEAR(fOptions.size, c.typedPoints, 1e-9);
    // The weight field was not edited, so its stored 3 points comes back as it was.
    EXPECT_DOUBLE_EQ(fOptions.strokeWeight, 3);  // untouched, kept in points
}

// A bare number is in the field's units on every host, also where the host itself has no feet or
// metres (host 24).
INSTANTIATE_TEST_SUITE_P(
    Rulers, CutOptionDialogUnits,
    ::testing::Values(UnitsCase{"Points", kRulerPoints, "17.008 pt", "12", 12},
                      UnitsCase{"Millimetres", kRulerMillimetres, "6 mm", "2", 2 * kOneMillimetre},
                      UnitsCase{"Inches", kRulerInches, "0.2362 in", "0.5", 36},
                      UnitsCase{"Feet", kRulerFeet, "0.02 ft", "0.5", 432},
                      UnitsCase{"Metres", kRulerMetres, "0.006 m", "0.1", 283.46456692913387}),
    testsupport::ParamName());

TEST_F(CutOptionDialogTest, LaysItsItemsOutWithoutOverlapInsideTheDialog) {
    Store(kRegmarkRound, kRegmarksAutomatic, 17, 3, 7);
    CutOptionDialog dialog(&fOptions);
    std::vector<std::pair<std::string, QRect>> rects;
    QRect shown;
    RunModal(dialog, [&](QDialog& d) {
        // The rectangles are taken while the dialog is shown, once its layout has been applied.
        shown = d.rect();
        const std::pair<const char*, QWidget*> items[] = {
            {"shape list", dialog.GetShapeList()}, {"picture", dialog.GetShapePicture()},
            {"size", dialog.GetSizeEdit()},         {"weight", dialog.GetStrokeEdit()},
            {"colours", dialog.GetFillStrokeItem()}, {"none", dialog.GetNoneButton()},
            {"manual", dialog.GetActionRadio(0)},   {"corner", dialog.GetActionRadio(1)},
            {"auto", dialog.GetActionRadio(2)},     {"slider", dialog.GetDensitySlider()},
            {"few", dialog.GetFewLabel()},          {"many", dialog.GetManyLabel()},
            {"ok", dialog.GetOKButton()},           {"cancel", dialog.GetCancelButton()}};
        for (const auto& item : items) {
            // Mapping the item's origin to the dialog gives its top-left in dialog coordinates,
            // even for items nested in other widgets.
            rects.emplace_back(item.first, QRect(item.second->mapTo(&d, QPoint(0, 0)), item.second->size()));
        }
        // Rejecting ends the modal run as soon as the rectangles are taken.
        d.reject();
    });
    // Stops here if the lambda never ran and nothing was collected.
    ASSERT_FALSE(rects.empty());
    // An item without a size (a picture the resources do not hold) takes no room.
    rects.erase(std::remove_if(rects.begin(), rects.end(), [](const auto& r) { return r.second.isEmpty(); }), rects.end());
    // Each item must lie inside the dialog, and each unordered pair is checked once for overlap.
    for (size_t i = 0; i < rects.size(); ++i) {
        EXPECT_TRUE(shown.contains(rects[i].second))
            << rects[i].first << " at " << rects[i].second.x() << "," << rects[i].second.y() << " "
            << rects[i].second.width() << "x" << rects[i].second.height() << " in " << shown.width() << "x" << shown.height();
        for (size_t j = i + 1; j < rects.size(); ++j) {
            EXPECT_FALSE(rects[i].second.intersects(rects[j].second)) << rects[i].first << " / " << rects[j].first;
        }
    }
}

}  // namespace
}  // namespace regmarkdialogtest
