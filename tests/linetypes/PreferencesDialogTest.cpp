// The preferences dialog as the user works it: groups and check marks, the custom line types added,
// edited and deleted, and what OK, Cancel and Esc leave in the preferences and the presets file.
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "dialogs/TQADM_PushButtons.h"
#include "dialogs/TQADM_RGBColorPatch.h"
#include "host/DialogDriver.h"
#include "linetypes/CutNewLineTypeDialog.h"
#include "linetypes/CutPreferencesDialog.h"
#include "host/HostActions.h"
#include "linetypes/JsonLimits.h"
#include "linetypes/LineTypeDefinitions.h"
#include "linetypes/LineTypeMessages.h"
#include "linetypes/PreferencesLists.h"
#include "tests/linetypes/LineTypeDialogsFixture.h"
#include "tests/linetypes/StoreFiles.h"
#include "tests/support/InProcessHost.h"

namespace ltdialogs {
namespace {

using qTQADM::TQADM_ListBox;
using qTQADM::TQADM_PicturePushButton;

// The preferences dialog's items as the user sees them.
struct Preferences {
    // Works the preferences dialog as a user would and checks what it leaves behind.
    // RunPreferences registers an OnNextModal callback, builds a CutPreferencesDialog, reads its
    // cancelled flag, destroys it and calls Settle, and then expects the callback to have run.
    // Inside the callback, View finds the group list, the line-type list and the add and remove
    // picture buttons among the dialog's direct children, and Preferences finds rows by their text
    // before clicking them. Any nested "New Custom Line Type" dialog is answered either through
    // the host's DialogDriver with AnswerName, or by a further OnNextModal registered before the
    // click that opens it. Results are read afterwards from the fixture: ShownNames for each
    // group's stored check marks, PresetsRead or PresetsText for the presets file, and Alerts or
    // Messages for what the user was told.
    QDialog* dialog = nullptr;
    Group_ListBox* groups = nullptr;
    TQADM_ListBox* lineTypes = nullptr;
    TQADM_PicturePushButton* add = nullptr;
    TQADM_PicturePushButton* remove = nullptr;

