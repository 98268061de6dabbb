// Pictures by image resource id, read from the plug-in's own bundle once the plug-in has started:
// the dark and double-resolution variants fall back to the plain file, missing pictures are
// remembered, and pictures that Qt's pixmap cache dropped are read again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPixmapCache>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "dialogs/ResourcePictures.h"
#include "qtmanager/QtManager.h"
#include "tests/support/InProcessHost.h"

namespace {

namespace fs = std::filesystem;

const int kVersion = FYRNEL_TEST_HOST_VERSION;

// The bundle's image map. An id's + 4000 file is its name with "@2x"; 18102 is 16102's dark file.
constexpr const char* kImageMap =
    "16100.png plain.png\n"
    "16101.png double.png\n"
    "16102.png base.png\n"
    "18102.png dark.png\n"
    "16103.png gone.png\n"
    "16110.png cleared.png\n"
    "16111.png evicted.png\n";

struct Picture {
    const char* file;
    int size;
    QColor colour;
};

// Solid pictures: the colour tells which file was read. gone.png and plain@2x.png are missing.
const Picture kPictures[] = {
    {"plain.png", 10, Qt::red},         {"double.png", 10, Qt::green},   {"double@2x.png", 20, Qt::blue},
    {"base.png", 10, Qt::magenta},      {"dark.png", 10, Qt::darkGray}, {"dark@2x.png", 20, Qt::yellow},
    {"cleared.png", 12, Qt::cyan},      {"evicted.png", 14, Qt::darkRed},
};

fs::path sFolder;
std::unique_ptr<testsupport::InProcessHost> sHost;

class PictureEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        sFolder = fs::temp_directory_path() / ("fyrnel-pictures-" + std::to_string(::getpid()));
        fs::remove_all(sFolder);
        const fs::path resources = sFolder / "fyrnel.aip/Contents/Resources";
        fs::create_directories(resources / "txt");
        fs::create_directories(resources / "png");
        std::ofstream(resources / "txt/IDToFile.txt") << kImageMap;
        for (const Picture& picture : kPictures) {
            QImage image(picture.size, picture.size, QImage::Format_ARGB32);
            image.fill(picture.colour);
            ASSERT_TRUE(image.save(QString::fromStdString((resources / "png" / picture.file).string()), "PNG"));
        }
        sHost = std::make_unique<testsupport::InProcessHost>(
            testsupport::OptionsFor(kVersion, (sFolder / "fyrnel.aip").string()));
        ASSERT_EQ(sHost->Startup(), 0);
        TQADMQtManager::QtManager::IncreaseDialogCount();
        ASSERT_NE(qApp, nullptr);
    }
    void TearDown() override {
        sHost->Shutdown();
        TQADMQtManager::QtManager::DecreaseDialogCount();
        sHost.reset();
        fs::remove_all(sFolder);
    }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new PictureEnvironment);

// How often the host opened the picture file.
int Opens(const std::string& file) {
    int n = 0;
    for (const std::string& line : sHost->Log().Lines()) {
        n += line.rfind("data-filter open ", 0) == 0 && line.find("/png/" + file + " ->") != std::string::npos;
    }
    return n;
}

QColor Colour(const QPixmap& pixmap) { return pixmap.toImage().pixelColor(0, 0); }

constexpr int kLight = 2;
constexpr int kDark = 3;

struct FallbackCase {
    const char* name;
    int id;
    int look;
    double ratio;
    QColor colour;  // which file was read
    int size;
    double pixelRatio;
};

// The dark double-resolution picture of 16102 is 22102; without it 16101 takes its + 4000 file and
// 16100 its plain file, which is then of single resolution.
TEST(ResourcePictures, ThePluginsOwnPicturesFallBackToThePlainFile) {
    const FallbackCase cases[] = {
        {"dark @2x file", 16102, kDark, 2.0, Qt::yellow, 20, 2.0},
        {"dark file", 16102, kDark, 1.0, Qt::darkGray, 10, 1.0},
        {"no light file: plain", 16102, kLight, 1.0, Qt::magenta, 10, 1.0},
        {"no dark @2x: the @2x file", 16101, kDark, 2.0, Qt::blue, 20, 2.0},
        {"no @2x file: plain at ratio 1", 16100, kDark, 2.0, Qt::red, 10, 1.0},
        {"plain", 16100, kLight, 1.0, Qt::red, 10, 1.0},
    };
    for (const FallbackCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QPixmap pixmap = qTQADM::GetResourcePixmap(c.id, c.look, c.ratio);
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(Colour(pixmap), c.colour);
        EXPECT_EQ(pixmap.width(), c.size);
        EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), c.pixelRatio);
    }
}

TEST(ResourcePictures, AMissingPictureIsLookedForOnce) {
    const int before = Opens("gone.png");
    EXPECT_TRUE(qTQADM::GetResourcePixmap(16103, kLight, 1.0).isNull());
    EXPECT_EQ(Opens("gone.png"), before + 1);
    EXPECT_TRUE(qTQADM::GetResourcePixmap(16103, kLight, 1.0).isNull());
    QPixmapCache::clear();
    EXPECT_TRUE(qTQADM::GetResourcePixmap(16103, kLight, 1.0).isNull());
    EXPECT_EQ(Opens("gone.png"), before + 1) << "a miss stays a miss, whatever Qt's cache does";
}

TEST(ResourcePictures, APictureIsReadAgainAfterQtsCacheWasCleared) {
    ASSERT_FALSE(qTQADM::GetResourcePixmap(16110, kLight, 1.0).isNull());
    const int read = Opens("cleared.png");
    EXPECT_FALSE(qTQADM::GetResourcePixmap(16110, kLight, 1.0).isNull());
    EXPECT_EQ(Opens("cleared.png"), read) << "cached";
    QPixmapCache::clear();
    const QPixmap again = qTQADM::GetResourcePixmap(16110, kLight, 1.0);
    ASSERT_FALSE(again.isNull()) << "a dropped picture is not a missing one";
    EXPECT_EQ(Colour(again), QColor(Qt::cyan));
    EXPECT_EQ(Opens("cleared.png"), read + 1);
}

TEST(ResourcePictures, APictureIsReadAgainAfterQtsCacheEvictedIt) {
    const int limit = QPixmapCache::cacheLimit();
    QPixmapCache::clear();
    QPixmapCache::setCacheLimit(4);  // kilobytes: the picture and three more
    ASSERT_FALSE(qTQADM::GetResourcePixmap(16111, kLight, 1.0).isNull());
    const int read = Opens("evicted.png");
    for (int i = 0; i < 8; ++i) {
        QPixmap filler(16, 16);  // 1 KB each: the oldest entries go
        filler.fill(Qt::white);
        QPixmapCache::insert(QStringLiteral("filler-%1").arg(i), filler);
    }
    const QPixmap again = qTQADM::GetResourcePixmap(16111, kLight, 1.0);
    QPixmapCache::setCacheLimit(limit);
    ASSERT_FALSE(again.isNull());
    EXPECT_EQ(Colour(again), QColor(Qt::darkRed));
    EXPECT_EQ(Opens("evicted.png"), read + 1);
}

}  // namespace
