// The library's pure choices: where Qt's platform plug-ins are looked for, and which of Qt's
// translation catalogues serves the system language.
#include <gtest/gtest.h>

#include <string>

#include "qtmanager/PlatformPluginPath.h"
#include "qtmanager/TranslatorChoice.h"

namespace {

using TQADMQtManager::PlatformPluginFolder;
using TQADMQtManager::TranslatorCatalogue;

// The result is the library file's folder with "/platforms" appended. A library at the root gives
// "/platforms", while a bare file name or an empty path gives an empty string.
TEST(PlatformPluginFolder, IsTheFolderPlatformsNextToTheLibrary) {
    EXPECT_EQ(PlatformPluginFolder("/opt/host/fyrnel.aip/Contents/Frameworks/libTQADMQt5Manager_AI26.so"),
              "/opt/host/fyrnel.aip/Contents/Frameworks/platforms");
    EXPECT_EQ(PlatformPluginFolder("/libTQADMQt5Manager_AI26.so"), "/platforms");
    EXPECT_EQ(PlatformPluginFolder("libTQADMQt5Manager_AI26.so"), "") << "no folder: no option";
    EXPECT_EQ(PlatformPluginFolder(""), "");
}

// Builds a folder of exactly folderLength characters from repeated "d/", turning a trailing slash
// into 'e' so the joined path never holds "//"; the result must keep the whole folder.
TEST(PlatformPluginFolder, LongInstallFoldersAreNeverCut) {
    // Folder parts around the length where a fixed buffer would cut into them.
    for (size_t folderLength : {245u, 246u, 247u, 300u, 2000u}) {
        SCOPED_TRACE(folderLength);
        std::string folder = "/";
        while (folder.size() < folderLength) folder += "d/";
        folder.resize(folderLength);
        if (folder.back() == '/') folder.back() = 'e';
        const std::string library = folder + "/libTQADMQt5Manager_AI26.so";
        EXPECT_EQ(PlatformPluginFolder(library), folder + "/platforms");
    }
}

TEST(PlatformPluginFolder, TheLibraryFindsItsOwnFile) {
    // Only a non-empty result is checked, since the path depends on where the test binary's
    // library sits.
    const std::string path = TQADMQtManager::LibraryFilePath();
    EXPECT_FALSE(path.empty());
}

// Traditional Chinese (zh_TW) gets its own catalogue, while zh_HK falls back to the simplified
// one. Some languages use a qt_ catalogue and others a qtbase_ one, and Dutch and English get an
// empty QString, meaning no translator.
TEST(TranslatorCatalogue, FollowsTheSystemLanguage) {
    struct Case {
        QLocale::Language language;
        const char* name;
        const char* catalogue;  // empty: no translator
    };
    const Case cases[] = {
        {QLocale::Chinese, "zh_TW", "qt_zh_TW.qm"},
        {QLocale::Chinese, "zh_HK", "qt_zh_CN.qm"},
        {QLocale::Chinese, "zh_CN", "qt_zh_CN.qm"},
        {QLocale::French, "fr_FR", "qt_fr.qm"},
        {QLocale::German, "de_DE", "qtbase_de.qm"},
        {QLocale::Italian, "it_IT", "qtbase_it.qm"},
        {QLocale::Japanese, "ja_JP", "qtbase_ja.qm"},
        {QLocale::Korean, "ko_KR", "qt_ko.qm"},
        {QLocale::Portuguese, "pt_BR", "qt_pt.qm"},
        {QLocale::Russian, "ru_RU", "qtbase_ru.qm"},
        {QLocale::Spanish, "es_ES", "qt_es.qm"},
        {QLocale::Dutch, "nl_NL", ""},
        {QLocale::English, "en_US", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Expected catalogues live under the ":/Strings/translations/qmfiles/" resource prefix.
        const QString expected =
            *c.catalogue ? QStringLiteral(":/Strings/translations/qmfiles/") + c.catalogue : QString();
        EXPECT_EQ(TranslatorCatalogue(c.language, c.name), expected);
    }
}

}  // namespace