    // The ASSERT in this void helper ends only the helper, not the test, when the group is
    // missing.
    void ChooseGroup(const std::string& name) {
        const int row = RowOf(groups, name);
        ASSERT_GE(row, 0) << name;
        ClickRow(groups, row);
    }
    // Checks the state before and after the click, so a click that lands on the row instead of its
    // check box fails here rather than later.
    void ToggleCheck(const std::string& text) {
        const int row = RowOf(lineTypes, text);
        ASSERT_GE(row, 0) << text;
        const bool before = lineTypes->item(row)->checkState() == Qt::Checked;
        ClickCheckBox(lineTypes, row);
        ASSERT_NE(lineTypes->item(row)->checkState() == Qt::Checked, before) << "the check box was not hit";
    }
    // Modifiers are passed on to the click; Qt::ControlModifier on a chosen row deselects it.
    void ChooseLineType(const std::string& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const int row = RowOf(lineTypes, text);
        ASSERT_GE(row, 0) << text;
        ClickRow(lineTypes, row, modifiers);
    }
    // A double-click opens the edit dialog, but only in the Custom group.
    void Edit(const std::string& text) {
        const int row = RowOf(lineTypes, text);
        ASSERT_GE(row, 0) << text;
        DoubleClickRow(lineTypes, row);
    }
    // Buttons are found by their text through the fixture's ButtonNamed.
    void Press(const std::string& button) { ButtonNamed(*dialog, button)->click(); }
};

// Group_ListBox is tested first and every other TQADM_ListBox becomes lineTypes. Of the picture
// buttons, the one showing kAddPicture is add and any other becomes remove. A missing item is only
// an EXPECT failure and leaves its pointer null.
Preferences View(QDialog& dialog) {
    Preferences view;
    view.dialog = &dialog;
    for (QObject* child : dialog.children()) {
        if (auto* groups = dynamic_cast<Group_ListBox*>(child)) {
            view.groups = groups;
        } else if (auto* list = dynamic_cast<TQADM_ListBox*>(child)) {
            view.lineTypes = list;
        } else if (auto* button = dynamic_cast<TQADM_PicturePushButton*>(child)) {
            (button->GetPictureID() == CutPreferencesDialog::kAddPicture ? view.add : view.remove) = button;
        }
    }
    EXPECT_TRUE(view.groups && view.lineTypes && view.add && view.remove);
    return view;
}

// Opens the preferences, works them with the action (which ends the dialog) and answers whether
// the dialog ended as cancelled.
bool RunPreferences(const std::function<void(Preferences&)>& action) {
    bool ran = false;
    OnNextModal([&](QDialog& dialog) {
        ran = true;
        Preferences view = View(dialog);
        action(view);
    });
    // The dialog's work happens within make_unique and reset, so cancelled is read before the
    // object is destroyed.
    auto dialog = std::make_unique<CutPreferencesDialog>();
    const bool cancelled = dialog->cancelled;
    dialog.reset();
    // Settle runs after destruction so that anything the dialog left pending is done before the
    // test reads files and preferences.
    Settle();
    EXPECT_TRUE(ran);
    return cancelled;
}

// Answers the next "New Custom Line Type" dialog with a name and OK through the host's driver.
void AnswerName(const std::string& name) {
    // The driver answers the next dialog it meets: it sets the field labelled "Line Type Name:"
    // and presses ok. This must be queued before the click that opens that dialog.
    dh::DialogDriver::Instance().AddSetting({"Line Type Name:", name});
    dh::DialogDriver::Instance().QueuePress("ok");
}

// First direct child of the dialog that is a colour patch, or nullptr.
qTQADM::TQADM_RGBColorPatch* PatchOf(QDialog& dialog) {
    for (QObject* child : dialog.children()) {
        if (auto* patch = dynamic_cast<qTQADM::TQADM_RGBColorPatch*>(child)) return patch;
    }
    return nullptr;
}

// Reads the presets the way the palette does; the final test shows that this reading drops a name
// over 31 characters, where ReadPresetsTree keeps it.
std::vector<LineType> PresetsRead() {
    LineTypeGroup group;
    EXPECT_TRUE(ReadCustomLayerDefinitionIn((SharedFolder() / "Morvane" / "fyrnel").string(), group, true));
    return group.lineTypes;
}

// The pointer points into the vector passed in and is valid only while that vector lives; it is
// nullptr when no name matches.
const LineType* Find(const std::vector<LineType>& lineTypes, const std::string& name) {
    for (const LineType& lineType : lineTypes) {
        if (lineType.name.as_UTF8() == name) return &lineType;
    }
    return nullptr;
}

std::vector<std::string> NamesOf(const std::vector<LineType>& lineTypes) {
    std::vector<std::string> names;
    for (const LineType& lineType : lineTypes) names.push_back(lineType.name.as_UTF8());
    return names;
}

using PreferencesDialogTest = LineTypeDialogTest;

// With no stored check marks, every standard line type shows checked, and the add and remove
// buttons are hidden outside Custom.
TEST_F(PreferencesDialogTest, OpensOnTheDefaultGroupWithEveryStandardLineTypeShownWhenNothingIsStored) {
    std::vector<std::string> groups;
    std::string current;
    std::vector<Row> rows;
    bool buttonsShown = true;
    std::string title;
    const bool cancelled = RunPreferences([&](Preferences& p) {
        title = p.dialog->windowTitle().toStdString();
        groups = Texts(p.groups);
        // Empty when no group is current, so that case fails the comparison below instead of
        // dereferencing null.
        current = p.groups->currentItem() ? p.groups->currentItem()->text().toStdString() : "";
        rows = Rows(p.lineTypes);
        buttonsShown = p.add->isVisible() || p.remove->isVisible();
        p.Press("Cancel");
    });
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(title, "Create Line Type Layers Preferences");
    EXPECT_EQ(groups, (std::vector<std::string>{"Standard", "Router", "Custom"}));
    EXPECT_EQ(current, "Standard");
    // Standard line types are shown translated.
    EXPECT_EQ(rows, (std::vector<Row>{{"Through Cut", true}, {kTranslation, true}}));
    EXPECT_FALSE(buttonsShown);
    EXPECT_TRUE(Alerts().empty());
}

// defaultGroup is written into the definition's "Default", listed is the group expected to open,
// and rows are that group's rows with their check marks.
struct DefaultCase {
    const char* name;
    const char* defaultGroup;
    const char* listed;
    std::vector<Row> rows;
};
void PrintTo(const DefaultCase& c, std::ostream* out) { *out << c.name; }

class PreferencesDefaultGroup : public LineTypeDialogTest, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(PreferencesDefaultGroup, ListsTheGroupTheDefinitionFileNamesFirst) {
    const DefaultCase& c = GetParam();
    // The fixture's definition holds the text "Default": "Standard", which is swapped for the
    // case's group.
    std::string definition = kDefinition;
    const std::string standardDefault = "\"Default\": \"Standard\"";
    definition.replace(definition.find(standardDefault), standardDefault.size(),
                       std::string("\"Default\": \"") + c.defaultGroup + "\"");
    WriteDefinition(definition);
    WritePresets(PresetsWith({RGBEntry("Glue", 1, 0, 1), RGBEntry("Fold", 0, 1, 1)}));
    // Only "Glue" is stored as shown for Custom, so "Fold" opens unchecked.
    PutShownNames("Custom", "Glue");
    std::string current;
    std::vector<Row> rows;
    RunPreferences([&](Preferences& p) {
        current = p.groups->currentItem() ? p.groups->currentItem()->text().toStdString() : "";
        rows = Rows(p.lineTypes);
        p.Press("OK");
    });
    EXPECT_EQ(current, c.listed);
    EXPECT_EQ(rows, c.rows);
    // Opening on "Custom" loses none of its check marks.
    EXPECT_EQ(ShownNames("Custom"), std::optional<std::string>("Glue"));
}

// "Lathe" names no group, so the dialog opens on the first group, Standard.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreferencesDefaultGroup,
    ::testing::Values(DefaultCase{"Router", "Router", "Router", {{"Engrave", false}}},
                      DefaultCase{"NoSuchGroupListsTheFirst", "Lathe", "Standard",
                                  {{"Through Cut", true}, {kTranslation, true}}},
                      DefaultCase{"Custom", "Custom", "Custom", {{"Glue", true}, {"Fold", false}}}),
    testsupport::ParamName());

// Through Cut and Engrave flip from their unstored defaults (checked and unchecked) and Glue is
// checked. Each group's marks must survive leaving and coming back, and OK writes all three
// groups. Standard stores "Crease", the untranslated name of the row shown as kTranslation,
// because Through Cut was unchecked.
TEST_F(PreferencesDialogTest, CheckMarksSurviveSwitchingGroupsAndOkStoresEveryGroupAndThePresets) {
    WritePresets(PresetsWith({RGBEntry("Glue", 1, 0, 1)}));
    std::vector<Row> standardAgain, routerAgain, custom;
    bool customButtons = false;
    const bool cancelled = RunPreferences([&](Preferences& p) {
        p.ToggleCheck("Through Cut");
        p.ChooseGroup("Router");
        p.ToggleCheck("Engrave");
        p.ChooseGroup("Custom");
        // In Custom both buttons show, and remove is enabled because one custom line type exists.
        customButtons = p.add->isVisible() && p.remove->isVisible() && p.remove->isEnabled();
        custom = Rows(p.lineTypes);
        p.ToggleCheck("Glue");
        p.ChooseGroup("Standard");
        standardAgain = Rows(p.lineTypes);
        p.ChooseGroup("Router");
        routerAgain = Rows(p.lineTypes);
        p.Press("OK");
    });
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(customButtons);
    EXPECT_EQ(custom, (std::vector<Row>{{"Glue", false}}));
    EXPECT_EQ(standardAgain, (std::vector<Row>{{"Through Cut", false}, {kTranslation, true}}));
    EXPECT_EQ(routerAgain, (std::vector<Row>{{"Engrave", true}}));
    // Untranslated names, every group.
    EXPECT_EQ(ShownNames("Standard"), std::optional<std::string>("Crease"));
    EXPECT_EQ(ShownNames("Router"), std::optional<std::string>("Engrave"));
    EXPECT_EQ(ShownNames("Custom"), std::optional<std::string>("Glue"));
    EXPECT_EQ(NamesOf(PresetsRead()), std::vector<std::string>{"Glue"});
    EXPECT_TRUE(Alerts().empty());
}

// In Standard the two lists share a bottom edge and OK sits right-aligned under the line-type
// list. In Custom the list loses exactly the add button's height and the buttons sit directly
// below it. QRect::bottom() is top + height − 1, so a top equal to bottom() + 1 means touching
// with no gap, and the same holds left to right for remove after add.
TEST_F(PreferencesDialogTest, TheLayoutMakesRoomForTheButtonsOfTheCustomGroup) {
    struct Geometry {
        QRect groups, lineTypes, add, remove, ok, cancel;
        bool buttons;
    };
    Geometry standard{}, custom{};
    const auto measure = [](Preferences& p) {
        return Geometry{p.groups->geometry(), p.lineTypes->geometry(), p.add->geometry(),
                        p.remove->geometry(),  ButtonNamed(*p.dialog, "OK")->geometry(),
                        ButtonNamed(*p.dialog, "Cancel")->geometry(), p.add->isVisible()};
    };
    RunPreferences([&](Preferences& p) {
        standard = measure(p);
        p.ChooseGroup("Custom");
        custom = measure(p);
        p.Press("Cancel");
    });
    EXPECT_FALSE(standard.buttons);
    EXPECT_EQ(standard.groups.width(), 200);
    EXPECT_EQ(standard.lineTypes.width(), 250);
    EXPECT_EQ(standard.lineTypes.height(), 200);
    EXPECT_EQ(standard.groups.bottom(), standard.lineTypes.bottom());
    EXPECT_EQ(standard.ok.right(), standard.lineTypes.right());
    EXPECT_LT(standard.cancel.right(), standard.ok.left());
    EXPECT_GT(standard.ok.top(), standard.lineTypes.bottom());

    EXPECT_TRUE(custom.buttons);
    EXPECT_EQ(custom.lineTypes.height(), 200 - custom.add.height());
    EXPECT_EQ(custom.add.top(), custom.lineTypes.bottom() + 1);
    EXPECT_EQ(custom.add.left(), custom.lineTypes.left());
    EXPECT_EQ(custom.remove.left(), custom.add.right() + 1);
    EXPECT_GT(custom.ok.top(), custom.add.bottom());
}

// Each refused name must leave the dialog open with exactly one warning: empty, 32 characters, the
// existing "Glue", and a name holding '|', the character that joins shown names in storage. 31
// characters are accepted, and so is "Crease", the name of a standard line type. The first add is
// handled by the nested OnNextModal; AnswerName is queued only before the second add.
TEST_F(PreferencesDialogTest, ANewLineTypeNeedsAStorableNameOfItsOwn) {
    WritePresets(PresetsWith({RGBEntry("Glue", 1, 0, 1)}));
    struct NameCase {
        std::string name;
        const char* warning;
    };
    const std::vector<NameCase> cases = {
        {"", CutNewLineTypeDialog::kNameEmpty},
        {std::string(32, 'x'), CutNewLineTypeDialog::kNameTooLong},
        {"Glue", CutNewLineTypeDialog::kNameExists},
        {"Glue|Flap", LineTypeText::kNameWithSeparator},
    };
    std::string startName;
    AIRGBColor startColor{};
    std::vector<std::string> warnings;
    std::vector<bool> stayedOpen;
    std::vector<Row> rows;
    RunPreferences([&](Preferences& p) {
        p.ChooseGroup("Custom");
        OnNextModal([&](QDialog& ask) {
            auto* edit = ask.findChild<QLineEdit*>();
            startName = edit->text().toStdString();
            startColor = PatchOf(ask)->GetColor();
            for (const NameCase& c : cases) {
                TheHost().Alerts().clear();
                edit->setText(QString::fromStdString(c.name));
                ButtonNamed(ask, "OK")->click();
                stayedOpen.push_back(ask.isVisible());
                // Records the text only when there is exactly one warning alert, so both a missing
                // alert and an extra one fail the comparison.
                warnings.push_back(Alerts().size() == 1 && Alerts()[0].kind == "warning" ? Alerts()[0].text : "");
            }
            // 31 characters, and the name of a standard line type, are fine.
            TheHost().Alerts().clear();
            edit->setText(QString::fromStdString(std::string(31, 'y')));
            ButtonNamed(ask, "OK")->click();
        });
        p.add->click();
        AnswerName("Crease");
        p.add->click();
        rows = Rows(p.lineTypes);
        p.Press("OK");
    });
    // A new line type opens named "Custom" in full red.
    EXPECT_EQ(startName, "Custom");
    EXPECT_EQ(startColor.red, 65535);
    EXPECT_EQ(startColor.green, 0);
    EXPECT_EQ(startColor.blue, 0);
    ASSERT_EQ(warnings.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_TRUE(stayedOpen[i]) << cases[i].name;
        EXPECT_EQ(warnings[i], cases[i].warning) << cases[i].name;
    }
    const std::string longest(31, 'y');
    // New line types are appended after the stored ones and start checked.
    EXPECT_EQ(rows, (std::vector<Row>{{"Glue", false}, {longest, true}, {"Crease", true}}));
    EXPECT_EQ(NamesOf(PresetsRead()), (std::vector<std::string>{"Glue", longest, "Crease"}));
    // Shown names are joined with '|' in row order.
    EXPECT_EQ(ShownNames("Custom"), std::optional<std::string>(longest + "|Crease"));
    EXPECT_TRUE(Alerts().empty());
}

// OK on the untouched dialog stores its opening state: the name "Custom" and red as a spot RGB
// definition.
TEST_F(PreferencesDialogTest, ANewLineTypeConfirmedAsItOpensIsARedSpotColourNamedCustom) {
    RunPreferences([&](Preferences& p) {
        p.ChooseGroup("Custom");
        dh::DialogDriver::Instance().QueuePress("ok");
        p.add->click();
        p.Press("OK");
    });
    const std::vector<LineType> presets = PresetsRead();
    ASSERT_EQ(presets.size(), 1u);
    EXPECT_EQ(presets[0].name.as_UTF8(), "Custom");
    ASSERT_TRUE(presets[0].isCustomDataModel);
    EXPECT_EQ(presets[0].colour.custom.kind, kCustomThreeColor);
    EXPECT_EQ(presets[0].colour.custom.flag, kCustomSpotColor);
    EXPECT_EQ(presets[0].colour.custom.c.rgb.red, 1.0);
    EXPECT_EQ(presets[0].colour.custom.c.rgb.green, 0.0);
    EXPECT_EQ(presets[0].colour.custom.c.rgb.blue, 0.0);
    EXPECT_EQ(ShownNames("Custom"), std::optional<std::string>("Custom"));
}

// The first edit renames Glue through the driver and keeps its check mark. The second edit is
// refused on "Tack", gets its own name back and a picked colour, and then closes. The rows are the
// same after the recolour, and the one refusal is the only alert.
TEST_F(PreferencesDialogTest, EditingRenamesWithTheCheckMarkAndRewritesOnlyAChangedColour) {
    const std::string glue =
        R"({ "name": "Glue", "isCustomDataModel": "true",
             "customColor": { "kind": "0", "flag": "0", "cmyk": ["0.1", "0.2", "0.3", "0.4"] } })";
    // The Glue entry is a four-colour definition, which a rename alone must keep unchanged.
    WritePresets(PresetsWith({glue, RGBEntry("Fold", 0, 1, 0), RGBEntry("Tack", 0, 0, 1)}));
    PutShownNames("Custom", "Glue|Tack");
    std::vector<Row> afterRename, afterRecolour;
    RunPreferences([&](Preferences& p) {
        p.ChooseGroup("Custom");
        AnswerName("Glue Flap");
        p.Edit("Glue");
        afterRename = Rows(p.lineTypes);
        // Renaming onto another custom line type is refused; the name left as it was is not tested.
        OnNextModal([&](QDialog& ask) {
            auto* edit = ask.findChild<QLineEdit*>();
            edit->setText("Tack");
            ButtonNamed(ask, "OK")->click();
            EXPECT_TRUE(ask.isVisible());
            edit->setText("Fold");
            // Picked 16-bit channels {0, 32767, 65535} are stored as 0.0, 32767/65535 and 1.0.
            TheHost().PickerAnswers().push_back({true, {0, 32767, 65535}});
            QTest::mouseClick(PatchOf(ask), Qt::LeftButton);
            ButtonNamed(ask, "OK")->click();
        });
        p.Edit("Fold");
        afterRecolour = Rows(p.lineTypes);
        p.Press("OK");
    });
    EXPECT_EQ(afterRename, (std::vector<Row>{{"Glue Flap", true}, {"Fold", false}, {"Tack", true}}));
    EXPECT_EQ(afterRecolour, afterRename);
    EXPECT_EQ(ShownNames("Custom"), std::optional<std::string>("Glue Flap|Tack"));
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(Alerts()[0].text, CutNewLineTypeDialog::kNameExists);

    const std::vector<LineType> presets = PresetsRead();
    // Presets keep the order of the rows.
    EXPECT_EQ(NamesOf(presets), (std::vector<std::string>{"Glue Flap", "Fold", "Tack"}));
    // Renamed only: the four-colour definition and its flags as they were.
    const LineType* renamed = Find(presets, "Glue Flap");
    ASSERT_TRUE(renamed && renamed->isCustomDataModel);
    EXPECT_EQ(renamed->colour.custom.kind, kCustomFourColor);
    EXPECT_EQ(renamed->colour.custom.flag, 0);
    EXPECT_EQ(renamed->colour.custom.c.f.cyan, 0.1);
    EXPECT_EQ(renamed->colour.custom.c.f.magenta, 0.2);
    EXPECT_EQ(renamed->colour.custom.c.f.yellow, 0.3);
    EXPECT_EQ(renamed->colour.custom.c.f.black, 0.4);
    // Recoloured: the patch's colour as a spot RGB.
    const LineType* recoloured = Find(presets, "Fold");
    ASSERT_TRUE(recoloured && recoloured->isCustomDataModel);
    EXPECT_EQ(recoloured->colour.custom.kind, kCustomThreeColor);
    EXPECT_EQ(recoloured->colour.custom.flag, kCustomSpotColor);
    EXPECT_EQ(recoloured->colour.custom.c.rgb.red, 0.0);
    EXPECT_EQ(recoloured->colour.custom.c.rgb.green, 32767 / 65535.0);
    EXPECT_EQ(recoloured->colour.custom.c.rgb.blue, 1.0);
}

