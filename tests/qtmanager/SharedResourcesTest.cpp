// Built-in pictures (host copy first, then the library's own), the icon reload on a colour-scheme
// switch, and the panel icons.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWidget>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Bundles.h"
#include "qtmanager/SharedResources.h"
#include "qtmanager/TQADMShared.h"
#include "tests/qtmanager/QtManagerTestFixture.h"

using TQADMQtManager::kBuiltinDarkVariant;
using TQADMQtManager::kBuiltinDoubleResolution;
using TQADMQtManager::kBuiltinFromLibraryCopy;
using TQADMQtManager::QtManager;
using TQADMQtManager::SharedResources;

namespace {

// Ids that every test here walks. The gaps, such as 16015 to 16019, are not listed, and the
// unknown-id test probes 16015 to stay inside one. The static_assert stops the list from losing an
// entry unnoticed.
const int kBuiltinIds[] = {
    16000, 16001, 16002, 16003, 16004, 16005, 16006, 16007, 16008, 16009, 16010, 16011, 16012, 16013, 16014,
    16020, 16021, 16022, 16023, 16024, 16025, 16026, 16027, 16028, 16029, 16040, 16041, 16042, 16043, 16044,
    16045, 16046, 16047, 16048, 16049, 16050, 16051, 16052, 16053, 16054, 16055, 16060, 16061, 16062, 16063,
    16064, 16070, 16071, 16072, 16080, 16081, 16082, 16083, 16084, 16085, 16086, 16087, 16088, 16089, 16800,
    16801, 16802, 16803, 16804, 16805, 16806, 16807, 16808, 16809, 16810, 16811, 16812, 16813, 16814, 16815,
    16816, 16817, 16818, 16819, 16820, 16821, 16822, 16823, 16824, 16825, 16826, 16827, 16828};
static_assert(sizeof(kBuiltinIds) / sizeof(kBuiltinIds[0]) == 88, "every built-in id");

// One answer from GetBuiltinResource: the byte count it returned, the flags as it rewrote them, a
// copy of the bytes and the decoded image. When the size is zero or less, the bytes stay empty and
// the image stays null.
struct Picture {
    int size = 0;
    int flags = 0;
    QByteArray bytes;
    QImage image;
};

// The flags go in as the variant asked for and come back saying which variant was served. The
// callee allocates the buffer, and this function releases it with std::free after copying it, so
// the caller owns it on success.
Picture Fetch(int id, int flags) {
    Picture picture;
    picture.flags = flags;
    char* data = nullptr;
    picture.size = SharedResources::GetBuiltinResource(id, picture.flags, data);
    if (picture.size > 0) {
        picture.bytes = QByteArray(data, picture.size);
        std::free(data);
        // No format is named, so the decoder goes by the bytes' content, not by any file name.
        picture.image.loadFromData(picture.bytes);
    }
    return picture;
}

// The average gray of the picture's drawn pixels.
int InkGray(const QImage& image) {
    // The sums are long because a large picture can hold many pixels, each adding up to 255 to the
    // total.
    long sum = 0;
    long count = 0;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            // Pixels below alpha 200 are skipped, so a transparent background and soft edges do
            // not pull the mean. For example, two opaque pixels of gray 40 and 60 give 50.
            if (qAlpha(pixel) < 200) continue;
            sum += qGray(pixel);
            ++count;
        }
    }
    // The result is -1 when no pixel is opaque enough, which keeps an empty picture apart from a
    // black one.
    return count ? static_cast<int>(sum / count) : -1;
}

// TearDown clears every registered bundle before the base fixture tears down, so a host folder
// from one test is never searched in the next.
class SharedResourcesTest : public QtManagerAppTest {
protected:
    void TearDown() override {
        platform::ClearLoadedBundles();
        QtManagerAppTest::TearDown();
    }
};

