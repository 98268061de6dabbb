// The pictures the built bundle ships: its image table names every picture the plug-in's dialogs,
// tools, palette, alerts and cursors ask for; each named file is in the bundle and is a PNG of the
// right size at single and double resolution; the tools get light and dark icons; and the dialog
// layer turns the ids into pixmaps.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "AITool.h"
#include "dialogs/ResourcePictures.h"
#include "regmarks/CutOptionDialog.h"
#include "tests/wrapper/WrapperHost.h"
#include "wrapper/HXW_AITool.h"
#include "wrapper/HXW_ImageMap.h"

namespace {

const std::filesystem::path kBundle = FYRNEL_TEST_BUNDLE;
const std::filesystem::path kResources = kBundle / "Contents/Resources";

struct UsedPicture {
    const char* what;
    int32_t id;
    int size;       // width and height at single resolution
    bool variants;  // light (id + 1000) and dark (id + 2000) files of its own
};

const UsedPicture kUsed[] = {
    {"round mark picture and tool icon", CutOptionDialog::kRoundPicture, 24, true},
    {"cross mark picture and tool icon", CutOptionDialog::kCrossPicture, 24, true},
    {"none button", CutOptionDialog::kNonePicture, 16, false},
    {"line type layers palette icon", 16100, 20, true},
    {"alert note icon", 16101, 32, true},
    {"critical alert icon", 16102, 32, true},
    {"round mark tool cursor", 16221, 16, false},
    {"cross mark tool cursor", 16223, 16, false},
    {"precise cursor", 16224, 16, false},
};

std::map<int32_t, std::string> BundleTable() {
    std::ifstream in(kResources / "txt/IDToFile.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return HXW_ParseImageMap(text.str());
}

QImage Load(const std::string& relative) {
    return QImage(QString::fromStdString((kResources / relative).string()), "PNG");
}

// The picture the table names for the id; a null image (and a failure) when it names none.
QImage LoadId(const std::map<int32_t, std::string>& table, int32_t id) {
    const auto it = table.find(id);
    if (it == table.end()) {
        ADD_FAILURE() << "id " << id << " is not in the table";
        return QImage();
    }
    return Load(it->second);
}

// The mean lightness (0..255) of the pixels that are at least half opaque; -1 when there are none.
double InkLightness(const QImage& image) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 128) continue;
            sum += c.lightness();
            ++count;
        }
    }
    return count ? sum / count : -1;
}

TEST(BundlePictures, TableNamesEveryPictureThePluginUsesWithFilesOfTheRightSize) {
    const auto table = BundleTable();
    ASSERT_FALSE(table.empty()) << "no image table in " << kResources;
    for (const UsedPicture& p : kUsed) {
        std::vector<int32_t> ids = {p.id};
        if (p.variants) ids.insert(ids.end(), {p.id + 1000, p.id + 2000});
        for (int32_t id : ids) {
            for (int scale : {1, 2}) {
                const int32_t key = scale == 1 ? id : id + 4000;
                const auto it = table.find(key);
                ASSERT_NE(it, table.end()) << p.what << ": id " << key << " is not in the table";
                const QImage image = Load(it->second);
                ASSERT_FALSE(image.isNull()) << p.what << ": " << it->second << " is missing or no PNG";
                EXPECT_EQ(image.size(), QSize(p.size * scale, p.size * scale)) << p.what << ": " << it->second;
                EXPECT_TRUE(image.hasAlphaChannel()) << it->second;
            }
        }
    }
    // Nothing the table names is missing, whoever asks for it.
    for (const auto& [id, relative] : table) {
        EXPECT_TRUE(std::filesystem::is_regular_file(kResources / relative)) << id << " " << relative;
    }
}