// A double-click on a Standard row must open nothing, so the driver answers no dialog.
TEST_F(PreferencesDialogTest, ADoubleClickEditsOnlyInTheCustomGroup) {
    RunPreferences([&](Preferences& p) {
        p.Edit("Through Cut");  // no dialog opens: a second one would be cancelled by the watchdog
        p.Press("Cancel");
    });
    EXPECT_EQ(dh::DialogDriver::Instance().AnsweredDialogs(), 0);
}

// choose sets up the row choice before delete is pressed; left is the expected remaining names, in
// order.
struct DeleteCase {
    const char* name;
    std::function<void(Preferences&)> choose;
    std::vector<std::string> left;
};
void PrintTo(const DeleteCase& c, std::ostream* out) { *out << c.name; }

class PreferencesDelete : public LineTypeDialogTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(PreferencesDelete, DeletesTheChosenCustomLineTypeElseTheLastOne) {
    // A group with more line types than "Custom", so that hidden rows keep names from it; its last
    // is also the name of a custom line type.
    WriteDefinition(R"({
    "Groups": {
        "Standard": [],
        "Router": [
            { "name": "Engrave", "isCustomDataModel": "true",
              "customColor": { "kind": "1", "flag": "1", "rgb": ["0", "0", "1"] } },
            { "name": "Drill", "isCustomDataModel": "true",
              "customColor": { "kind": "1", "flag": "1", "rgb": ["0", "1", "1"] } },
            { "name": "Mill", "isCustomDataModel": "true",
              "customColor": { "kind": "1", "flag": "1", "rgb": ["1", "1", "0"] } },
            { "name": "Glue", "isCustomDataModel": "true",
              "customColor": { "kind": "1", "flag": "1", "rgb": ["1", "0", "1"] } }
        ]
    },
    "Default": "Router"
})");
    WritePresets(PresetsWith({RGBEntry("Glue", 1, 0, 1), RGBEntry("Fold", 0, 1, 0), RGBEntry("Tack", 0, 0, 1)}));
    // All three custom line types start checked, so the stored shown names show which one was
    // deleted.
    PutShownNames("Custom", "Glue|Fold|Tack");
    std::vector<std::string> shown;
    RunPreferences([&](Preferences& p) {
        p.ChooseGroup("Custom");
        GetParam().choose(p);
        p.remove->click();
        shown = Texts(p.lineTypes);
        p.Press("OK");
    });
    EXPECT_EQ(shown, GetParam().left);
    EXPECT_EQ(NamesOf(PresetsRead()), GetParam().left);
    // The deleted name does not stay among the shown names.
    std::string joined;
    // Joins the expected names with '|': {"Glue", "Tack"} gives "Glue|Tack".
    for (const std::string& name : GetParam().left) joined += (joined.empty() ? "" : "|") + name;
    EXPECT_EQ(ShownNames("Custom"), std::optional<std::string>(joined));
}

