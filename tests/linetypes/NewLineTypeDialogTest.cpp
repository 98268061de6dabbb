// The "New Custom Line Type" dialog on a record of its own: what it shows, and what OK and Cancel
// leave in the record.
#include <QLineEdit>
#include <QTest>

#include <cstring>

#include "dialogs/TQADM_RGBColorPatch.h"
#include "host/DialogDriver.h"
#include "linetypes/CutNewLineTypeDialog.h"
#include "tests/linetypes/LineTypeDialogsFixture.h"
#include "tests/support/InProcessHost.h"

namespace ltdialogs {
namespace {

// Runs the "New Custom Line Type" dialog over a LineType record that the test owns, then checks
// what the dialog left in that record. Each test either scripts the dialog through the host's
// DialogDriver, with a queued "Line Type Name:" setting and an "ok" press, or reaches into the
// running modal through an OnNextModal callback to read or click the colour patch and press
// buttons. The dialog lives only inside its own brace block, so every check after that block sees
// the record as the dialog finished with it. A colour change needs a picker answer pushed onto
// TheHost().PickerAnswers() before the patch is clicked. The constructor's second argument tells
// the dialog whether a typed name is already taken. PatchOf returns the first direct child of the
// dialog that is a TQADM_RGBColorPatch, or nullptr when there is none.
qTQADM::TQADM_RGBColorPatch* PatchOf(QDialog& dialog) {
    for (QObject* child : dialog.children()) {
        if (auto* patch = dynamic_cast<qTQADM::TQADM_RGBColorPatch*>(child)) return patch;
    }
    return nullptr;
}

// Only the custom member of colour is set, and isCustomDataModel is raised so the record is read
// through that member; every other field keeps its default.
LineType Custom(const std::string& name, const AICustomColor& custom) {
    LineType lineType;
    lineType.name = ai::UnicodeString::FromUTF8(name);
    lineType.isCustomDataModel = true;
    lineType.colour.custom = custom;
    return lineType;
}

// Compares the whole colour member byte for byte, so it needs no knowledge of which colour kind is
// stored and catches a change to any field, kind and flag included.
bool SameColour(const LineType& a, const LineType& b) {
    return a.isCustomDataModel == b.isCustomDataModel && std::memcmp(&a.colour, &b.colour, sizeof a.colour) == 0;
}

using NewLineTypeDialogTest = LineTypeDialogTest;

// One stored colour to round-trip through a rename; name labels the case in gtest's output through
// the PrintTo below.
struct StoredColourCase {
    const char* name;
    LineType lineType;
};
void PrintTo(const StoredColourCase& c, std::ostream* out) { *out << c.name; }

// A record whose colour is not a custom definition: isCustomDataModel stays at its default and the
// four components go into colour.color.
LineType FourColourHostColour() {
    LineType lineType;
    lineType.name = ai::UnicodeString("Score");
    lineType.colour.color.kind = kFourColor;
    lineType.colour.color.f = {0.25, 0.5, 0.75, 0.125};
    return lineType;
}

// Kinds other than kCustomFourColor and kCustomLabColor fall through to rgb. The four-colour case
// fixes its last component at 0.5; for example, Definition(kCustomLabColor, 1, 50, -20, 30) sets
// lab to {50, -20, 30} with flag 1.
AICustomColor Definition(int32_t kind, int16_t flag, double a, double b, double c) {
    AICustomColor custom{};
    custom.kind = kind;
    custom.flag = flag;
    if (kind == kCustomFourColor) {
        custom.c.f = {a, b, c, 0.5};
    } else if (kind == kCustomLabColor) {
        custom.c.lab = {a, b, c};
    } else {
        custom.c.rgb = {a, b, c};
    }
    return custom;
}

// Runs ARenameKeepsTheStoredColourExactly once per StoredColourCase in the instantiation below.
class NewLineTypeStoredColour : public LineTypeDialogTest, public ::testing::WithParamInterface<StoredColourCase> {};

// Only the name is changed, so every kind of stored colour, including one the patch cannot show
// exactly, such as Lab or four-colour, must come back bit-for-bit.
TEST_P(NewLineTypeStoredColour, ARenameKeepsTheStoredColourExactly) {
    LineType lineType = GetParam().lineType;
    const LineType before = lineType;
    // The driver answers the next dialog: it fills the field labelled "Line Type Name:" and then
    // presses ok. The predicate says no name is taken, so "Renamed" is accepted.
    dh::DialogDriver::Instance().AddSetting({"Line Type Name:", "Renamed"});
    dh::DialogDriver::Instance().QueuePress("ok");
    { CutNewLineTypeDialog ask(lineType, [](const std::string&) { return false; }); }
    EXPECT_EQ(lineType.name.as_UTF8(), "Renamed");
    EXPECT_TRUE(SameColour(lineType, before));
}

// Four cases: a custom four-colour definition, a Lab definition with flag 1, an RGB definition
// with flag 3, and a host four-colour that is not a custom definition.
INSTANTIATE_TEST_SUITE_P(
    Colours, NewLineTypeStoredColour,
    ::testing::Values(StoredColourCase{"CustomFourColour", Custom("Glue", Definition(kCustomFourColor, 0, 0.1, 0.2, 0.3))},
                      StoredColourCase{"CustomLab", Custom("Glue", Definition(kCustomLabColor, 1, 50, -20, 30))},
                      StoredColourCase{"CustomRGBOtherFlags", Custom("Glue", Definition(kCustomThreeColor, 3, 0.3, 0.6, 0.9))},
                      StoredColourCase{"HostColour", FourColourHostColour()}),
    testsupport::ParamName());

// The picker answer is queued before the click, so the click takes it. On OK the patch's 16-bit
// channels are stored as a spot RGB definition, whatever kind the record held before: 65535
// becomes 1.0, 16384 becomes 16384/65535 (about 0.25), and 0 becomes 0.0.
TEST_F(NewLineTypeDialogTest, AChangedColourIsStoredAsTheSpotRGBOfThePatch) {
    LineType lineType = Custom("Glue", Definition(kCustomFourColor, 0, 0.1, 0.2, 0.3));
    AIRGBColor shown{};
    AIRGBColor given{};
    OnNextModal([&](QDialog& ask) {
        shown = PatchOf(ask)->GetColor();
        // The first element accepts the picker; the triple is the chosen red, green and blue in
        // 16-bit channels.
        TheHost().PickerAnswers().push_back({true, {65535, 16384, 0}});
        QTest::mouseClick(PatchOf(ask), Qt::LeftButton);
        given = PatchOf(ask)->GetColor();
        ButtonNamed(ask, "OK")->click();
    });
    { CutNewLineTypeDialog ask(lineType, [](const std::string&) { return true; }); }
    // Confirms the patch took the picked green before OK was pressed.
    EXPECT_EQ(given.green, 16384);
    EXPECT_EQ(lineType.name.as_UTF8(), "Glue");  // unchanged: not tested against the others
    ASSERT_TRUE(lineType.isCustomDataModel);
    // The custom four-colour definition the record held is replaced by a three-colour one.
    EXPECT_EQ(lineType.colour.custom.kind, kCustomThreeColor);
    EXPECT_EQ(lineType.colour.custom.flag, kCustomSpotColor);
    EXPECT_EQ(lineType.colour.custom.c.rgb.red, 1.0);
    // Exact equality holds because the stored value is the same division, 16384 / 65535.0, that
    // the test performs.
    EXPECT_EQ(lineType.colour.custom.c.rgb.green, 16384 / 65535.0);
    EXPECT_EQ(lineType.colour.custom.c.rgb.blue, 0.0);
    EXPECT_TRUE(Alerts().empty());
}

// The stored RGB definition {0, 0.5, 1} is shown in the patch as 16-bit channels. A picker closed
// without an answer must leave both the patch and, after OK, the stored colour as they were.
TEST_F(NewLineTypeDialogTest, ThePatchShowsTheStoredColourAndAPickerCancelKeepsIt) {
    LineType lineType = Custom("Fold", Definition(kCustomThreeColor, 1, 0, 0.5, 1));
    AIRGBColor shown{}, afterCancel{};
    std::string title;
    OnNextModal([&](QDialog& ask) {
        title = ask.windowTitle().toStdString();
        shown = PatchOf(ask)->GetColor();
        QTest::mouseClick(PatchOf(ask), Qt::LeftButton);  // no answer queued: the user cancels the picker
        afterCancel = PatchOf(ask)->GetColor();
        ButtonNamed(ask, "OK")->click();
    });
    const LineType before = lineType;
    { CutNewLineTypeDialog ask(lineType, [](const std::string&) { return false; }); }
    EXPECT_EQ(title, "New Custom Line Type");
    EXPECT_EQ(shown.red, 0);
    // The stored value 0.5 shows as 32767: 0.5 × 65535 = 32767.5, taken down.
    EXPECT_EQ(shown.green, 32767);
    EXPECT_EQ(shown.blue, 65535);
    EXPECT_EQ(afterCancel.green, shown.green);
    // Pressing OK after a cancelled pick does not rewrite the colour as a spot RGB.
    EXPECT_TRUE(SameColour(lineType, before));
}

// The parameter chooses how the dialog is dismissed: "Cancel" or "Esc".
class NewLineTypeCancel : public LineTypeDialogTest, public ::testing::WithParamInterface<const char*> {};

// Both the name and the colour are changed in the dialog before it is dismissed, so an unchanged
// record shows that neither change reaches it.
TEST_P(NewLineTypeCancel, LeavesTheRecordUntouched) {
    LineType lineType = Custom("Glue", Definition(kCustomThreeColor, 1, 0.2, 0.4, 0.6));
    const LineType before = lineType;
    OnNextModal([&](QDialog& ask) {
        ask.findChild<QLineEdit*>()->setText("Other");
        // The picker answer is queued so that the following click really changes the patch's
        // colour.
        TheHost().PickerAnswers().push_back({true, {1, 2, 3}});
        QTest::mouseClick(PatchOf(ask), Qt::LeftButton);
        if (std::string(GetParam()) == "Esc") {
            QTest::keyClick(&ask, Qt::Key_Escape);
        } else {
            ButtonNamed(ask, "Cancel")->click();
        }
    });
    { CutNewLineTypeDialog ask(lineType, [](const std::string&) { return false; }); }
    EXPECT_EQ(lineType.name.as_UTF8(), "Glue");
    EXPECT_TRUE(SameColour(lineType, before));
}

// The generator uses the parameter itself as the test name, giving the cases "Cancel" and "Esc".
INSTANTIATE_TEST_SUITE_P(Keys, NewLineTypeCancel, ::testing::Values("Cancel", "Esc"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

// The predicate logs every name it is asked about and says only "Tack" is taken. The first OK is
// refused with one warning and the dialog stays open. The record's own name, "Glue", is then
// accepted without the predicate being asked, so the log holds just "Tack".
TEST_F(NewLineTypeDialogTest, TheNameExistsTestSeesTheTypedNameAndOnlyAChangedOne) {
    std::vector<std::string> asked;
    LineType lineType = Custom("Glue", Definition(kCustomThreeColor, 1, 0, 0, 0));
    const auto exists = [&asked](const std::string& name) {
        asked.push_back(name);
        return name == "Tack";
    };
    OnNextModal([&](QDialog& ask) {
        auto* edit = ask.findChild<QLineEdit*>();
        edit->setText("Tack");
        ButtonNamed(ask, "OK")->click();  // refused: taken
        edit->setText("Glue");
        ButtonNamed(ask, "OK")->click();  // its own name: accepted without asking
    });
    { CutNewLineTypeDialog ask(lineType, exists); }
    EXPECT_EQ(asked, std::vector<std::string>{"Tack"});
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(Alerts()[0].kind, "warning");
    // The warning text is the dialog's own kNameExists constant.
    EXPECT_EQ(Alerts()[0].text, CutNewLineTypeDialog::kNameExists);
    EXPECT_EQ(lineType.name.as_UTF8(), "Glue");
}

}  // namespace
}  // namespace ltdialogs
