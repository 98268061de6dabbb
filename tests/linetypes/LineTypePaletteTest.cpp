// The palette "Create Line Type Layers" in the started plug-in: its rows, its panel, enabling with
// the document, creating layers, converting selected art by a click on a row and following the
// selection of line-type art.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/TQADM_PushButtons.h"
#include "host/HostActions.h"
#include "host/document/Document.h"
#include "host/suites/Panels.h"
#include "linetypes/CutLayerDialog.h"
#include "linetypes/CutLayerList.h"
#include "linetypes/CutPlugin.h"
#include "linetypes/LineTypeArt.h"
#include "linetypes/LineTypeColors.h"
#include "linetypes/LineTypeMessages.h"
#include "linetypes/LineTypePreferences.h"
#include "qtmanager/QtManager.h"
#include "tests/support/InProcessHost.h"
#include "wrapper/HXW_Swatches.h"

namespace fs = std::filesystem;

namespace {

using Strings = std::vector<std::string>;

// The rows the palette lists by default, in order. The preferences test also expects them while a
// stored change is not yet reloaded.
const Strings kStandard = {"Through Cut", "Kiss Cut", "Crease", "Perforation",
                           "V-Cut", "Reverse Crease", "Score", "Registration"};

class LineTypePaletteTest : public ::testing::Test {
protected:
    // Each test gets a fresh folder named by process id and test name, holding the shared data
    // folder and the prefs file. Stored choices from one test therefore never reach another.
    void SetUp() override {
        const int version = FYRNEL_TEST_HOST_VERSION;
        fFolder = fs::temp_directory_path() /
                  ("fyrnel-palette-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(fFolder);
        fs::create_directories(fFolder / "shared");
        dh::HostOptions options = testsupport::OptionsFor(version, FYRNEL_TEST_BUNDLE);
        options.sharedDataFolder = (fFolder / "shared").string();
        options.prefsFile = (fFolder / "prefs.json").string();
        fHost = std::make_unique<testsupport::InProcessHost>(options);
        ASSERT_EQ(fHost->Startup(), 0);
        TQADMQtManager::QtManager::IncreaseDialogCount();
        // The sink captures this fixture, so TearDown removes it before the fixture is destroyed.
        // Collecting the texts lets tests require that no message was shown.
        SetLineTypeMessageSink([this](const std::string& text) { fMessages.push_back(text); });
        ASSERT_NE(CutPlugin::GetInstance(), nullptr);
        fPalette = CutPlugin::GetInstance()->GetLayerDialog();
        ASSERT_NE(fPalette, nullptr);
        fList = fPalette->GetList();
        ASSERT_NE(fList, nullptr);
    }

    // The host is shut down first. Qt's deferred deletes are then delivered, so widgets scheduled
    // for deletion are gone before the dialog count drops and the host is freed. The folder is
    // removed last.
    void TearDown() override {
        SetLineTypeMessageSink(nullptr);
        if (fHost) fHost->Shutdown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TQADMQtManager::QtManager::DecreaseDialogCount();
        fHost.reset();
        fs::remove_all(fFolder);
    }

    // The result is dereferenced without a check, so the palette's panel must already be
    // registered with the host.
    dh::PanelRecord& Panel() { return *dh::FindPanel(fPalette->GetPanel()); }

    // The panel is shown the way a user would show it. The wait makes sure the palette is on
    // screen before the tests read pixels or click.
    void ShowPanel() {
        dh::UserShowPanel(Panel(), true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fPalette->GetPaletteWidget()));
        QCoreApplication::processEvents();
    }

    dh::Document& OpenDocument() {
        // Flushing deferred work lets the plug-in handle the document change before the test goes
        // on.
        fHost->SetDocument(std::make_unique<dh::Document>(612, 792));
        fHost->FlushDeferred();
        return *fHost->CurrentDocument();
    }

    Strings Rows() {
        Strings rows;
        for (int i = 0; i < fList->CountEntries(); ++i) {
            rows.push_back(static_cast<CutLayerEntry*>(fList->EntryAt(i))->GetName());
        }
        return rows;
    }