// With Fold chosen, Fold goes; with no row chosen, or with Fold deselected by ctrl, the last row,
// Tack, goes.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreferencesDelete,
    ::testing::Values(
        DeleteCase{"ChosenRow", [](Preferences& p) { p.ChooseLineType("Fold"); }, {"Glue", "Tack"}},
        DeleteCase{"NoRowChosen", [](Preferences&) {}, {"Glue", "Fold"}},
        // Ctrl-click takes the selection away but leaves the row current; the hidden last row of the
        // pool holds "Glue" from the group "Router" and is not taken for the user's choice.
        DeleteCase{"RowDeselected",
                   [](Preferences& p) {
                       p.ChooseLineType("Fold");
                       p.ChooseLineType("Fold", Qt::ControlModifier);
                       // After the ctrl click nothing is selected, yet row 1 is still current; it
                       // must not count as chosen.
                       EXPECT_TRUE(p.lineTypes->selectedItems().isEmpty());
                       EXPECT_EQ(p.lineTypes->currentRow(), 1);
                   },
                   {"Glue", "Fold"}}),
    testsupport::ParamName());

// With no row chosen, each press deletes the last row. Once both rows are gone the button is
// disabled, and a further press changes nothing.
TEST_F(PreferencesDialogTest, DeletingEveryCustomLineTypeDisablesTheDeleteButton) {
    WritePresets(PresetsWith({RGBEntry("Glue", 1, 0, 1), RGBEntry("Fold", 0, 1, 0)}));
    bool enabledAtEnd = true;
    RunPreferences([&](Preferences& p) {
        p.ChooseGroup("Custom");
        p.remove->click();
        p.remove->click();
        enabledAtEnd = p.remove->isEnabled();
        p.remove->click();  // nothing left: nothing happens
        p.Press("OK");
    });
    EXPECT_FALSE(enabledAtEnd);
    EXPECT_TRUE(PresetsRead().empty());
    // An emptied Custom group is stored as an empty string, not left absent.
    EXPECT_EQ(ShownNames("Custom"), std::optional<std::string>(""));
}

