// A host that refuses one operation (dirohost --fail-operation) while the user places register marks
// with the menu command or the tools, or converts art with the palette: the plug-in leaves nothing
// half made behind (no extra or untitled layers, no unnamed, unpainted or empty marks, no extra or
// unnamed swatch groups), keeps what the document had, and tells the user once per failed action.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "host/document/Document.h"
#include "host/document/DocumentJson.h"
#include "tests/support/DirohostRun.h"

namespace {

namespace fs = std::filesystem;

enum class Action { kCornerMarks, kToolClicks, kPaletteClick };

struct DebrisCase {
    const char* name;
    Action action;
    const char* operation;  // the host operation that fails
    int messages;           // the alerts the user gets: one per failed action
};

void PrintTo(const DebrisCase& c, std::ostream* os) { *os << c.name; }

// Alerts and the register-marks dialog are modal dialogs: the watchdog cancels an alert nobody
// answers, and reports it by its (empty) title.
constexpr const char* kWatchdog = "dialog-watchdog 300\n";
constexpr const char* kUnansweredAlert = "dialog \"\" was not answered";

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// A register mark as the tools and the command make it: named, painted, a closed circle of four
// segments, or a plus of twelve (on a square when the mark has a fill).
void ExpectWholeMark(const dh::Art& mark) {
    EXPECT_EQ(mark.name, "kelvo Regmark");
    switch (mark.type) {
        case kPathArt:
            EXPECT_EQ(mark.segments.size(), 4u);
            EXPECT_TRUE(mark.closed);
            EXPECT_TRUE(mark.style.fillPaint || mark.style.strokePaint);
            break;
        case kGroupArt:
            ASSERT_EQ(mark.children.size(), 2u);
            EXPECT_EQ(mark.children[1]->segments.size(), 4u);  // the square, below the plus
            EXPECT_TRUE(mark.children[1]->style.fillPaint);
            EXPECT_EQ(mark.children[0]->segments.size(), 12u);
            break;
        case kCompoundPathArt:
            ASSERT_EQ(mark.children.size(), 1u);
            EXPECT_EQ(mark.children[0]->segments.size(), 12u);
            break;
        default: ADD_FAILURE() << "a mark of art type " << mark.type;
    }
}

class HostErrorDebris : public ::testing::TestWithParam<DebrisCase> {
protected:
    void SetUp() override {
        fFolder = fs::temp_directory_path() /
                  ("fyrnel-debris-" + std::to_string(::getpid()) + "-" + std::to_string(FYRNEL_TEST_HOST_VERSION) +
                   "-" + GetParam().name);
        fs::remove_all(fFolder);
        fs::create_directories(fFolder);
    }
    void TearDown() override { fs::remove_all(fFolder); }

    // The document the action starts from, written for the script to open.
    std::string StartingDocument(Action action) {
        dh::Document doc(612, 792);
        if (action == Action::kPaletteClick) {
            // A document that has had line types before: its group of their swatches.
            doc.NewSwatchGroup(-1)->name = "Cut Line Types";
            dh::Art* outline = doc.AppendArt(doc.AppendLayer("Artwork")->group.get(), kPathArt);
            for (const AIRealPoint p : {AIRealPoint{90, 710}, AIRealPoint{310, 710}, AIRealPoint{310, 490}}) {
                outline->segments.push_back(AIPathSegment{p, p, p, true});
            }
            outline->closed = true;
            outline->name = "Outline";
            outline->style.strokePaint = true;
            outline->style.stroke.width = 1;
        } else {
            dh::Art* art = doc.AppendArt(doc.AppendLayer("Artwork")->group.get(), kPathArt);
            for (const AIRealPoint p : {AIRealPoint{100, 100}, AIRealPoint{500, 100}, AIRealPoint{500, 400}}) {
                art->segments.push_back(AIPathSegment{p, p, p, true});
            }
            art->closed = true;
            art->style.fillPaint = true;
            if (action == Action::kCornerMarks) {
                dh::Layer* marks = doc.InsertLayer(nullptr, kPlaceAboveAll);
                marks->title = "Regmark";
                dh::Art* old = doc.AppendArt(marks->group.get(), kPathArt);
                old->segments = {AIPathSegment{{10, 10}, {10, 10}, {10, 10}, true},
                                 AIPathSegment{{20, 20}, {20, 20}, {20, 20}, true}};
                old->name = "old";
            }
        }
        const std::string file = (fFolder / "start.json").string();
        dh::SaveDocument(doc, file);
        return file;
    }