// Probes of each drawing, so that a picture under the wrong id or an empty one shows.
TEST(BundlePictures, PicturesShowWhatTheyAre) {
    const auto table = BundleTable();
    struct Probe {
        int32_t id;
        QPoint at;  // at single resolution; checked at double resolution too
        int alpha;  // 0 transparent, 255 opaque
        QColor colour;  // checked when opaque
    };
    const QColor black(0, 0, 0), white(255, 255, 255);
    const Probe probes[] = {
        {17201, {12, 12}, 255, black},  // the disc's centre
        {17201, {12, 4}, 255, black},   // inside the disc near its edge
        {17201, {6, 6}, 255, black},    // between where a plus would have its arms
        {17201, {1, 1}, 0, {}},         // outside it
        {17203, {12, 12}, 255, black},  // where the bars cross
        {17203, {12, 4}, 255, black},   // the upright bar
        {17203, {4, 12}, 255, black},   // the level bar
        {17203, {6, 6}, 0, {}},         // between the arms: a plus, not a disc
        {16225, {3, 3}, 255, white},    // the white swatch above the diagonal
        {16225, {12, 12}, 255, white},  // and below it
        {16225, {8, 7}, 255, QColor(220, 0, 0)},  // the red diagonal crosses the middle
    };
    for (const Probe& probe : probes) {
        for (int scale : {1, 2}) {
            const QImage image = LoadId(table, scale == 1 ? probe.id : probe.id + 4000);
            if (image.isNull()) continue;
            const QPoint at = probe.at * scale + QPoint(scale / 2, scale / 2);
            const QColor c = image.pixelColor(at);
            const std::string where = std::to_string(probe.id) + " at " + std::to_string(at.x()) + "," +
                                      std::to_string(at.y()) + " x" + std::to_string(scale);
            EXPECT_EQ(c.alpha(), probe.alpha) << where;
            if (probe.alpha == 255) {
                EXPECT_NEAR(c.red(), probe.colour.red(), 40) << where;
                EXPECT_NEAR(c.green(), probe.colour.green(), 40) << where;
                EXPECT_NEAR(c.blue(), probe.colour.blue(), 40) << where;
            }
        }
    }
    // The none swatch's diagonal runs from the lower left to the upper right.
    const QImage none = LoadId(table, 16225);
    ASSERT_FALSE(none.isNull());
    EXPECT_GT(none.pixelColor(2, 13).red() - none.pixelColor(2, 13).green(), 100);
    EXPECT_EQ(none.pixelColor(2, 2).rgb(), white.rgb());
}

// A dark variant drawn like the light one would vanish on the host's dark panels.
TEST(BundlePictures, DarkVariantsAreLighterThanLightOnes) {
    const auto table = BundleTable();
    for (int32_t id : {16201, 16203, 16100}) {
        for (int offset : {0, 4000}) {
            const double light = InkLightness(LoadId(table, id + 1000 + offset));
            const double dark = InkLightness(LoadId(table, id + 2000 + offset));
            ASSERT_GE(light, 0) << id;
            EXPECT_LT(light, 80) << id;
            EXPECT_GT(dark, 170) << id;
        }
    }
}

// Cursors keep their hot spot in the middle and show on black and on white artwork alike.
TEST(BundlePictures, CursorsShowOnAnyArtwork) {
    const auto table = BundleTable();
    for (int32_t id : {16221, 16223, 16224}) {
        const QImage cursor = LoadId(table, id);
        if (cursor.isNull()) continue;
        bool black = false, white = false;
        for (int y = 0; y < cursor.height(); ++y) {
            for (int x = 0; x < cursor.width(); ++x) {
                const QColor c = cursor.pixelColor(x, y);
                if (c.alpha() < 255) continue;
                black = black || c.lightness() < 40;
                white = white || c.lightness() > 215;
            }
        }
        EXPECT_TRUE(black && white) << id;
        // The lines of the cross hair meet at the pixel (8, 8): black on both axes through it.
        EXPECT_LT(cursor.pixelColor(8, 3).lightness(), 40) << id;
        EXPECT_LT(cursor.pixelColor(3, 8).lightness(), 40) << id;
        EXPECT_EQ(cursor.pixelColor(8, 3).alpha(), 255) << id;
        EXPECT_EQ(cursor.pixelColor(1, 1).alpha(), 0) << id;
    }
}