class PreferencesCancel : public LineTypeDialogTest, public ::testing::WithParamInterface<const char*> {};

// Every kind of edit is made before dismissing: uncheck a standard row, add Tack, delete Glue,
// toggle Fold. Cancel and Esc must both leave the presets text and every stored preference as they
// were.
TEST_P(PreferencesCancel, WritesNothing) {
    const std::string presets = PresetsWith({RGBEntry("Glue", 1, 0, 1), RGBEntry("Fold", 0, 1, 0)});
    WritePresets(presets);
    PutShownNames("Standard", "Crease");
    PutShownNames("Custom", "Glue");
    // Counts every host preference, so any key written by the dialog would change the count.
    const auto before = TheHost().Prefs().All().size();
    const bool cancelled = RunPreferences([&](Preferences& p) {
        p.ToggleCheck("Through Cut");
        p.ChooseGroup("Custom");
        AnswerName("Tack");
        p.add->click();
        p.ChooseLineType("Glue");
        p.remove->click();
        p.ToggleCheck("Fold");
        if (std::string(GetParam()) == "Esc") {
            QTest::keyClick(p.dialog, Qt::Key_Escape);
        } else {
            p.Press("Cancel");
        }
    });
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(PresetsText(), std::optional<std::string>(presets));
    EXPECT_EQ(TheHost().Prefs().All().size(), before);
    EXPECT_EQ(ShownNames("Standard"), std::optional<std::string>("Crease"));
    EXPECT_EQ(ShownNames("Custom"), std::optional<std::string>("Glue"));
    // Router had nothing stored and must still have nothing.
    EXPECT_FALSE(ShownNames("Router"));
}

