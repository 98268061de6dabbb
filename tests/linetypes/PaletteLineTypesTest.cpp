// The palette's line types as the started plug-in gathers them: the shipped definition file from
// the bundle's resources and the presets from the user's shared data folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "AIPreference.h"
#include "linetypes/LineTypeDefinitions.h"
#include "linetypes/PaletteLineTypes.h"
#include "tests/support/InProcessHost.h"
#include "wrapper/HXW_Suites.h"

namespace fs = std::filesystem;

namespace {

// Starts an InProcessHost whose shared data folder and preferences file lie in a fresh temporary
// folder, and calls CollectPaletteLineTypes twice. With nothing stored, it expects the eight
// shipped names in order, and the call must not create the presets file. After writing two custom
// line types and the preference strings naming which are shown, it expects the shipped names, then
// "Engrave" from "Routing", then "Glue Flap". The custom "Crease" is dropped because a shipped
// line type has that name. Names reduces line types to their UTF-8 names for comparison.
std::vector<std::string> Names(const std::vector<LineType>& lineTypes) {
    std::vector<std::string> names;
    for (const LineType& t : lineTypes) names.push_back(t.name.as_UTF8());
    return names;
}

TEST(PaletteLineTypesTest, StartedPluginGathersShippedAndCustomLineTypes) {
    // The process id in the folder name keeps parallel runs apart; remove_all first clears
    // anything left by an earlier run.
    const fs::path folder = fs::temp_directory_path() / ("fyrnel-palette-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "shared");
    dh::HostOptions options = testsupport::OptionsFor(FYRNEL_TEST_HOST_VERSION, FYRNEL_TEST_BUNDLE);
    options.sharedDataFolder = (folder / "shared").string();
    options.prefsFile = (folder / "prefs.json").string();
    {
        testsupport::InProcessHost host(options);
        ASSERT_EQ(host.Startup(), 0);

        // The shipped line types in the order the palette lists them.
        const std::vector<std::string> standard = {"Through Cut", "Kiss Cut", "Crease", "Perforation",
                                                   "V-Cut", "Reverse Crease", "Score", "Registration"};
        std::vector<LineType> lineTypes;
        ASSERT_TRUE(CollectPaletteLineTypes(lineTypes));
        EXPECT_EQ(Names(lineTypes), standard);
        // Gathering the line types must not create the presets file.
        EXPECT_FALSE(fs::exists(folder / "shared" / "Morvane" / "fyrnel" / "CustomLayerDefinition.json"));

        // The user's own line type, and one named like a standard one, which the standard one hides.
        LineTypeGroup custom{"Custom", {}};
        for (const char* name : {"Crease", "Glue Flap"}) {
            LineType t;
            t.name = ai::UnicodeString(name);
            t.isCustomDataModel = true;
            t.colour.custom.kind = kCustomThreeColor;
            t.colour.custom.flag = kCustomSpotColor;
            custom.lineTypes.push_back(t);
        }
        ASSERT_TRUE(WriteCustomLayerDefinition(custom));
        // Shown names are stored per group as one string with '|' between names.
        ASSERT_EQ(sAIPreference->PutStringPreference("Fyrnel/Line Types", "Custom", "Crease|Glue Flap"), 0);
        ASSERT_EQ(sAIPreference->PutStringPreference("Fyrnel/Line Types", "Routing", "Engrave"), 0);
        lineTypes.clear();
        ASSERT_TRUE(CollectPaletteLineTypes(lineTypes));
        std::vector<std::string> expected = standard;
        expected.push_back("Engrave");
        expected.push_back("Glue Flap");
        // Entries follow the shipped list: preference-named line types from "Routing" first, then
        // the custom ones that are not hidden.
        EXPECT_EQ(Names(lineTypes), expected);
        EXPECT_TRUE(host.Alerts().empty());
        host.Shutdown();
    }
    fs::remove_all(folder);
}

}  // namespace