TEST_F(SharedResourcesTest, EveryBuiltinPictureExistsInBothSchemesAndResolutions) {
    for (int id : kBuiltinIds) {
        SCOPED_TRACE(id);
        const Picture light = Fetch(id, 0);
        const Picture dark = Fetch(id, kBuiltinDarkVariant);
        const Picture light2x = Fetch(id, kBuiltinDoubleResolution);
        const Picture dark2x = Fetch(id, kBuiltinDarkVariant | kBuiltinDoubleResolution);
        for (const Picture* picture : {&light, &dark, &light2x, &dark2x}) {
            ASSERT_GT(picture->size, 0);
            ASSERT_FALSE(picture->image.isNull());
        }
        // No host bundle is loaded: the library's own copy, as asked, except for its own pictures.
        const int copy = id >= 16085 && id <= 16087 ? 0 : kBuiltinFromLibraryCopy;
        // With flags 0 asked, the answer is the library-copy bit alone for most ids, and plain 0
        // for 16085 to 16087.
        EXPECT_EQ(light.flags, copy);
        EXPECT_EQ(dark2x.flags, kBuiltinDarkVariant | kBuiltinDoubleResolution | copy);
        // QSize times 2 doubles both sides, so a light picture of 18 by 18 must have a 36 by 36
        // double-resolution form.
        EXPECT_EQ(light2x.image.size(), light.image.size() * 2);
        EXPECT_EQ(dark2x.image.size(), dark.image.size() * 2);
        EXPECT_EQ(dark.image.size(), light.image.size());
        EXPECT_NE(light.bytes, dark.bytes);
        // A larger mean gray means lighter ink, so each dark picture must be drawn lighter than
        // its light one.
        EXPECT_LT(InkGray(light.image), InkGray(dark.image)) << "dark pictures are drawn lighter";
    }
}

TEST_F(SharedResourcesTest, UnknownIdsGiveNothing) {
    // The probes are one below the first id, the first gap, one above the last id, zero and a
    // negative id.
    for (int id : {15999, 16015, 16829, 0, -1}) {
        SCOPED_TRACE(id);
        int flags = kBuiltinDarkVariant;
        // A non-null sentinel that is not a real buffer lets the next check see whether the call
        // wrote to the pointer at all.
        char* data = reinterpret_cast<char*>(this);
        EXPECT_EQ(SharedResources::GetBuiltinResource(id, flags, data), 0);
        EXPECT_EQ(data, reinterpret_cast<char*>(this)) << "data untouched";
        EXPECT_EQ(flags, kBuiltinDarkVariant);
        EXPECT_TRUE(SharedResources::GetBuiltinPixmap(id, nullptr).isNull());
        QIcon icon;
        EXPECT_FALSE(SharedResources::AddBuiltinIcon(icon, id, nullptr, QIcon::Normal, QIcon::Off));
        EXPECT_TRUE(icon.isNull());
    }
}

// A host framework bundle that has some of the pictures.
class HostBundleTest : public SharedResourcesTest {
protected:
    // The folder is registered under the host-prefixed identifier with ".dvaui.framework" added,
    // and the lookup then searches its Resources/png subfolder.
    void SetUp() override {
        SharedResourcesTest::SetUp();
        ASSERT_TRUE(fFolder.isValid());
        QDir(fFolder.path()).mkpath("Resources/png");
        platform::RegisterLoadedBundle(std::string(platform::HostMakerPrefix()) + ".dvaui.framework",
                                       fFolder.path().toStdString());
    }
    // Writes a square of one colour under the given name and returns the file's exact bytes, so
    // tests can compare them with what GetBuiltinResource hands back. The format need not match
    // the ".png" name.
    QByteArray Put(const QString& file, const QColor& color, int side, const char* format = "PNG") {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(color);
        const QString path = fFolder.path() + "/Resources/png/" + file;
        image.save(path, format);
        QFile in(path);
        in.open(QIODevice::ReadOnly);
        return in.readAll();
    }
    // Removed on destruction, which follows TearDown, so the bundle is unregistered before its
    // folder goes.
    QTemporaryDir fFolder;
};