INSTANTIATE_TEST_SUITE_P(Keys, PreferencesCancel, ::testing::Values("Cancel", "Esc"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

// definition holds the text written as the definition file; error is the expected error alert.
struct BrokenDefinitionCase {
    const char* name;
    std::optional<std::string> definition;  // none: the file is missing
    const char* error;
};
void PrintTo(const BrokenDefinitionCase& c, std::ostream* out) { *out << c.name; }

class PreferencesBrokenDefinition : public LineTypeDialogTest,
                                    public ::testing::WithParamInterface<BrokenDefinitionCase> {};

// A definition file that is missing or broken gives one error alert at open and empty lists. OK
// still closes without counting as cancelled, and it leaves the presets file and all stored shown
// names as they were, writing none for "" or Standard.
TEST_P(PreferencesBrokenDefinition, ShowsItsErrorAndOkLeavesTheUsersDataAlone) {
    const BrokenDefinitionCase& c = GetParam();
    if (c.definition) {
        WriteDefinition(*c.definition);
    } else {
        fs::remove(Resources() / "CurveLayerDefinition.json");
    }
    const std::string presets = PresetsWith({RGBEntry("Glue", 1, 0, 1)});
    WritePresets(presets);
    PutShownNames("Custom", "Glue");
    std::vector<std::string> alertsAtOpen;
    // Starts at 1, so a callback that never ran cannot pass the zero checks below.
    size_t groups = 1, rows = 1;
    const bool cancelled = RunPreferences([&](Preferences& p) {
        for (const dh::HostAlert& alert : Alerts()) alertsAtOpen.push_back(alert.kind + ": " + alert.text);
        groups = Texts(p.groups).size();
        rows = Texts(p.lineTypes).size();
        p.Press("OK");
    });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(alertsAtOpen, std::vector<std::string>{std::string("error: ") + c.error});
    EXPECT_EQ(groups, 0u);
    EXPECT_EQ(rows, 0u);
    EXPECT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(PresetsText(), std::optional<std::string>(presets));
    EXPECT_EQ(ShownNames("Custom"), std::optional<std::string>("Glue"));
    EXPECT_FALSE(ShownNames(""));
    EXPECT_FALSE(ShownNames("Standard"));
}

// "BadJson" is cut off mid-object. "NoDefault" parses but has no "Default" key, and both count as
// corrupt.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreferencesBrokenDefinition,
    ::testing::Values(BrokenDefinitionCase{"Missing", std::nullopt, LineTypeText::kDefinitionNotFound},
                      BrokenDefinitionCase{"BadJson", std::string("{ \"Groups\": "), LineTypeText::kDefinitionCorrupt},
                      BrokenDefinitionCase{"NoDefault", std::string("{ \"Groups\": { \"Standard\": [] } }"),
                                           LineTypeText::kDefinitionCorrupt}),
    testsupport::ParamName());

// A presets entry without a colour makes the whole file unreadable, which is reported once at
// open. On OK the Custom choices are neither written to the presets nor to the stored names, while
// Standard's unchecked Through Cut is still stored as "Crease". A second message explains why the
// file was left alone.
TEST_F(PreferencesDialogTest, APresetsFileThatCouldNotBeReadIsReportedAtOnceAndNeverOverwritten) {
    // The second entry has no colour: the file holds more than the dialog could read.
    const std::string presets = PresetsWith({RGBEntry("Glue", 1, 0, 1), R"({ "name": "Fold" })"});
    WritePresets(presets);
    PutShownNames("Custom", "Glue|Fold");
    const std::string file = "The file \"" + PresetsFile().string() + "\"";
    const std::string reason = LineTypeText::kPresetsBadEntry;
    std::vector<std::string> messagesAtOpen;
    RunPreferences([&](Preferences& p) {
        messagesAtOpen = Messages();
        p.ToggleCheck("Through Cut");
        p.ChooseGroup("Custom");
        p.ToggleCheck("Glue");
        AnswerName("Tack");
        p.add->click();
        p.Press("OK");
    });
    // The message is the fixed heading, a blank line, the quoted file path, and the reader's
    // reason.
    EXPECT_EQ(messagesAtOpen, std::vector<std::string>{std::string(LineTypeText::kPresetsNotRead) + "\n\n" + file +
                                                       " could not be read: " + reason});
    EXPECT_EQ(PresetsText(), std::optional<std::string>(presets));
    EXPECT_EQ(ShownNames("Custom"), std::optional<std::string>("Glue|Fold"));
    EXPECT_EQ(ShownNames("Standard"), std::optional<std::string>("Crease"));
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1], std::string(LineTypeText::kPresetsNotWritten) + "\n\n" + file +
                                 " was left as it is because it could not be read: " + reason);
}