    std::string Script(Action action) {
        std::string script = "open \"" + StartingDocument(action) + "\"\n" + kWatchdog;
        switch (action) {
            case Action::kCornerMarks:
                script += "dialog-set \"Size:\" \"20 pt\"\n"
                          "dialog-set \"Stroke Weight:\" \"0 pt\"\n"
                          "dialog-set \"Corner Marks\" on\n"
                          "dialog-press ok\n"
                          "menu \"Add kelvo Register Marks...\"\n";
                break;
            case Action::kToolClicks:
                script += "tool \"kelvo Register Round Mark Tool\" click 50 50\n"
                          "tool \"kelvo Register Cross Mark Tool\" click 550 50\n";
                break;
            case Action::kPaletteClick:
                script += "panel-show \"Create Line Type Layers\"\n"
                          "select \"Outline\"\n"
                          "palette-click \"Through Cut\"\n";
                break;
        }
        return script + "save \"" + (fFolder / "result.json").string() + "\"\n";
    }

    fs::path fFolder;
};

TEST_P(HostErrorDebris, NothingHalfMadeStaysAndTheUserIsToldOnce) {
    const DebrisCase& c = GetParam();
    std::ofstream(fFolder / "script.dhs") << Script(c.action);
    const testsupport::DirohostRun run = testsupport::RunDirohost(
        fFolder / "run", fFolder / "script.dhs", ".", std::string("--fail-operation ") + c.operation);
    EXPECT_EQ(Count(run.err, kUnansweredAlert), c.messages) << run.err;
    // dirohost ran to its end (1: the failed lines and the alerts are reported).
    EXPECT_TRUE(run.status == 0 || run.status == 1) << run.status << "\n" << run.err;
    std::unique_ptr<dh::Document> doc;
    ASSERT_NO_THROW(doc = dh::LoadDocument((fFolder / "result.json").string())) << run.err;
    ASSERT_NE(doc, nullptr) << run.err;

    // Layers: the artwork's, and "Regmark" once at most. Only a host that deletes no layer keeps an
    // untitled one, with nothing on it.
    int regmarkLayers = 0;
    for (const auto& layer : doc->Layers()) {
        SCOPED_TRACE(layer->title);
        if (layer->title == "Regmark") {
            ++regmarkLayers;
            for (const auto& art : layer->group->children) {
                if (art->name != "old") ExpectWholeMark(*art);
            }
        } else if (layer->title.empty()) {
            EXPECT_EQ(c.operation, std::string("DeleteLayer"));
            EXPECT_TRUE(layer->group->children.empty());
        } else {
            EXPECT_EQ(layer->title, "Artwork");
        }
    }
    EXPECT_LE(regmarkLayers, 1);
    const dh::Layer* marks = doc->FindLayer("Regmark");

    switch (c.action) {
        case Action::kCornerMarks:
            // A failed command keeps the old marks as they were; one that worked replaced them.
            ASSERT_NE(marks, nullptr);
            if (c.messages > 0) {
                ASSERT_EQ(marks->group->children.size(), 1u);
                EXPECT_EQ(marks->group->children.front()->name, "old");
            } else {
                EXPECT_EQ(marks->group->children.size(), 5u);
            }
            break;
        case Action::kToolClicks:
            // Two clicks: a mark for each that worked, and a "Regmark" layer only when one did.
            if (c.messages == 2) {
                EXPECT_EQ(marks, nullptr);
            } else {
                ASSERT_NE(marks, nullptr);
                EXPECT_EQ(marks->group->children.size(), static_cast<size_t>(2 - c.messages));
            }
            break;
        case Action::kPaletteClick: {
            ASSERT_EQ(doc->SwatchGroups().size(), 2u);
            EXPECT_EQ(doc->SwatchGroups()[1]->name, "Cut Line Types");
            for (const auto& group : doc->SwatchGroups()) {
                for (const auto& swatch : group->swatches) EXPECT_FALSE(swatch->name.empty());
            }
            const dh::Art* outline = doc->Layers()[0]->group->children.front().get();
            const bool converted = outline->style.stroke.color.kind == kCustomColor;
            EXPECT_EQ(converted, c.messages == 0);
            // A colour made for a swatch that could not be made goes again.
            EXPECT_EQ(doc->FindCustomColor("Through Cut") != nullptr, converted);
            EXPECT_EQ(doc->SwatchGroups()[1]->swatches.size(), converted ? 1u : 0u);
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Operations, HostErrorDebris,
    ::testing::Values(
        DebrisCase{"Corners_GetLayerByTitle", Action::kCornerMarks, "GetLayerByTitle", 1},
        DebrisCase{"Corners_GetLayerTitle", Action::kCornerMarks, "GetLayerTitle", 1},
        DebrisCase{"Corners_GetArtboardBounds", Action::kCornerMarks, "GetArtboardBounds", 1},
        DebrisCase{"Corners_InsertLayer", Action::kCornerMarks, "InsertLayer", 1},
        DebrisCase{"Corners_GetFirstArtOfLayer", Action::kCornerMarks, "GetFirstArtOfLayer", 1},
        DebrisCase{"Corners_NewArt", Action::kCornerMarks, "NewArt", 1},
        DebrisCase{"Corners_SetPathSegments", Action::kCornerMarks, "SetPathSegments", 1},
        DebrisCase{"Corners_SetPathStyle", Action::kCornerMarks, "SetPathStyle", 1},
        DebrisCase{"Corners_SetArtName", Action::kCornerMarks, "SetArtName", 1},
        DebrisCase{"Corners_DeleteLayer", Action::kCornerMarks, "DeleteLayer", 1},
        DebrisCase{"Corners_SetLayerTitle", Action::kCornerMarks, "SetLayerTitle", 1},
        DebrisCase{"Tools_GetLayerByTitle", Action::kToolClicks, "GetLayerByTitle", 2},
        DebrisCase{"Tools_InsertLayer", Action::kToolClicks, "InsertLayer", 2},
        DebrisCase{"Tools_SetLayerTitle", Action::kToolClicks, "SetLayerTitle", 2},
        DebrisCase{"Tools_GetFirstArtOfLayer", Action::kToolClicks, "GetFirstArtOfLayer", 2},
        DebrisCase{"Tools_NewArt", Action::kToolClicks, "NewArt", 2},
        DebrisCase{"Tools_SetPathSegments", Action::kToolClicks, "SetPathSegments", 2},
        DebrisCase{"Tools_SetPathStyle", Action::kToolClicks, "SetPathStyle", 2},
        DebrisCase{"Tools_SetArtName", Action::kToolClicks, "SetArtName", 2},
        DebrisCase{"Tools_SetPathClosed", Action::kToolClicks, "SetPathClosed", 2},
        DebrisCase{"Palette_GetSwatchGroupByName", Action::kPaletteClick, "GetSwatchGroupByName", 1},
        DebrisCase{"Palette_NewCustomColor", Action::kPaletteClick, "NewCustomColor", 1},
        DebrisCase{"Palette_NewSwatch", Action::kPaletteClick, "NewSwatch", 1},
        DebrisCase{"Palette_SetSwatchName", Action::kPaletteClick, "SetSwatchName", 1}),
    [](const ::testing::TestParamInfo<DebrisCase>& p) { return std::string(p.param.name); });

// A document without the group of line-type swatches: a group that cannot be named goes again.
TEST(HostErrorDebrisGroup, AGroupThatCannotBeNamedIsRemoved) {
    const fs::path folder = fs::temp_directory_path() / ("fyrnel-debris-group-" + std::to_string(::getpid()) + "-" +
                                                         std::to_string(FYRNEL_TEST_HOST_VERSION));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "script.dhs") << "new 612 792\n"
                                            "layer \"Artwork\"\n"
                                            "path 90 710 310 710 310 490 closed \"Outline\"\n"
                                         << kWatchdog
                                         << "panel-show \"Create Line Type Layers\"\n"
                                            "select \"Outline\"\n"
                                            "palette-click \"Through Cut\"\n"
                                            "palette-click \"Kiss Cut\"\n"
                                            "save \""
                                         << (folder / "result.json").string() << "\"\n";
    const testsupport::DirohostRun run =
        testsupport::RunDirohost(folder / "run", folder / "script.dhs", ".", "--fail-operation SetSwatchGroupName");
    EXPECT_EQ(Count(run.err, kUnansweredAlert), 2) << run.err;
    const std::unique_ptr<dh::Document> doc = dh::LoadDocument((folder / "result.json").string());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->SwatchGroups().size(), 1u);  // the general group only
    EXPECT_TRUE(doc->CustomColors().empty());
    fs::remove_all(folder);
}

}  // namespace
