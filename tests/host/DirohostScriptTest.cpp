// dirohost end to end: a script against a document, its JSON and SVG, and failing lines.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/DirohostRun.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes into a string; a file that is missing or cannot be opened reads as
// an empty string, since nothing is inserted.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DirohostScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name holds the process id and host version, so every test of this fixture
        // gets the same folder; SetUp clears it before making it again, and each test starts empty
        // even if an earlier TearDown did not run.
        fFolder = fs::temp_directory_path() / ("fyrnel-dirohost-" + std::to_string(::getpid()) + "-" +
                                               std::to_string(FYRNEL_TEST_HOST_VERSION));
        fs::remove_all(fFolder);
        fs::create_directories(fFolder);
    }
    void TearDown() override { fs::remove_all(fFolder); }

    // Runs the script; returns dirohost's exit status.
    int Run(const std::string& script) { return testsupport::RunDirohostScript(fFolder, script).status; }

    // The working folder of each run: scripts write their files here, and the tests read err.txt
    // and out.txt from it.
    fs::path fFolder;
};

TEST_F(DirohostScriptTest, ScriptBuildsSavesExportsAndReopens) {
    // The script is given absolute paths inside the test's folder, so the files it saves can be
    // read back here.
    const std::string f = fFolder.string();
    ASSERT_EQ(Run("new 612 792\n"
                  "spot \"Thru-cut\" rgb:ff0000\n"
                  "layer \"Artwork\"\n"
                  "paint rgb:3366cc none\n"
                  "rect 100 700 300 500 \"Logo\"\n"
                  "layer \"Thru-cut\"\n"
                  "paint none spot:Thru-cut 0.25\n"
                  "path 90 710 310 710 310 490 closed \"Outline\"\n"
                  "select \"Outline\"\n"
                  "notify \"AI Document Changed Notifier\"\n"
                  "expect-layers \"Thru-cut\" \"Artwork\" \"Layer 1\"\n"
                  "expect-art \"Outline\" \"Thru-cut\"\n"
                  "save " + f + "/a.json\n"
                  "export " + f + "/a.svg\n"
                  "open " + f + "/a.json\n"
                  "save " + f + "/b.json\n"),
              0)
        << Read(fFolder / "err.txt");
    // b.json is a.json opened and saved again, so byte equality shows that saving is unchanged by
    // a load.
    const std::string json = Read(fFolder / "a.json");
    EXPECT_EQ(json, Read(fFolder / "b.json"));
    // Layers from the top: the last made is on top, "Layer 1" of "new" at the bottom.
    EXPECT_LT(json.find("\"title\": \"Thru-cut\""), json.find("\"title\": \"Artwork\""));
    EXPECT_LT(json.find("\"title\": \"Artwork\""), json.find("\"title\": \"Layer 1\""));
    // The spot colour shows up in SVG as its RGB definition, ff0000, with the 0.25 width given to
    // paint; the process fill of "Logo" keeps 3366cc.
    const std::string svg = Read(fFolder / "a.svg");
    EXPECT_NE(svg.find("<path id=\"Outline\""), std::string::npos);
    EXPECT_NE(svg.find("stroke=\"#ff0000\" stroke-width=\"0.25\""), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#3366cc\" stroke=\"none\""), std::string::npos);
}

// Each bad line fails on its own: the script goes on, the exit status is 1, and err.txt carries
// one message per failing line, prefixed by its script line number.
TEST_F(DirohostScriptTest, FailingLinesAreReportedAndTheRunFails) {
    EXPECT_EQ(Run("new 100 100\n"
                  "frobnicate\n"
                  "rect 1 2 3\n"
                  "select \"nothing\"\n"
                  "open /nonexistent/file.json\n"
                  "menu \"No Such Item\"\n"
                  "tool \"No Such Tool\" click 1 2\n"
                  "rect 0 10 10 0 \"ok\"\n"
                  "expect-layers \"Other\"\n"
                  "expect-art \"ok\" \"Elsewhere\"\n"
                  "save " + (fFolder / "c.json").string() + "\n"),
              1);
    const std::string err = Read(fFolder / "err.txt");
    for (const char* expected : {":2: unknown command \"frobnicate\"", ":3: usage: rect", ":4: no art named",
                                 ":5: cannot read", ":6: no menu item", ":7: no tool",
                                 ":9: the layers are \"Layer 1\"", ":10: \"ok\" is on layer \"Layer 1\""}) {
        EXPECT_NE(err.find(expected), std::string::npos) << expected << "\n" << err;
    }
    // The lines after the failures still ran.
    EXPECT_NE(Read(fFolder / "c.json").find("\"name\": \"ok\""), std::string::npos);
}

// The sample is opened and saved unchanged, so it must already be exactly in the form that saving
// writes.
TEST_F(DirohostScriptTest, SampleDocumentLoads) {
    const std::string sample = std::string(FYRNEL_SOURCE_DIR) + "/host/samples/print-shop.json";
    ASSERT_EQ(Run("open " + sample + "\nsave " + (fFolder / "s.json").string() + "\n"), 0) << Read(fFolder / "err.txt");
    EXPECT_EQ(Read(fFolder / "s.json"), Read(sample));
}

// The register-marks command as a script runs it: disabled without a document; Cancel changes
// nothing; a locked "Regmark" layer is explained in an alert (answered like any dialog) and kept.
TEST_F(DirohostScriptTest, RegisterMarksCommand) {
    const std::string f = fFolder.string();
    EXPECT_EQ(Run("menu \"Add kelvo Register Marks...\"\n"), 1);
    EXPECT_NE(Read(fFolder / "err.txt").find(":1: "), std::string::npos) << Read(fFolder / "err.txt");

    // Cancel first, so "old" stays on "Regmark"; then two OK runs on the locked layer, the second
    // with Cross marks, each replacing what that layer held.
    ASSERT_EQ(Run("new 612 792\n"
                  "rect 100 400 500 100 \"Art\"\n"
                  "layer \"Regmark\"\n"
                  "rect 10 20 20 10 \"old\"\n"
                  "dialog-set \"Corner Marks\" on\n"
                  "dialog-press cancel\n"
                  "menu \"Add kelvo Register Marks...\"\n"
                  "expect-art \"old\" \"Regmark\"\n"
                  // A locked layer of old marks is replaced like any other, without an alert.
                  "layer \"Regmark\" locked\n"
                  "dialog-set \"Corner Marks\" on\n"
                  "dialog-press ok\n"
                  "menu \"Add kelvo Register Marks...\"\n"
                  "expect-layers \"Regmark\" \"Layer 1\"\n"
                  "expect-art \"kelvo Regmark\" \"Regmark\"\n"
                  "layer \"Regmark\" locked\n"  // and again, with crosses
                  "dialog-set \"Shape:\" \"Cross\"\n"
                  "dialog-set \"Corner Marks\" on\n"
                  "dialog-press ok\n"
                  "menu \"Add kelvo Register Marks...\"\n"
                  "expect-layers \"Regmark\" \"Layer 1\"\n"
                  "expect-art \"kelvo Regmark\" \"Regmark\"\n"
                  "save " + f + "/marks.json\n"),
              0)
        << Read(fFolder / "err.txt");
    const std::string json = Read(fFolder / "marks.json");
    // After the OK runs, the art named "old" must be gone from the saved document.
    EXPECT_EQ(json.find("\"name\": \"old\""), std::string::npos) << "the old marks went with the new ones";
    size_t marks = 0;
    // Each search starts one past the last match, so every occurrence is counted once.
    for (size_t at = json.find("\"name\": \"kelvo Regmark\""); at != std::string::npos;
         at = json.find("\"name\": \"kelvo Regmark\"", at + 1)) {
        ++marks;
    }
    // Two runs gave marks, but the second replaced the first, so the count is 5, not 10.
    EXPECT_EQ(marks, 5u);
    // Every dialog was answered: no alert came.
    const std::string log = Read(fFolder / "out.txt") + Read(fFolder / "err.txt");
    EXPECT_EQ(log.find("dialog:"), std::string::npos) << log;
}

// The checks of what the user would notice: each says what it found instead.
TEST_F(DirohostScriptTest, ChecksOfColoursAlertsAndFilesSayWhatTheyFound) {
    // Script lines: 7 to 9 pass, with the hex written in capitals where paint used small letters;
    // 10 and 11 name the wrong colour; 12 passes with no alerts; 13 asks for one; 14 takes a
    // snapshot of a file not yet made; 15 passes while it is still absent; 17 fails since the save
    // at 16 made it; 21 fails after the change at 19 and the save at 20; 22 has no snapshot; 23
    // names a colour that does not exist.
    const std::string doc = (fFolder / "doc.json").string();
    EXPECT_EQ(Run("new 612 792\n"
                  "spot \"Thru-cut\" rgb:ff0000\n"
                  "paint none spot:Thru-cut\n"
                  "rect 100 700 300 500 \"Cut\"\n"
                  "paint none rgb:3366cc\n"
                  "rect 0 10 10 0 \"Blue\"\n"
                  "expect-stroke \"Cut\" spot:Thru-cut\n"
                  "expect-spot \"Thru-cut\" rgb:FF0000\n"
                  "expect-stroke \"Blue\" rgb:3366CC\n"
                  "expect-stroke \"Cut\" spot:Other\n"
                  "expect-spot \"Thru-cut\" rgb:00FF00\n"
                  "expect-alerts\n"
                  "expect-alerts warning \"Nothing\"\n"
                  "file-snapshot " + doc + "\n"
                  "expect-file-unchanged " + doc + "\n"
                  "save " + doc + "\n"
                  "expect-file-unchanged " + doc + "\n"
                  "file-snapshot " + doc + "\n"
                  "rect 20 30 30 20 \"More\"\n"
                  "save " + doc + "\n"
                  "expect-file-unchanged " + doc + "\n"
                  "expect-file-unchanged elsewhere.json\n"
                  "expect-spot \"Blue\" rgb:3366CC\n"),
              1);
    const std::string err = Read(fFolder / "err.txt");
    for (const std::string& expected : std::vector<std::string>{
             ":10: \"Cut\" is stroked with spot:Thru-cut", ":11: \"Thru-cut\" is rgb:FF0000",
          ":13: the alerts shown since the last check are none", ":17: " + doc + " was made",
          ":21: " + doc + " was changed", ":22: no file-snapshot of elsewhere.json",
          ":23: no custom colour \"Blue\""}) {
        EXPECT_NE(err.find(expected), std::string::npos) << expected << "\n" << err;
    }
    // These lines must pass, so no message may carry their numbers.
    for (const char* held : {":7:", ":8:", ":9:", ":12:", ":15:"}) {
        EXPECT_EQ(err.find(held), std::string::npos) << held << "\n" << err;
    }
}

// The register-marks sample job, run as a person runs it from the project folder: here a copy of
// the sample document in the test's own folder.
TEST_F(DirohostScriptTest, RegmarkSampleJob) {
    const fs::path source(FYRNEL_SOURCE_DIR);
    // The job's input and output folders are laid out under the test folder first: the sample is
    // copied to host/samples, and build/regmark-job is made where result.json and result.svg are
    // read.
    fs::create_directories(fFolder / "host/samples");
    fs::create_directories(fFolder / "build/regmark-job");
    fs::copy_file(source / "host/samples/print-shop.json", fFolder / "host/samples/print-shop.json");
    const testsupport::DirohostRun run =
        testsupport::RunDirohost(fFolder, source / "host/samples/regmark-job.dhs", fFolder.string());
    // This run's error text is read from the result itself, not from err.txt.
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string json = Read(fFolder / "build/regmark-job/result.json");
    // An empty text means no result file was written; without this check, the position comparisons
    // below would compare npos values.
    ASSERT_FALSE(json.empty());
    // The new "Regmark" layer must be found in the JSON before the sample's "Die Line" layer,
    // which puts it above.
    EXPECT_LT(json.find("\"title\": \"Regmark\""), json.find("\"title\": \"Die Line\""));
    size_t marks = 0;
    for (size_t at = json.find("\"name\": \"kelvo Regmark\""); at != std::string::npos;
         at = json.find("\"name\": \"kelvo Regmark\"", at + 1)) {
        ++marks;
    }
    EXPECT_EQ(marks, 5u) << "four corner marks and the orientation mark";
    const std::string svg = Read(fFolder / "build/regmark-job/result.svg");
    // The SVG export must name the marks' layer or art somewhere.
    EXPECT_NE(svg.find("Regmark"), std::string::npos);
}

}  // namespace