TEST_F(HostBundleTest, TheHostsOwnPictureComesFirstAndTheLibrarysCopyFillsGaps) {
    const QByteArray hostLight = Put("SP_Info_Sm_N.png", Qt::green, 18);
    const QByteArray hostDark = Put("SP_Info_Sm_N_D.png", Qt::blue, 18);

    const Picture light = Fetch(16000, 0);
    // Flags of 0 with no library-copy bit mean the host file was served.
    EXPECT_EQ(light.flags, 0);
    EXPECT_EQ(light.bytes, hostLight);
    const Picture dark = Fetch(16000, kBuiltinDarkVariant);
    EXPECT_EQ(dark.flags, kBuiltinDarkVariant);
    EXPECT_EQ(dark.bytes, hostDark);

    // The host lacks the double-resolution pictures: the library's, with every asked bit kept.
    const Picture dark2x = Fetch(16000, kBuiltinDarkVariant | kBuiltinDoubleResolution);
    EXPECT_EQ(dark2x.flags, kBuiltinDarkVariant | kBuiltinDoubleResolution | kBuiltinFromLibraryCopy);
    // The library's double-resolution dark picture, 36 by 36, stands in for the missing host file.
    EXPECT_EQ(dark2x.image.size(), QSize(36, 36));

    // A host plug-in that is not loaded: the library's copy.
    const Picture plugin = Fetch(16020, 0);
    EXPECT_EQ(plugin.flags, kBuiltinFromLibraryCopy);
    // The library's own pictures never ask the host.
    Put("UI_HorizGripper_19x5_N.png", Qt::red, 5);
    // A red host file of that name exists, yet id 16085 still answers with flags 0 and without the
    // copy bit.
    EXPECT_EQ(Fetch(16085, 0).flags, 0);

    // An unreadable host file (a folder of that name) falls back too.
    QDir(fFolder.path()).mkpath("Resources/png/SP_Alert_Sm_N.png");
    EXPECT_EQ(Fetch(16003, 0).flags, kBuiltinFromLibraryCopy);
}

// Pictures are decoded by what their bytes are, not by their file name: a host picture stored in
// another format under its ".png" name still shows.
TEST_F(HostBundleTest, PicturesAreDecodedByTheirContent) {
    struct Case {
        const char* format;
        QColor color;
    };
    // The same host file name holds PNG, then BMP, then PPM content, each overwriting the last.
    for (const Case& c : {Case{"PNG", Qt::green}, Case{"BMP", Qt::blue}, Case{"PPM", Qt::red}}) {
        SCOPED_TRACE(c.format);
        Put("SP_Info_Sm_N.png", c.color, 18, c.format);
        const QImage picture = SharedResources::GetBuiltinPixmap(16000, nullptr).toImage();
        ASSERT_EQ(picture.size(), QSize(18, 18));
        // The centre pixel shows that the content was decoded in its real format.
        EXPECT_EQ(picture.pixelColor(9, 9).rgb(), c.color.rgb());
        QIcon icon;
        EXPECT_TRUE(SharedResources::AddBuiltinIcon(icon, 16000, nullptr, QIcon::Normal, QIcon::Off));
        EXPECT_EQ(icon.pixmap(18, 18).toImage().pixelColor(9, 9).rgb(), c.color.rgb());
    }
    // Bytes that are no picture at all give nothing, whatever they begin with.
    QFile broken(fFolder.path() + "/Resources/png/SP_Info_Sm_N.png");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The bytes begin like a PNG file but carry text after that, so decoding fails and nothing is
    // returned.
    broken.write("\x89PNG\r\n\x1a\nnot a picture");
    broken.close();
    EXPECT_TRUE(SharedResources::GetBuiltinPixmap(16000, nullptr).isNull());
}

TEST_F(HostBundleTest, AVariantMissingEverywhereIsGivenUp) {
    // Only the host has this picture, and only at single resolution, light.
    platform::RegisterLoadedBundle(std::string(platform::MainBundleIdentifier()), fFolder.path().toStdString());
    const QByteArray onlyLight = Put("SP_Commit_Sm_N.png", Qt::green, 18);
    // Drops the application; the next line checks that it really is gone.
    QtManager::DecreaseDialogCount();  // without the application the library's copies are gone
    ASSERT_EQ(qApp, nullptr);
    const Picture picture = Fetch(16009, kBuiltinDarkVariant | kBuiltinDoubleResolution);
    // Neither the host nor the library has this variant, so both bits are cleared and the host's
    // single-resolution light file is returned.
    EXPECT_EQ(picture.flags, 0) << "both variant bits given up, the host's picture used";
    EXPECT_EQ(picture.bytes, onlyLight);
    EXPECT_EQ(Fetch(16010, 0).size, 0) << "no copy of the library's while no application lives";
    EXPECT_TRUE(QFile::exists(":/Strings/translations/qmfiles/qt_fr.qm")) << "Qt's catalogues stay";
    // The application is restored so the fixture tears down as usual, and the library's copy
    // becomes available again.
    QtManager::IncreaseDialogCount();
    EXPECT_GT(Fetch(16010, 0).size, 0);
}

