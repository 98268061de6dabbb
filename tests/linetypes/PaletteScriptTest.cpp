// The line-type palette driven by dirohost scripts as a user drives it: clicks on its rows (with
// Ctrl/Cmd and Shift), presses of its buttons, and checks of its rows, selection and buttons; and
// pictures of the palette and of a modal dialog written by the scripts.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/DirohostRun.h"

namespace {

namespace fs = std::filesystem;
using testsupport::DirohostRun;

const char* const kRows =
    "\"Through Cut\" \"Kiss Cut\" \"Crease\" \"Perforation\" \"V-Cut\" \"Reverse Crease\" \"Score\" \"Registration\"";

// Each test gets a private folder for its script's output; the folder is removed again afterwards.
class PaletteScriptTest : public ::testing::Test {
protected:
    // The test name is part of the folder name, so tests in the same process never share pictures.
    void SetUp() override {
        fFolder = fs::temp_directory_path() /
                  ("fyrnel-palette-script-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(fFolder);
    }
    void TearDown() override { fs::remove_all(fFolder); }

    // Runs the script after showing the palette on a document with plain art: "Box" on "Artwork",
    // "Outline" and "Fold" (stroked paths) above it on the same layer.
    DirohostRun RunOnDocument(const std::string& script) {
        return testsupport::RunDirohostScript(fFolder, "new 612 792\n"
                                                       "layer \"Artwork\"\n"
                                                       "rect 100 700 300 500 \"Box\"\n"
                                                       "path 90 710 310 710 310 490 closed \"Outline\"\n"
                                                       "path 200 700 200 500 \"Fold\"\n"
                                                       "panel-show \"Create Line Type Layers\"\n" +
                                                           script);
    }

    fs::path fFolder;
};

TEST_F(PaletteScriptTest, ShowsTheLineTypesAndIsDisabledWithoutADocument) {
    const DirohostRun run = testsupport::RunDirohostScript(
        fFolder, std::string("palette-click \"Crease\"\n"  // not shown yet
                             "panel-show \"Create Line Type Layers\"\n"
                             "expect-palette-rows ") +
                     kRows +
                     "\n"
                     "expect-palette-selected\n"
                     "expect-palette-button \"Create Line Type Layer\" disabled\n"
                     "expect-palette-button \"Move Selection to Line Type Layers\" hidden\n"
                     "palette-click \"Crease\"\n"
                     "palette-press \"Create Line Type Layer\"\n"
                     "palette-click \"Nonesuch\"\n"
                     "expect-palette-rows \"Crease\"\n"
                     "expect-palette-button \"Create Line Type Layer\" enabled\n"
                     "expect-palette-button \"Frobnicate\" enabled\n"
                     "palette-click \"Crease\" alt\n");
    // Status 1 records only that some line failed; the messages below say which.
    EXPECT_EQ(run.status, 1);
    for (const char* expected :
         {":1: palette-click: no palette is shown", ":7: palette-click: the palette is disabled",
          ":8: palette-press: the button \"Create Line Type Layer\" is disabled",
          ":9: palette-click: no row \"Nonesuch\"; the rows are \"Through Cut\" \"Kiss Cut\"",
          ":10: expect-palette-rows: the rows are \"Through Cut\"",
          ":11: expect-palette-button: \"Create Line Type Layer\" is disabled",
          ":12: expect-palette-button: no button \"Frobnicate\"; the palette's buttons are \"Create Line Type Layer\" "
          "\"Move Selection to Line Type Layers\"",
          ":13: palette-click: ctrl, cmd or shift, not alt"}) {
        EXPECT_NE(run.err.find(expected), std::string::npos) << expected << "\n" << run.err;
    }
    // The lines that held passed.
    for (const char* line : {":2:", ":3:", ":4:", ":5:", ":6:"}) {
        EXPECT_EQ(run.err.find(line), std::string::npos) << line << "\n" << run.err;
    }
}

// A plain click selects one row, a cmd click adds one, and a shift click extends from the current
// row (Through Cut after the cmd click) down to Score, giving seven rows. The five ctrl clicks
// then take five of those rows away. With two rows chosen, the button's text turns plural. The new
// layers go directly under the layer the script created.
TEST_F(PaletteScriptTest, CreateMakesTheClickedRowsLayersInTheirPlace) {
    const DirohostRun run = RunOnDocument(
        "layer \"Quillaret\"\n"
        "expect-palette-button \"Create Line Type Layer\" disabled\n"
        "palette-click \"Crease\"\n"
        "expect-palette-selected \"Crease\"\n"
        "expect-palette-button \"Create Line Type Layer\" enabled\n"
        "palette-click \"Through Cut\" cmd\n"
        "expect-palette-selected \"Through Cut\" \"Crease\"\n"
        "expect-palette-button \"Create Line Type Layers\" enabled\n"
        "palette-click \"Score\" shift\n"  // from the current row down to Score
        "expect-palette-selected \"Through Cut\" \"Kiss Cut\" \"Crease\" \"Perforation\" \"V-Cut\" \"Reverse Crease\" "
        "\"Score\"\n"
        "palette-click \"Kiss Cut\" ctrl\n"
        "palette-click \"Perforation\" ctrl\n"
        "palette-click \"V-Cut\" ctrl\n"
        "palette-click \"Reverse Crease\" ctrl\n"
        "palette-click \"Score\" ctrl\n"
        "expect-palette-selected \"Through Cut\" \"Crease\"\n"
        "palette-press \"Create Line Type Layers\"\n"
        // Below the other plug-in's layer, above the artwork.
        "expect-layers \"Quillaret\" \"Through Cut\" \"Crease\" \"Artwork\" \"Layer 1\"\n"
        // No art was selected: nothing was converted.
        "expect-art \"Outline\" \"Artwork\"\n");
    EXPECT_EQ(run.status, 0) << run.err;
}

// A click on a row with art selected gives that art the row's line type, replacing any earlier
// one: Outline goes from Kiss Cut to Through Cut. A ctrl click that deselects a row changes no
// art. With Outline and Fold both selected, both rows show until Crease is deselected, and each
// path keeps its own line type afterwards.
TEST_F(PaletteScriptTest, AClickOnARowConvertsTheSelectedArtAndADeselectingClickConvertsNothing) {
    const DirohostRun run = RunOnDocument(
        "select \"Outline\"\n"
        "palette-click \"Kiss Cut\"\n"
        // The palette follows the converted art: its row alone, and the move button.
        "expect-palette-selected \"Kiss Cut\"\n"
        "expect-palette-button \"Move Selection to Line Type Layers\" enabled\n"
        "palette-click \"Through Cut\"\n"
        "expect-palette-selected \"Through Cut\"\n"
        "select none\n"
        "select \"Fold\"\n"
        "expect-palette-selected\n"
        "palette-click \"Crease\"\n"
        "select \"Outline\"\n"
        "expect-palette-selected \"Through Cut\" \"Crease\"\n"
        // Deselecting Crease converts neither path to anything.
        "palette-click \"Crease\" ctrl\n"
        "expect-palette-selected \"Through Cut\"\n"
        "select none\n"
        "select \"Fold\"\n"
        "expect-palette-selected \"Crease\"\n"
        "select none\n"
        "select \"Outline\"\n"
        "expect-palette-selected \"Through Cut\"\n"
        // The box was never selected: no line type.
        "select none\n"
        "select \"Box\"\n"
        "expect-palette-selected\n"
        "expect-palette-button \"Create Line Type Layer\" disabled\n");
    EXPECT_EQ(run.status, 0) << run.err;
}

// With line-type art selected, the create button is hidden and the move button appears. Pressing
// move puts each path on the layer of its line type and leaves art without a line type, like Box,
// where it was.
TEST_F(PaletteScriptTest, SelectedLineTypeArtSelectsItsRowsAndMoveTakesItToItsLayers) {
    const DirohostRun run = RunOnDocument(
        "select \"Outline\"\n"
        "palette-click \"Through Cut\"\n"
        "select none\n"
        "select \"Fold\"\n"
        "palette-click \"Crease\"\n"
        "select none\n"
        "expect-palette-selected\n"
        "expect-palette-button \"Move Selection to Line Type Layers\" hidden\n"
        "select \"Outline\"\n"
        "select \"Fold\"\n"
        "expect-palette-selected \"Through Cut\" \"Crease\"\n"
        "expect-palette-button \"Create Line Type Layer\" hidden\n"
        "expect-palette-button \"Move Selection to Line Type Layers\" enabled\n"
        "palette-press \"Move Selection to Line Type Layers\"\n"
        "expect-layers \"Through Cut\" \"Crease\" \"Artwork\" \"Layer 1\"\n"
        "expect-art \"Outline\" \"Through Cut\"\n"
        "expect-art \"Fold\" \"Crease\"\n"
        "expect-art \"Box\" \"Artwork\"\n");
    EXPECT_EQ(run.status, 0) << run.err;
}

// The mean lightness of a picture, 0 to 255.
double Lightness(const QImage& image) {
    // Sums QColor::lightness (0 to 255) over every pixel and divides by the pixel count, so a
    // uniformly white image gives 255.
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) sum += QColor(image.pixel(x, y)).lightness();
    }
    return sum / (image.width() * image.height());
}