    int Row(const std::string& name) {
        for (int i = 0; i < fList->CountEntries(); ++i) {
            if (static_cast<CutLayerEntry*>(fList->EntryAt(i))->GetName() == name) return i;
        }
        // An unknown name fails the test, and row 0 is returned so that the caller can still run.
        ADD_FAILURE() << "no row " << name;
        return 0;
    }

    // The user clicks the row of the line type.
    void ClickRow(const std::string& name, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QRect r = fList->visualItemRect(fList->item(Row(name)));
        QTest::mouseClick(fList->viewport(), Qt::LeftButton, modifiers, r.center());
        // Committing the list's pending selection and then flushing the host's deferred work means
        // any conversion the click causes has finished when ClickRow returns.
        fList->CommitPendingSelection();
        QCoreApplication::processEvents();
        fHost->FlushDeferred();
    }

    void Press(qTQADM::TQADM_TextPushButton* button) {
        // A hidden or disabled button fails the test here instead of silently ignoring the click.
        ASSERT_TRUE(button->isVisible());
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        fHost->FlushDeferred();
    }

    // A path on the layer painted as line-type art of the row's line type.
    dh::Art* LineTypePath(dh::Layer* layer, const std::string& row, const std::string& name) {
        // The path is stroked with the colour of the row's line type from a spot swatch found or
        // made under that name in "Cut Line Types", with overprint set. Later tests expect
        // GetArtLineType to read this art as that line type.
        LineType lineType = static_cast<CutLayerEntry*>(fList->EntryAt(Row(row)))->GetLineType();
        HXW_ColorArea colour;
        colour.custom = lineType.colour.custom;
        if (!lineType.isCustomDataModel) colour.color = lineType.colour.color;
        EXPECT_NE(HXW_FindOrCreateSpotSwatch(lineType.isCustomDataModel, lineType.name, colour, "Cut Line Types"),
                  nullptr);
        AIPathStyle style{};
        style.strokePaint = true;
        style.stroke.color = colour.color;
        style.stroke.overprint = true;
        style.stroke.width = 1;
        style.stroke.miterLimit = 4;
        return Path(layer, name, style);
    }

    dh::Art* Path(dh::Layer* layer, const std::string& name, const AIPathStyle& style) {
        // The art is appended already selected, as a two-anchor path from (0, 0) to (10, 10), so
        // the plug-in's selection-based commands act on it.
        dh::Art* art = fHost->CurrentDocument()->AppendArt(layer->group.get(), kPathArt);
        art->name = name;
        art->attributes |= kArtSelected;
        art->style = style;
        art->segments = {AIPathSegment{{0, 0}, {0, 0}, {0, 0}, true}, AIPathSegment{{10, 10}, {10, 10}, {10, 10}, true}};
        return art;
    }

    // Gray fill with no stroke: art that is not line-type art. A click should convert it, while a
    // deselecting click should leave its fill.
    static AIPathStyle Filled() {
        AIPathStyle style{};
        style.fillPaint = true;
        style.fill.color.kind = kGrayColor;
        style.fill.color.g.gray = 0.5;
        return style;
    }

    static std::string LineTypeOf(dh::Art* art) {
        std::string name;
        // "-" stands for art that has no line type.
        return GetArtLineType(dh::ToHandle<AIArtHandle>(art), name) ? name : "-";
    }

    Strings LayerTitles() {
        Strings titles;
        // Titles are listed in the order the document keeps its layers, which the create test
        // checks.
        for (const auto& layer : fHost->CurrentDocument()->Layers()) titles.push_back(layer->title);
        return titles;
    }