TEST_F(SharedResourcesTest, IconsFollowTheWidgetsScheme) {
    QWidget hostLook;
    // The second argument decides whether a widget follows the host look. Only hostLook gets the
    // dark picture below.
    QtManager::MakeDVAStyleAware(&hostLook, true);
    QWidget native;
    QtManager::MakeDVAStyleAware(&native, false);

    // A value of 0.0 puts the scheme in dark mode, and 1.0 at the end returns it to light for
    // later tests.
    QtManager::SetupUIColorScheme(0.0);
    ASSERT_TRUE(QtManager::IsInDarkMode(nullptr));
    const QImage darkPicture = SharedResources::GetBuiltinPixmap(16041, &hostLook).toImage();
    const QImage nativePicture = SharedResources::GetBuiltinPixmap(16041, &native).toImage();
    // Both sides are converted to one pixel format so that pixels are compared, not storage
    // formats.
    EXPECT_EQ(darkPicture, Fetch(16041, kBuiltinDarkVariant).image.convertToFormat(darkPicture.format()));
    EXPECT_EQ(nativePicture, Fetch(16041, 0).image.convertToFormat(nativePicture.format()));

    // One picture at this screen's resolution.
    const QIcon icon = SharedResources::GetBuiltinIcon(16041, &hostLook);
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(18, 18)});
    QtManager::SetupUIColorScheme(1.0);
}

// Runs in a death-test child and reports by exit code: 2 when the setup failed to give a dark
// scheme at ratio 2, 1 when the icon is wrong, 0 when it passes. The scale factor is set before
// the application exists so that the application reads it.
int DoubleResolutionIconCase() {
    qputenv("QT_SCALE_FACTOR", "2");
    fakehost::Current().themeBackground = QColor(50, 50, 50);
    QtManager::IncreaseDialogCount();
    if (!qApp || qApp->devicePixelRatio() != 2.0 || !QtManager::IsInDarkMode(nullptr)) return 2;
    const QIcon icon = SharedResources::GetBuiltinIcon(16041, nullptr);
    // Asking for 18 by 18 logical pixels at ratio 2 must return the 36 by 36 dark picture with
    // ratio 2.
    const QPixmap doubled = icon.pixmap(QSize(18, 18));
    const QImage dark2x = Fetch(16041, kBuiltinDarkVariant | kBuiltinDoubleResolution).image;
    const bool ok = icon.availableSizes() == QList<QSize>({QSize(18, 18), QSize(36, 36)}) &&
                    doubled.devicePixelRatio() == 2.0 &&
                    doubled.toImage().convertToFormat(QImage::Format_ARGB32) ==
                        dark2x.convertToFormat(QImage::Format_ARGB32);
    QtManager::DecreaseDialogCount();
    return ok ? 0 : 1;
}

TEST_F(SharedResourcesTest, OnADoubleResolutionScreenIconsHoldBothPictures) {
    // The threadsafe style re-runs this test in a fresh process, so the environment change cannot
    // leak into other tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Drops the application, so the case in the child builds a new one that reads the scale
    // factor.
    QtManager::DecreaseDialogCount();
    EXPECT_EXIT(std::exit(DoubleResolutionIconCase()), ::testing::ExitedWithCode(0), "");
}

// Records every icon reload event it receives.
class RecordingWidget : public QWidget {
public:
    using QWidget::QWidget;
    int reloads = 0;
    // When set, the widget schedules its own deletion and deletes a child in the middle of the
    // reload, so the walk over widgets must cope with objects vanishing.
    bool deleteOnReload = false;

protected:
    bool event(QEvent* event) override {
        if (event->type() == TQADMQtManager::kReloadIconsEventType) {
            ++reloads;
            // The reload must be sent by the library, not delivered by the system.
            EXPECT_FALSE(event->spontaneous());
            fakehost::Current().log.push_back("event");
            if (deleteOnReload) {
                deleteLater();
                delete findChild<QWidget*>();
            }
            return true;
        }
        return QWidget::event(event);
    }
};

// Their addresses act as registration keys. Reloaded logs the index by pointer difference, so
// &sKeys[1] logs "callback 1".
int sKeys[3];

void Reloaded(void* key) {
    fakehost::Current().log.push_back("callback " + std::to_string(static_cast<int*>(key) - sKeys));
}