// With interaction refused, constructing either dialog shows nothing and changes nothing: not the
// record (its name stays empty and isCustomDataModel false), not the presets file, not the
// preferences. The preferences dialog does not report itself cancelled.
TEST_F(PreferencesDialogTest, WithoutUserInteractionNothingOpensAndNothingIsWritten) {
    const std::string presets = PresetsWith({RGBEntry("Glue", 1, 0, 1)});
    WritePresets(presets);
    TheHost().MutableOptions().refuseInteraction = true;
    auto dialog = std::make_unique<CutPreferencesDialog>();
    EXPECT_FALSE(dialog->cancelled);
    EXPECT_FALSE(dialog->isVisible());
    dialog.reset();
    LineType lineType;
    { CutNewLineTypeDialog ask(lineType, [](const std::string&) { return false; }); }
    // Interaction is allowed again before the checks and the fixture's clean-up.
    TheHost().MutableOptions().refuseInteraction = false;
    EXPECT_TRUE(lineType.name.empty());
    EXPECT_FALSE(lineType.isCustomDataModel);
    EXPECT_EQ(PresetsText(), std::optional<std::string>(presets));
    EXPECT_FALSE(ShownNames("Standard"));
    EXPECT_TRUE(Alerts().empty());
}

// Names over 31 characters are shown cut to 28 characters plus "...", 31 in all, so the 40- and
// 41-character names show the same text. All of the file's cut names go into one message, in file
// order.
TEST_F(PreferencesDialogTest, ALongCustomNameIsReportedAndCutWhenTheDialogOpens) {
    const std::string longName(40, 'n');
    WritePresets(PresetsWith({RGBEntry(longName, 1, 0, 1), RGBEntry("Glue", 1, 0, 1), RGBEntry(longName + "m", 0, 0, 1)}));
    std::vector<std::string> messagesAtOpen;
    std::vector<std::string> rows;
    RunPreferences([&](Preferences& p) {
        messagesAtOpen = Messages();
        p.ChooseGroup("Custom");
        rows = Texts(p.lineTypes);
        p.Press("Cancel");
    });
    // One alert for the file, with the names it cut.
    ASSERT_EQ(messagesAtOpen.size(), 1u);
    // rfind(text, 0) == 0 tests that the message begins with the heading and the quoted file path.
    EXPECT_EQ(messagesAtOpen[0].rfind(std::string(LineTypeText::kNameTooLong) + "\n\nThe file \"" +
                                          PresetsFile().string() + "\"",
                                      0),
              0u)
        << messagesAtOpen[0];
    EXPECT_NE(messagesAtOpen[0].find("\"" + longName + "\", \"" + longName + "m\""), std::string::npos)
        << messagesAtOpen[0];
    const std::string cut = std::string(28, 'n') + "...";
    EXPECT_EQ(rows, (std::vector<std::string>{cut, "Glue", cut}));
}