    fs::path fFolder;
    std::unique_ptr<testsupport::InProcessHost> fHost;
    CutLayerDialog* fPalette = nullptr;
    CutLayerList* fList = nullptr;
    Strings fMessages;
};

TEST_F(LineTypePaletteTest, ListsTheShownLineTypesInAResizablePanelOfFixedWidth) {
    // The panel has a fixed width of 240, since its minimum and maximum widths match. It resizes
    // only in height, in steps of 21, the same as the fixed row height.
    EXPECT_EQ(Rows(), kStandard);
    dh::PanelRecord& panel = Panel();
    EXPECT_EQ(panel.id, "Create Line Type Layers");
    EXPECT_TRUE(panel.resizable);
    EXPECT_EQ(panel.minimum.width, 240);
    EXPECT_EQ(panel.maximum.width, 240);
    EXPECT_EQ(panel.minimum.height, 248);
    EXPECT_EQ(panel.verticalStep, 21);
    EXPECT_EQ(fPalette->GetFlyoutMenu(), nullptr);
    EXPECT_TRUE(fList->IsMultiSelect());
    EXPECT_EQ(fList->GetFixedEntryHeight(), 21);
    // The create button is shown below the list, the move button hidden in its place.
    EXPECT_FALSE(fPalette->GetCreateButton()->isHidden());
    EXPECT_TRUE(fPalette->GetMoveButton()->isHidden());
    EXPECT_EQ(fPalette->GetCreateButton()->geometry(), fPalette->GetMoveButton()->geometry());
    EXPECT_LT(fList->geometry().bottom(), fPalette->GetCreateButton()->geometry().top());
    EXPECT_EQ(fPalette->GetCreateButton()->text(), "Create Line Type Layer");
}

TEST_F(LineTypePaletteTest, EachRowShowsItsLineTypesColourInAFramedSwatchBeforeTheName) {
    OpenDocument();
    ShowPanel();
    // The list is made tall enough for nine rows. Rows whose rectangle runs past the grabbed image
    // are skipped below.
    fList->resize(fList->width(), 21 * 9);
    QCoreApplication::processEvents();
    const QImage image = fList->viewport()->grab().toImage();
    QColor frame;
    for (int row = 0; row < fList->CountEntries(); ++row) {
        auto* entry = static_cast<CutLayerEntry*>(fList->EntryAt(row));
        const QRect r = fList->visualItemRect(entry);
        if (r.bottom() >= image.height()) break;
        AIRGBColor rgb{};
        AIColorToAIRGBColor(entry->GetLineType().ToAIColor(), false, &rgb);
        // AIRGBColor components are 16-bit, so shifting right by 8 gives the 8-bit screen value;
        // for example 65535 >> 8 is 255. Both sample points inside the swatch must show it.
        const QColor expected(rgb.red >> 8, rgb.green >> 8, rgb.blue >> 8);
        EXPECT_EQ(image.pixelColor(r.left() + 10, r.top() + 10), expected) << entry->GetName();
        EXPECT_EQ(image.pixelColor(r.left() + 4, r.top() + 4), expected) << entry->GetName();
        // The frame is drawn over the swatch's edge, in one colour for every row.
        if (row == 0) {
            frame = image.pixelColor(r.left() + 3, r.top() + 10);
            EXPECT_NE(frame, expected);
        }
        EXPECT_EQ(image.pixelColor(r.left() + 3, r.top() + 10), frame) << entry->GetName();
        // The name is drawn right of the swatch column only.
        EXPECT_EQ(image.pixelColor(r.left() + 18, r.top() + 10), image.pixelColor(r.left() + 1, r.top() + 10));
    }
}

TEST_F(LineTypePaletteTest, FollowsTheHostsInterfaceBrightness) {
    ShowPanel();
    // The host look switches to its dark scheme and back as the host's brightness changes.
    for (const auto& [brightness, dark] : {std::pair<double, bool>{0.0, true}, {1.0, false}}) {
        fHost->MutableOptions().uiBrightness = brightness;
        ASSERT_EQ(fHost->Notify("AI UI Brightness Changed Notifier"), 0);
        EXPECT_EQ(qApp->property("_tqadm_dvagui_darkmode").toBool(), dark) << brightness;
    }
}

TEST_F(LineTypePaletteTest, IsEnabledExactlyWhileADocumentIsOpen) {
    // Showing the panel is not enough; only an open document enables the palette, and removing the
    // document disables it again.
    EXPECT_FALSE(fPalette->isEnabled());
    ShowPanel();
    EXPECT_FALSE(fPalette->isEnabled());
    OpenDocument();
    EXPECT_TRUE(fPalette->isEnabled());
    fHost->SetDocument(nullptr);
    fHost->FlushDeferred();
    EXPECT_FALSE(fPalette->isEnabled());
}

TEST_F(LineTypePaletteTest, CreateMakesTheSelectedRowsLayersBelowTheOtherPluginsLayers) {
    dh::Document& doc = OpenDocument();
    doc.AppendLayer("Artwork");
    doc.AppendLayer("Quillaret");
    ShowPanel();
    ClickRow("Crease");
    EXPECT_EQ(fPalette->GetCreateButton()->text(), "Create Line Type Layer");
    // With two rows selected the button label becomes plural.
    ClickRow("Through Cut", Qt::ControlModifier);
    EXPECT_EQ(fPalette->GetCreateButton()->text(), "Create Line Type Layers");
    Press(fPalette->GetCreateButton());
    // The new layers are expected between the two existing ones. Through Cut comes before Crease,
    // which follows the list's order rather than the order of the clicks.
    EXPECT_EQ(LayerTitles(), (Strings{"Quillaret", "Through Cut", "Crease", "Artwork"}));
    EXPECT_TRUE(fMessages.empty());
}

TEST_F(LineTypePaletteTest, ClickingARowGivesTheSelectedArtItsLineTypeAndThenFollowsIt) {
    dh::Document& doc = OpenDocument();
    dh::Art* art = Path(doc.AppendLayer("Artwork"), "die line", Filled());
    ShowPanel();
    ClickRow("Kiss Cut");
    // A user click converts the selected filled art to that row's line type.
    EXPECT_EQ(LineTypeOf(art), "Kiss Cut");
    // The art-properties notification selects that row alone and offers the move.
    EXPECT_EQ(fList->SelectedNames(), Strings{"Kiss Cut"});
    EXPECT_EQ(fList->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_TRUE(fPalette->GetCreateButton()->isHidden());
    EXPECT_FALSE(fPalette->GetMoveButton()->isHidden());
    // One click picks one line type to convert to.
    ClickRow("Crease");
    EXPECT_EQ(LineTypeOf(art), "Crease");
    EXPECT_EQ(fList->SelectedNames(), Strings{"Crease"});
}

TEST_F(LineTypePaletteTest, AClickThatDeselectsARowConvertsNothing) {
    dh::Document& doc = OpenDocument();
    dh::Art* art = Path(doc.AppendLayer("Artwork"), "die line", Filled());
    ShowPanel();
    // Rows chosen by the program reach nobody.
    fList->EntryAt(Row("Crease"))->Select(true);
    fList->EntryAt(Row("Score"))->Select(true);
    EXPECT_EQ(LineTypeOf(art), "-");
    ClickRow("Score", Qt::ControlModifier);  // deselects Score, Crease stays selected
    EXPECT_EQ(fList->SelectedNames(), Strings{"Crease"});
    EXPECT_EQ(LineTypeOf(art), "-");
    // The fill is still painted, which shows the art was not restyled.
    EXPECT_TRUE(art->style.fillPaint);
}

TEST_F(LineTypePaletteTest, SelectedLineTypeArtSelectsItsRowsAndMoveTakesItToItsLayers) {
    dh::Document& doc = OpenDocument();
    dh::Layer* artwork = doc.AppendLayer("Artwork");
    ShowPanel();
    dh::Art* cut = LineTypePath(artwork, "Through Cut", "outline");
    dh::Art* crease = LineTypePath(artwork, "Crease", "fold");
    // The notification makes the palette read the selection. Both rows are selected, because the
    // art carries two line types.
    fHost->Notify("AI Art Properties Changed Notifier");
    EXPECT_EQ(fList->SelectedNames(), (Strings{"Through Cut", "Crease"}));
    EXPECT_TRUE(fPalette->GetCreateButton()->isHidden());
    EXPECT_FALSE(fPalette->GetMoveButton()->isHidden());
    EXPECT_EQ(LineTypeOf(cut), "Through Cut");  // selecting the rows converted nothing
    EXPECT_EQ(LineTypeOf(crease), "Crease");
    // Move puts each piece of art on a layer named after its line type, creating the layer when it
    // is missing.
    Press(fPalette->GetMoveButton());
    ASSERT_NE(doc.FindLayer("Through Cut"), nullptr);
    ASSERT_NE(doc.FindLayer("Crease"), nullptr);
    EXPECT_EQ(cut->layer, doc.FindLayer("Through Cut"));
    EXPECT_EQ(crease->layer, doc.FindLayer("Crease"));
    EXPECT_TRUE(fMessages.empty());
    // With nothing selected the list takes several rows again.
    doc.SelectAll(false);
    fHost->Notify("AI Art Properties Changed Notifier");
    EXPECT_TRUE(fList->SelectedNames().empty());
    EXPECT_EQ(fList->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_FALSE(fPalette->GetCreateButton()->isHidden());
    EXPECT_FALSE(fPalette->GetCreateButton()->isEnabled());
}

TEST_F(LineTypePaletteTest, NotificationsWhileThePanelIsHiddenLeaveItAlone) {
    dh::Document& doc = OpenDocument();
    LineTypePath(doc.AppendLayer("Artwork"), "Crease", "fold");
    fHost->Notify("AI Art Properties Changed Notifier");
    // The panel was never shown, so even with a document open the notification selects no row and
    // the palette stays disabled.
    EXPECT_TRUE(fList->SelectedNames().empty());
    EXPECT_FALSE(fPalette->isEnabled());
}

TEST_F(LineTypePaletteTest, NothingReachesThePaletteAfterApplicationShutdown) {
    OpenDocument();
    ShowPanel();
    ASSERT_EQ(fHost->Notify("AI Application Shutdown Notifier"), 0);
    // After shutdown the plug-in no longer has a palette, and later notifications still return 0.
    EXPECT_EQ(CutPlugin::GetInstance()->GetLayerDialog(), nullptr);
    EXPECT_EQ(fHost->Notify("AI Document Changed Notifier"), 0);
    EXPECT_EQ(fHost->Notify("AI Art Properties Changed Notifier"), 0);
    // fPalette no longer points at a live palette, so it is cleared.
    fPalette = nullptr;
}

TEST_F(LineTypePaletteTest, ItsMenuItemShowsAndHidesThePanelAndIsCheckedWhileItIsShown) {
    const int version = FYRNEL_TEST_HOST_VERSION;
    // The submenu group's name depends on the host version: from 26 on it has no trailing blank.
    // The groups with one or two trailing blanks are distinct names.
    const std::string submenu = version >= 26 ? "fyrnel" : "fyrnel ";
    ASSERT_NE(fHost->UI().FindGroup(submenu), nullptr);
    for (const char* group : {"Morvane", "Morvane ", "Morvane  ", "MorvaneHelpCustom"}) {
        EXPECT_NE(fHost->UI().FindGroup(group), nullptr) << "'" << group << "'";
    }
    dh::MenuItemRecord* item = fHost->UI().FindItemByText("Create Line Type Layers");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->group, submenu);
    EXPECT_EQ(item->options, 1);
    EXPECT_FALSE(fPalette->IsPanelShown());
    // The host asks for the check mark before each command.
    ASSERT_EQ(dh::ChooseMenuItem(*fHost, *item), 0);
    EXPECT_TRUE(fPalette->IsPanelShown());
    // The check mark was set before this command, while the panel was still hidden. It is the
    // second command that sees it checked and hides the panel.
    EXPECT_FALSE(item->checked);
    ASSERT_EQ(dh::ChooseMenuItem(*fHost, *item), 0);
    EXPECT_TRUE(item->checked);
    EXPECT_FALSE(fPalette->IsPanelShown());
    // After the application's shut-down the command finds no palette and does nothing.
    ASSERT_EQ(fHost->Notify("AI Application Shutdown Notifier"), 0);
    EXPECT_EQ(dh::ChooseMenuItem(*fHost, *item), 0);
    // Without a palette the command returns 0 and leaves the item unchecked.
    EXPECT_FALSE(item->checked);
    fPalette = nullptr;
}

// Runs the command; the modal dialog it opens is answered by pressing the button of that text, or
// cancelled as Esc does ("cancel"). Returns the dialog's title ("" when none opened).
std::string AnswerModalDuring(const std::function<void()>& command, const std::string& press) {
    std::string title;
    QTimer watch;
    // The timer fires while the command runs its modal loop. The first visible dialog is handled
    // once, and after that the non-empty title makes later ticks skip everything.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            if (!dialog || !dialog->isVisible() || !title.empty()) continue;
            title = dialog->windowTitle().toStdString();
            watch.stop();
            if (press == "cancel") {
                dialog->reject();
                return;
            }
            for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                if (button->text().toStdString() == press) {
                    button->click();
                    return;
                }
            }
            // When no button has the text, the failure is recorded and the dialog rejected anyway,
            // so the command can return.
            ADD_FAILURE() << "no button " << press;
            dialog->reject();
            return;
        }
    });
    // The timer polls every 5 ms. The call to command() blocks until the dialog is answered.
    watch.start(5);
    command();
    return title;
}