// Unregisters another key from inside a reload, while the callback list is being walked.
void ReloadedAndUnregisters(void* key) {
    Reloaded(key);
    SharedResources::UnregisterDynamicIcon(&sKeys[2]);
}

AIPanelRef Panel(uintptr_t n) { return reinterpret_cast<AIPanelRef>(n); }

TEST_F(SharedResourcesTest, ASchemeSwitchReloadsCallbacksThenWidgetsThenPanels) {
    fakehost::State& host = fakehost::Current();
    RecordingWidget top;
    auto* child = new RecordingWidget(&top);
    RecordingWidget other;
    // Registered as key 1 first, yet logged before key 0 further down.
    SharedResources::RegisterDynamicIcon(&sKeys[1], Reloaded);
    SharedResources::RegisterDynamicIcon(&sKeys[0], Reloaded);
    SharedResources::RegisterPanelIcon(Panel(0x20), 16100, 16200);
    SharedResources::RegisterPanelIcon(Panel(0x10), 16101, 16201);
    // Same panel handle again: the later ids win, as panelIconCalls[0] shows.
    SharedResources::RegisterPanelIcon(Panel(0x10), 16102, 16202);  // replaces the entry
    EXPECT_TRUE(host.panelIconCalls.empty()) << "registering leaves the panel alone";
    host.log.clear();

    host.themeBackground = QColor(50, 50, 50);
    QtManager::UpdateUIColorScheme();
    EXPECT_TRUE(QtManager::IsInDarkMode(nullptr));
    EXPECT_EQ(qApp->property(TQADMQtManager::kPropDarkMode), QVariant(true));

    // At least two callbacks, three widget events and two panel updates, in that order.
    ASSERT_GE(host.log.size(), 7u);
    EXPECT_EQ(host.log[0], "callback 0");
    EXPECT_EQ(host.log[1], "callback 1");
    EXPECT_EQ(host.log[host.log.size() - 2], "panel");
    EXPECT_EQ(host.log.back(), "panel");
    for (size_t i = 2; i + 2 < host.log.size(); ++i) EXPECT_EQ(host.log[i], "event");
    EXPECT_EQ(top.reloads, 1);
    EXPECT_EQ(child->reloads, 1);
    EXPECT_EQ(other.reloads, 1);
    ASSERT_EQ(host.panelIconCalls.size(), 2u);
    EXPECT_EQ(host.panelIconCalls[0].panel, Panel(0x10));
    EXPECT_EQ(host.panelIconCalls[0].lightIds, std::vector<uint32_t>{16102});
    EXPECT_EQ(host.panelIconCalls[0].darkIds, std::vector<uint32_t>{16202});
    EXPECT_EQ(host.panelIconCalls[1].panel, Panel(0x20));
    // Every block handed out during the panel updates is freed again, four of each here.
    EXPECT_EQ(host.blocksAllocated, 4);
    EXPECT_EQ(host.blocksFreed, 4);

    // The same scheme again, or another light one: nothing is reloaded.
    host.log.clear();
    QtManager::UpdateUIColorScheme();
    host.themeBackground = QColor(60, 60, 60);
    // This background does not change the scheme, so nothing is logged.
    QtManager::UpdateUIColorScheme();
    EXPECT_TRUE(host.log.empty());

    // Back to light; unregistered entries are left out.
    SharedResources::UnregisterDynamicIcon(&sKeys[1]);
    SharedResources::UnregisterPanelIcon(Panel(0x20));
    host.log.clear();
    host.themeBackground = QColor(240, 240, 240);
    QtManager::UpdateUIColorScheme();
    EXPECT_FALSE(QtManager::IsInDarkMode(nullptr));
    EXPECT_EQ(host.log.front(), "callback 0");
    // Only panel 0x10 is still registered, so the total rises from two calls to three.
    EXPECT_EQ(host.panelIconCalls.size(), 3u);
    EXPECT_EQ(top.reloads, 2);

    SharedResources::UnregisterDynamicIcon(&sKeys[0]);
    SharedResources::UnregisterPanelIcon(Panel(0x10));
}

