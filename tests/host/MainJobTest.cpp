// The main job end to end: the sample session (host/samples/session.dhs) on the sample sticker sheet,
// run by dirohost with the built bundle, as scripts/run-main.sh runs it. The session checks each step
// itself (expect-layers, expect-art, expect-palette-...); this test checks that every check held, that
// the files are written, and that every picture the session takes is a PNG of the expected size.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/Script.h"
#include "host/document/Document.h"
#include "host/document/DocumentJson.h"
#include "tests/support/DirohostRun.h"

namespace {

namespace fs = std::filesystem;

// The files the session's picture lines write (skipping lines commented out), in script order.
std::vector<std::string> GrabsOf(const fs::path& session) {
    std::vector<std::string> files;
    std::ifstream in(session);
    std::string line;
    while (std::getline(in, line)) {
        const std::vector<std::string> words = dh::SplitScriptLine(line);
        if (words.size() == 3 && words[0] == "panel-grab") files.push_back(words[2]);
        if (words.size() == 2 && words[0] == "dialog-grab") files.push_back(words[1]);
    }
    return files;
}

class MainJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The session's paths are relative to the project folder: a scratch copy of its layout, with
        // the sources' host folder linked in.
        fFolder = fs::temp_directory_path() / ("fyrnel-main-job-" + std::to_string(::getpid()) + "-" +
                                               std::to_string(FYRNEL_TEST_HOST_VERSION));
        fs::remove_all(fFolder);
        fs::create_directories(fFolder / "build" / "main-job");
        fs::create_directory_symlink(fs::path(FYRNEL_SOURCE_DIR) / "host", fFolder / "host");
    }
    void TearDown() override { fs::remove_all(fFolder); }

    fs::path fFolder;
};

TEST_F(MainJobTest, TheSessionPreparesTheStickerSheetAndEveryPictureIsWritten) {
    const fs::path session = fs::path(FYRNEL_SOURCE_DIR) / "host" / "samples" / "session.dhs";
    const testsupport::DirohostRun run = testsupport::RunDirohost(fFolder / "run", session, fFolder.string());
    // Every expect-... line held and every dialog was answered.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("dirohost: dialog:"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("alert:"), std::string::npos) << run.err;
    // The layers' contents as the session prints them: the designer's, then the prepared sheet's.
    for (const char* step : {"  layer \"Die Lines\": 10 objects\n  layer \"Artwork\": 9 objects\n",
                             "  layer \"Through Cut\": 2 objects\n  layer \"Kiss Cut\": 6 objects\n"
                             "  layer \"Crease\": 2 objects\n  layer \"Die Lines\": 0 objects\n"
                             "  layer \"Artwork\": 9 objects\n"}) {
        EXPECT_NE(run.out.find(step), std::string::npos) << step << "\n" << run.out;
    }

    const fs::path out = fFolder / "build" / "main-job";
    // Before: the designer's two layers. After: the line types on their own layers, in their spot
    // colours, and the marks on top.
    const std::string before = testsupport::ReadFile(out / "before.svg");
    const std::string after = testsupport::ReadFile(out / "after.svg");
    EXPECT_NE(before.find("<g id=\"Die Lines\""), std::string::npos);
    EXPECT_EQ(before.find("<g id=\"Kiss Cut\""), std::string::npos);
    for (const char* layer : {"<g id=\"Regmark\"", "<g id=\"Through Cut\"", "<g id=\"Kiss Cut\"", "<g id=\"Crease\"",
                              "<g id=\"Artwork\""}) {
        EXPECT_NE(after.find(layer), std::string::npos) << layer;
    }
    const std::string result = testsupport::ReadFile(out / "result.json");
    for (const char* colour : {"\"name\": \"Through Cut\"", "\"name\": \"Kiss Cut\"", "\"name\": \"Crease\""}) {
        EXPECT_NE(result.find(colour), std::string::npos) << colour;
    }

    // The marks placed by hand: the round one, and two crosses drawn with the colours the dialog gave
    // the cross tool: each a plus filled black, on no backing square (a group with a square would be
    // the tool's default paint, a black square).
    const std::unique_ptr<dh::Document> sheet = dh::LoadDocument((out / "result.json").string());
    ASSERT_NE(sheet, nullptr);
    const dh::Layer* marks = sheet->FindLayer("Regmark");
    ASSERT_NE(marks, nullptr);
    int crosses = 0;
    for (const auto& mark : marks->group->children) {
        EXPECT_EQ(mark->name, "kelvo Regmark");
        EXPECT_NE(mark->type, kGroupArt) << "a cross on a black square";
        if (mark->type != kCompoundPathArt) continue;
        ++crosses;
        ASSERT_EQ(mark->children.size(), 1u);
        const dh::Art& plus = *mark->children.front();
        EXPECT_EQ(plus.segments.size(), 12u);
        EXPECT_TRUE(plus.style.fillPaint);
        EXPECT_FALSE(plus.style.strokePaint);
        EXPECT_EQ(plus.style.fill.color.kind, kFourColor);
        EXPECT_EQ(plus.style.fill.color.f.black, 1.0);
    }
    EXPECT_EQ(crosses, 2);
    // The exported sheet shows every mark: none is drawn without fill and stroke.
    std::istringstream svgLines(after);
    int markElements = 0;
    for (std::string line; std::getline(svgLines, line);) {
        if (line.find("id=\"kelvo Regmark\"") == std::string::npos) continue;
        ++markElements;
        EXPECT_EQ(line.find("fill=\"none\" stroke=\"none\""), std::string::npos) << "an invisible mark: " << line;
    }
    EXPECT_EQ(markElements, static_cast<int>(marks->group->children.size()));

    // Each picture is a PNG of its widget's size: the palette's panel, 240 x 248 at the interface
    // scale 1; each dialog as it lays itself out, the same in light and dark.
    const std::vector<std::string> grabs = GrabsOf(session);
    ASSERT_GE(grabs.size(), 2u);
    std::map<std::string, QSize> dialogSizes;
    for (const std::string& grab : grabs) {
        SCOPED_TRACE(grab);
        QImageReader reader(QString::fromStdString((fFolder / grab).string()));
        EXPECT_EQ(reader.format(), "png");
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        const std::string name = fs::path(grab).filename().string();
        if (name.rfind("palette", 0) == 0) {
            EXPECT_EQ(image.size(), QSize(240, 248));
        } else {
            EXPECT_GE(image.width(), 200);
            EXPECT_GE(image.height(), 150);
            const std::string kind = name.substr(0, name.rfind('-'));
            if (dialogSizes.count(kind)) {
                EXPECT_EQ(image.size(), dialogSizes[kind]);
            }
            dialogSizes[kind] = image.size();
        }
        // Not one flat colour: the widget was painted.
        std::set<QRgb> colours;
        for (int y = 0; y < image.height() && colours.size() < 3; y += 4) {
            for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
        }
        EXPECT_GE(colours.size(), 3u);
    }
}

}  // namespace