TEST_F(LineTypePaletteTest, ThePreferencesItemReloadsThePaletteOnlyAfterOK) {
    dh::MenuItemRecord* item = fHost->UI().FindItemByText("fyrnel Preferences...");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->group, "Morvane ");
    EXPECT_EQ(item->options, 0);
    ShowPanel();
    // The stored choice changes behind the palette's back: it shows what it read before.
    dh::Preferences::Value shown;
    shown.type = dh::Preferences::Type::String;
    shown.s = "Through Cut|Kiss Cut";
    // The stored choice is written straight into the preferences, bypassing both the dialog and
    // the palette.
    fHost->Prefs().Put(kLineTypesPreferencePrefix, "Standard", shown);
    ASSERT_EQ(Rows(), kStandard);

    const std::string title =
        AnswerModalDuring([&] { EXPECT_EQ(dh::ChooseMenuItem(*fHost, *item), 0); }, "cancel");
    EXPECT_EQ(title, "Create Line Type Layers Preferences");
    EXPECT_EQ(Rows(), kStandard) << "Cancel reloads nothing";

    AnswerModalDuring([&] { ASSERT_EQ(dh::ChooseMenuItem(*fHost, *item), 0); }, "OK");
    // OK reloads the palette, so the rows become the stored list in its stored order.
    EXPECT_EQ(Rows(), (Strings{"Through Cut", "Kiss Cut"}));
}

TEST_F(LineTypePaletteTest, TheLegalNoticesItemShowsTheNoticesInTheHelpMenu) {
    dh::MenuItemRecord* item = fHost->UI().FindItemByText("Legal Notices...");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->group, "MorvaneHelpCustom");
    EXPECT_EQ(item->options, 0);
    // The legal notices dialog is answered with OK, and its title must be "Legal Notices".
    EXPECT_EQ(AnswerModalDuring([&] { EXPECT_EQ(dh::ChooseMenuItem(*fHost, *item), 0); }, "OK"), "Legal Notices");
    // Without a palette (after the application's shut-down) the preferences still run and return 0.
    ASSERT_EQ(fHost->Notify("AI Application Shutdown Notifier"), 0);
    fPalette = nullptr;
    dh::MenuItemRecord* preferences = fHost->UI().FindItemByText("fyrnel Preferences...");
    // Even without a palette, the preferences dialog opens with its usual title and the command
    // returns 0.
    EXPECT_EQ(AnswerModalDuring([&] { EXPECT_EQ(dh::ChooseMenuItem(*fHost, *preferences), 0); }, "OK"),
              "Create Line Type Layers Preferences");
}

}  // namespace