// The plug-in running against the built bundle, in the simulated host.
class BundlePicturesHostTest : public WrapperHostTest {
protected:
    static void SetUpTestSuite() {
        if (!qApp) {
            static int argc = 1;
            static char name[] = "bundle_pictures_test";
            static char* argv[] = {name, nullptr};
            new QGuiApplication(argc, argv);  // lives as long as the process: cached pixmaps refer to it
        }
    }
    void SetUp() override {
        WrapperHostTest::SetUp();
        fOptions.pluginBundle = kBundle.string();
        HXW_ResetImageMapForTesting();
        Start();
        sPlugin = fPlugin->GetPluginRef();
        qTQADM::SetResourceReader([](int id, char** data, size_t* size) {
            *size = HXW_GetResource(sPlugin, id, data);
            return *size != 0;
        });
    }
    void TearDown() override {
        qTQADM::SetResourceReader(nullptr);
        sPlugin = nullptr;
        HXW_ResetImageMapForTesting();
        WrapperHostTest::TearDown();
    }
    static SPPluginRef sPlugin;
};

SPPluginRef BundlePicturesHostTest::sPlugin = nullptr;

TEST_F(BundlePicturesHostTest, MarkToolsGetLightAndDarkIcons) {
    for (int32_t id : {CutOptionDialog::kRoundPicture, CutOptionDialog::kCrossPicture}) {
        const std::string name = "mark tool " + std::to_string(id);
        AIAddToolData data;
        HXW_AITool tool(fPlugin.get(), name.c_str(), "Tip", 1, id, &data);
        const dh::ToolRecord* record = fHost->UI().tools.empty() ? nullptr : fHost->UI().tools.back().get();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->name, name);
        EXPECT_EQ(record->normalIconId, id + 1000);
        EXPECT_EQ(record->darkIconId, id + 2000);
        EXPECT_EQ(record->iconType, kToolPNGIconType);
        fPlugin->RemoveTool(&tool);
    }
    EXPECT_TRUE(HXW_HasIconVariants(fPlugin->GetPluginRef(), 16100));  // the palette's panel icon
}

TEST_F(BundlePicturesHostTest, DialogLayerReadsThePicturesOfThePluginsDialogs) {
    struct Case {
        int id;
        int lookMode;  // 2 light, 3 dark
        double ratio;
        int size;  // pixels
    };
    const Case cases[] = {
        {16201, 2, 1.0, 24}, {16201, 3, 1.0, 24}, {16201, 2, 2.0, 48}, {16201, 3, 2.0, 48},
        {16203, 2, 1.0, 24}, {16203, 3, 2.0, 48},
        {16225, 2, 1.0, 16}, {16225, 3, 1.0, 16}, {16225, 2, 2.0, 32},  // one swatch for both schemes
        {16102, 2, 1.0, 32}, {16101, 3, 2.0, 64},
    };
    for (const Case& c : cases) {
        const QPixmap pixmap = qTQADM::GetResourcePixmap(c.id, c.lookMode, c.ratio);
        const std::string what = std::to_string(c.id) + " look " + std::to_string(c.lookMode) + " x" +
                                 std::to_string(c.ratio);
        ASSERT_FALSE(pixmap.isNull()) << what;
        EXPECT_EQ(pixmap.size(), QSize(c.size, c.size)) << what;
        EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), c.ratio) << what;
    }
    // The light and the dark round mark differ: the dialog follows the host's scheme.
    const QImage light = qTQADM::GetResourcePixmap(16201, 2, 1.0).toImage();
    const QImage dark = qTQADM::GetResourcePixmap(16201, 3, 1.0).toImage();
    EXPECT_LT(InkLightness(light), InkLightness(dark));
    EXPECT_FALSE(qTQADM::CreateResourceIcon(16225).isNull());
}

}  // namespace
