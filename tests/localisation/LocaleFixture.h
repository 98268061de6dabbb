// A clean locale layer and a bundle in a temporary folder for each test:
//   <root>/b.bundle/Contents/Resources/<files>
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "localisation/Locale.h"
#include "platform/BundleResources.h"
#include "platform/PreferredLanguages.h"

// Each test gets its own folder under the temporary directory and a locale layer reset before and
// after it, so no catalogue or setting leaks between tests.
class LocaleTest : public testing::Test {
public:
    void SetUp() override {
        // Reset runs first so environment variables and platform settings left by an earlier test
        // do not shape this one.
        Reset();
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The process id, suite and test name keep the folder apart from other test processes and
        // from every other test.
        fRoot = std::filesystem::path(testing::TempDir()) /
                (std::string("locale-") + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        // Clears anything left from an earlier run that had the same name.
        std::filesystem::remove_all(fRoot);
        std::filesystem::create_directories(Resources());
    }
    void TearDown() override {
        Reset();
        std::filesystem::remove_all(fRoot);
    }
    static void Reset() {
        // Shutdown comes before the environment is cleared, so the next use of the layer starts
        // again and reads the new settings.
        Locale_Shutdown();
        unsetenv("TQLANG");
        unsetenv("LOCALE_PATH");
        unsetenv("LOCALE_MISSING");
        platform::SetPreferredLanguages({"en"});
        platform::ClearBundleResourcesFound();
    }

    std::filesystem::path Bundle() const { return fRoot / "b.bundle"; }
    std::filesystem::path Resources() const { return Bundle() / "Contents" / "Resources"; }
    std::string Path(const std::string& relative) const { return (fRoot / relative).string(); }

    // Writes a file below the resources folder.
    void WriteResource(const std::string& relative, const std::string& text) const { Write(Resources() / relative, text); }
    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        // Binary mode writes the text byte for byte; parent folders are made first, so nested
        // paths such as an .lproj folder work.
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened gives an empty string.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void UseResources() const { setenv("LOCALE_PATH", Resources().string().c_str(), 1); }

    // The translation of an English text, or "" when there is none.
    static std::string Translate(const std::string& text);

    std::filesystem::path fRoot;
};