// The whole road: the user chooses "fyrnel Preferences..." in the host, adds a custom line type to a
// presets file that holds a name over 31 characters, and confirms. The file keeps the long-named
// line type exactly as it was and gains the new one.
TEST_F(PreferencesDialogTest, ALongNamedLineTypeSurvivesAddingOneThroughTheMenu) {
    const std::string longName = "Forty characters long name of a line typ";
    WritePresets(PresetsWith({RGBEntry(longName, 0.25, 0, 1)}));
    PutShownNames("Custom", "");
    dh::MenuItemRecord* item = TheHost().UI().FindItemByText("fyrnel Preferences...");
    ASSERT_NE(item, nullptr);
    std::vector<std::string> rows;
    OnNextModal([&](QDialog& dialog) {
        Preferences p = View(dialog);
        p.ChooseGroup("Custom");
        AnswerName("Tack");
        p.add->click();
        rows = Texts(p.lineTypes);
        p.Press("OK");
    });
    EXPECT_EQ(dh::ChooseMenuItem(TheHost(), *item), 0);
    Settle();
    EXPECT_EQ(rows, (std::vector<std::string>{longName.substr(0, 28) + "...", "Tack"}));

    const std::vector<LineType> presets = PresetsRead();
    // The palette's reading skips the 40-character entry, so the raw tree is read below to check
    // that it survived.
    ASSERT_EQ(NamesOf(presets), (std::vector<std::string>{"Tack"})) << "the palette's reading drops the long name";
    LineTypeTree tree;
    ReadJsonText(*PresetsText(), tree);
    const std::vector<LineType> inFile = ReadPresetsTree(tree, nullptr);
    ASSERT_EQ(NamesOf(inFile), (std::vector<std::string>{longName, "Tack"}));
    EXPECT_TRUE(inFile[0].isCustomDataModel);
    EXPECT_EQ(inFile[0].colour.custom.kind, kCustomThreeColor);
    // The long-named line type keeps its stored colour {0.25, 0, 1}, while Tack has the red of a
    // new line type.
    EXPECT_EQ(inFile[0].colour.custom.c.rgb.red, 0.25);
    EXPECT_EQ(inFile[0].colour.custom.c.rgb.green, 0.0);
    EXPECT_EQ(inFile[0].colour.custom.c.rgb.blue, 1.0);
    EXPECT_EQ(inFile[1].colour.custom.c.rgb.red, 1.0);
    // The stored shown names hold only Tack, which was added checked.
    EXPECT_EQ(ShownNames("Custom"), std::optional<std::string>("Tack"));
    ASSERT_EQ(Messages().size(), 1u);  // the long name, when the dialog opened
    EXPECT_EQ(Messages()[0].rfind(LineTypeText::kNameTooLong, 0), 0u);
}

// Deleting the long-named line type in the dialog is saved like any other deletion.
TEST_F(PreferencesDialogTest, ALongNamedLineTypeCanBeDeleted) {
    const std::string longName(40, 'n');
    WritePresets(PresetsWith({RGBEntry("Glue", 1, 0, 1), RGBEntry(longName, 0, 0, 1)}));
    RunPreferences([&](Preferences& p) {
        p.ChooseGroup("Custom");
        // The row is found by its cut text, "n" × 28 followed by "...".
        p.ChooseLineType(std::string(28, 'n') + "...");
        p.remove->click();
        p.Press("OK");
    });
    LineTypeTree tree;
    ReadJsonText(*PresetsText(), tree);
    EXPECT_EQ(NamesOf(ReadPresetsTree(tree, nullptr)), std::vector<std::string>{"Glue"});
}

// Two long names that begin alike are cut to the same text: the row the user works on is the line
// type that changes, and the other keeps its full name.
TEST_F(PreferencesDialogTest, LongNamesCutAlikeAreEditedAndDeletedOneByOne) {
    const std::string first = "Through cut along the outer contour, first sheet";
    const std::string second = "Through cut along the outer contour, second sheet";
    const std::string third = "Through cut along the outer contour, third sheet";
    WritePresets(PresetsWith({RGBEntry(first, 1, 0, 0), RGBEntry(second, 0, 1, 0), RGBEntry(third, 0, 0, 1)}));
    const std::string cut = first.substr(0, 28) + "...";
    std::vector<std::string> rows;
    RunPreferences([&](Preferences& p) {
        p.ChooseGroup("Custom");
        // The third row gets a name of its own, the second is deleted.
        AnswerName("Outer contour 3");
        DoubleClickRow(p.lineTypes, 2);
        ClickRow(p.lineTypes, 1);
        p.remove->click();
        rows = Texts(p.lineTypes);
        p.Press("OK");
    });
    EXPECT_EQ(rows, (std::vector<std::string>{cut, "Outer contour 3"}));
    LineTypeTree tree;
    ReadJsonText(*PresetsText(), tree);
    const std::vector<LineType> inFile = ReadPresetsTree(tree, nullptr);
    ASSERT_EQ(NamesOf(inFile), (std::vector<std::string>{first, "Outer contour 3"}));
    EXPECT_EQ(inFile[0].colour.custom.c.rgb.red, 1.0);
    EXPECT_EQ(inFile[1].colour.custom.c.rgb.blue, 1.0);
}

}  // namespace
}  // namespace ltdialogs
