// The preferences roads end to end: the sample scripts host/samples/preferences-*.dhs, each a new
// start of dirohost on the same preferences file and shared data folder, as a user restarts the
// host. Each script checks its own steps (expect-...); this test checks that every check held and
// what the runs leave in the user's files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/DirohostRun.h"

namespace {

namespace fs = std::filesystem;
using testsupport::DirohostRun;

class PreferencesSamplesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fFolder = fs::temp_directory_path() / ("fyrnel-preferences-samples-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(fFolder);
    }
    void TearDown() override { fs::remove_all(fFolder); }

    // Runs the sample from the project folder on the test's preferences and shared data.
    DirohostRun RunSample(const std::string& name) {
        testsupport::DirohostOptions options;
        options.workingFolder = FYRNEL_SOURCE_DIR;
        options.timeLimitSeconds = 120;
        return testsupport::RunDirohostWith(fFolder, fs::path(FYRNEL_SOURCE_DIR) / "host" / "samples" / name, options);
    }

    std::string Presets() const {
        return testsupport::ReadFile(fFolder / "shared" / "Morvane" / "fyrnel" / "CustomLayerDefinition.json");
    }
    std::string Preferences() const { return testsupport::ReadFile(fFolder / "prefs.json"); }

    fs::path fFolder;
};

TEST_F(PreferencesSamplesTest, CustomLineTypesAndCheckMarksSurviveRestartsAndCancelLeavesThemAlone) {
    struct Step {
        const char* sample;
        const char* inPresets;     // a name the presets file holds afterwards (null: none)
        const char* notInPresets;  // a name it does not hold
    };
    const Step steps[] = {
        {"preferences-1-add.dhs", "\"Foil\"", nullptr},
        {"preferences-2-edit.dhs", "\"Gold Foil\"", "\"Foil\""},
        {"preferences-3-delete.dhs", nullptr, "Foil"},
        {"preferences-4-uncheck.dhs", nullptr, "Foil"},
    };
    for (const Step& step : steps) {
        const DirohostRun run = RunSample(step.sample);
        ASSERT_FALSE(run.timedOut) << step.sample;
        EXPECT_EQ(run.status, 0) << step.sample << "\n" << run.err;
        EXPECT_EQ(run.err.find("dirohost: "), std::string::npos) << step.sample << "\n" << run.err;
        const std::string presets = Presets();
        if (step.inPresets) {
            EXPECT_NE(presets.find(step.inPresets), std::string::npos) << step.sample << presets;
        }
        if (step.notInPresets) {
            EXPECT_EQ(presets.find(step.notInPresets), std::string::npos) << step.sample << presets;
        }
    }

    // Cancel after adds, check marks and a delete: the user's files stay as they were.
    const std::string presets = Presets();
    const std::string preferences = Preferences();
    const DirohostRun run = RunSample("preferences-5-cancel.dhs");
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Presets(), presets);
    EXPECT_EQ(Preferences(), preferences);
}

TEST_F(PreferencesSamplesTest, BadNamesAreRefusedWithTheirWarningsAndTheDialogStaysOpen) {
    const DirohostRun run = RunSample("preferences-names.dhs");
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("dirohost: "), std::string::npos) << run.err;
    const std::string presets = Presets();
    EXPECT_NE(presets.find("\"A name of exactly 31 characters\""), std::string::npos) << presets;
    EXPECT_EQ(presets.find("32 characters"), std::string::npos) << presets;
}

}  // namespace