TEST_F(SharedResourcesTest, ReloadSurvivesChangesMadeWhileItRuns) {
    fakehost::State& host = fakehost::Current();
    SharedResources::RegisterDynamicIcon(&sKeys[1], ReloadedAndUnregisters);
    SharedResources::RegisterDynamicIcon(&sKeys[2], Reloaded);
    QPointer<RecordingWidget> doomed = new RecordingWidget();
    new QWidget(doomed);
    doomed->deleteOnReload = true;
    host.log.clear();

    // Flips the scheme whichever one is current, so a reload happens.
    QtManager::SetupUIColorScheme(QtManager::IsInDarkMode(nullptr) ? 1.0 : 0.0);
    EXPECT_EQ(host.log.front(), "callback 1");
    // Key 2 was removed by key 1's callback before its turn came.
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "callback 2"), 0) << "unregistered while reloading";
    // Flushes deleteLater; the guarded pointer then reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(doomed);
    SharedResources::UnregisterDynamicIcon(&sKeys[1]);
}

TEST_F(SharedResourcesTest, PanelsAreLeftAloneWithoutTheirSuites) {
    fakehost::State& host = fakehost::Current();
    // A null panel handle is accepted by registration but skipped at reload time.
    SharedResources::RegisterPanelIcon(nullptr, 1, 2);
    host.panelIconCalls.clear();
    QtManager::SetupUIColorScheme(QtManager::IsInDarkMode(nullptr) ? 1.0 : 0.0);
    EXPECT_TRUE(host.panelIconCalls.empty()) << "a null panel is skipped";
    SharedResources::UnregisterPanelIcon(nullptr);
}

TEST_F(SharedResourcesTest, RegistriesOutliveTheApplication) {
    fakehost::State& host = fakehost::Current();
    QtManager::SetupUIColorScheme(1.0);
    SharedResources::RegisterDynamicIcon(&sKeys[0], Reloaded);
    QtManager::DecreaseDialogCount();
    ASSERT_EQ(qApp, nullptr);
    host.log.clear();
    // Setting the scheme explicitly still runs registered callbacks while no application exists.
    QtManager::SetupUIColorScheme(0.0);
    EXPECT_EQ(host.log, std::vector<std::string>{"callback 0"});
    // An update needs the application, so the scheme stays dark.
    QtManager::UpdateUIColorScheme();  // without an application: nothing
    EXPECT_TRUE(QtManager::IsInDarkMode(nullptr));
    QtManager::IncreaseDialogCount();
    SharedResources::UnregisterDynamicIcon(&sKeys[0]);
    QtManager::SetupUIColorScheme(1.0);
}

TEST_F(SharedResourcesTest, QtsOwnCataloguesLoad) {
    for (const char* name : {"qtbase_de.qm", "qtbase_it.qm", "qtbase_ru.qm", "qtbase_ja.qm", "qt_es.qm", "qt_fr.qm",
                             "qt_ko.qm", "qt_pt.qm", "qt_zh_TW.qm", "qt_zh_CN.qm"}) {
        SCOPED_TRACE(name);
        QTranslator translator;
        // Each catalogue must load from the embedded resources and hold translations.
        EXPECT_TRUE(translator.load(QStringLiteral(":/Strings/translations/qmfiles/") + name));
        EXPECT_FALSE(translator.isEmpty());
    }
}

// Child-process case: with a French locale, Qt's "Cancel" must come back translated.
int TranslatedCancelCase() {
    QtManager::IncreaseDialogCount();
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    QtManager::DecreaseDialogCount();
    return cancel == QStringLiteral("Annuler") ? 0 : 1;
}

// Child-process case: under a Dutch locale, the source text must come back unchanged.
int UntranslatedCancelCase() {
    QtManager::IncreaseDialogCount();
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    QtManager::DecreaseDialogCount();
    return cancel == QStringLiteral("Cancel") ? 0 : 1;
}

TEST_F(SharedResourcesTest, TheSystemLanguageChoosesQtsTranslation) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The application is dropped so each child creates its own after LC_ALL is set. The parent's
    // value is saved and restored afterwards.
    QtManager::DecreaseDialogCount();
    const QByteArray saved = qgetenv("LC_ALL");
    qputenv("LC_ALL", "fr_FR.UTF-8");
    EXPECT_EXIT(std::exit(TranslatedCancelCase()), ::testing::ExitedWithCode(0), "");
    qputenv("LC_ALL", "nl_NL.UTF-8");
    EXPECT_EXIT(std::exit(UntranslatedCancelCase()), ::testing::ExitedWithCode(0), "");
    if (saved.isNull()) {
        qunsetenv("LC_ALL");
    } else {
        qputenv("LC_ALL", saved);
    }
}

}  // namespace