TEST_F(PaletteScriptTest, PicturesOfThePaletteInTheHostsBrightnessAndOfARunningDialog) {
    const std::string f = fFolder.string();
    const DirohostRun run = RunOnDocument(
        "panel-grab \"Create Line Type Layers\" " + f + "/light.png\n"
        "ui-brightness 0\n"
        "panel-grab \"Create Line Type Layers\" " + f + "/dark.png\n"
        // The box is no line-type art: moving it with a through cut brings up the plug-in's message,
        // grabbed as it runs.
        "select \"Outline\"\n"
        "palette-click \"Through Cut\"\n"
        "select all\n"
        "dialog-grab " + f + "/message.png\n"
        "dialog-press ok\n"
        "palette-press \"Move Selection to Line Type Layers\"\n"
        "panel-grab \"Create Line Type Layers\" /nonexistent-folder/p.png\n"
        "panel-hide \"Create Line Type Layers\"\n"
        "panel-grab \"Create Line Type Layers\" " + f + "/hidden.png\n");
    // Status 1 comes from the two planned panel-grab failures.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(":16: panel-grab: cannot write /nonexistent-folder/p.png"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(":18: panel-grab: the panel Create Line Type Layers is hidden"), std::string::npos)
        << run.err;
    // The modal raised by the move must be handled by the script's dialog-press, with no dialog
    // report from the host in run.err.
    EXPECT_EQ(run.err.find("dirohost: dialog:"), std::string::npos) << run.err;
    const QImage light(QString::fromStdString(f + "/light.png"));
    const QImage dark(QString::fromStdString(f + "/dark.png"));
    const QImage message(QString::fromStdString(f + "/message.png"));
    // The palette at its panel's size, in the host's light and then dark scheme.
    ASSERT_FALSE(light.isNull());
    ASSERT_FALSE(dark.isNull());
    // A grab is the panel's size, 240 by 248, in both colour schemes.
    EXPECT_EQ(light.size(), QSize(240, 248));
    EXPECT_EQ(dark.size(), light.size());
    // Mean lightness over 150 for the light scheme and under 100 after ui-brightness 0 shows that
    // the dark scheme reached the palette.
    EXPECT_GT(Lightness(light), 150);
    EXPECT_LT(Lightness(dark), 100);
    ASSERT_FALSE(message.isNull());
    EXPECT_GT(message.width(), 100);
    EXPECT_GT(message.height(), 50);
    // The grab of a hidden panel fails without writing a file.
    EXPECT_FALSE(std::filesystem::exists(fFolder / "hidden.png"));
}

}  // namespace
