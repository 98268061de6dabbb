// The user's presets: the folder, reading, and writing without ever losing what is stored.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "linetypes/LineTypeDefinitions.h"
#include "linetypes/LineTypeMessages.h"
#include "linetypes/LineTypePreferences.h"
#include "linetypes/PresetsFolder.h"
#include "tests/linetypes/LineTypeHost.h"
#include "tests/linetypes/StoreFiles.h"
#include "tests/support/InProcessHost.h"

namespace fs = std::filesystem;

namespace {

mode_t Mode(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

class PresetsFileTest : public LineTypeHostTest {
protected:
    fs::path Shared() { return fFolder / "shared"; }
    fs::path Presets() { return Shared() / "Morvane" / "fyrnel"; }
    fs::path PresetsFile() { return Presets() / "CustomLayerDefinition.json"; }

    LineTypeGroup Group(std::vector<std::string> names) {
        LineTypeGroup group{"Custom", {}};
        double red = 0;
        for (const std::string& n : names) group.lineTypes.push_back(CustomLineType(n, RGBDefinition(red += 0.25, 0, 1)));
        return group;
    }

    std::vector<std::string> FolderEntries() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(Presets())) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(PresetsFileTest, FolderIsMadeBelowTheSharedDataFolderOnly) {
    fs::permissions(Shared(), fs::perms::owner_all);
    EXPECT_EQ(GetPresetsFolder(), Presets().string());
    EXPECT_TRUE(fs::is_directory(Presets()));
    EXPECT_EQ(Mode(Shared()), 0700u);
    EXPECT_EQ(Mode(Shared() / "Morvane") & 0002, 0u);
    EXPECT_EQ(Mode(Presets()) & 0002, 0u);

    // An existing maker's folder keeps its permissions.
    fs::remove_all(Shared() / "Morvane");
    fs::create_directory(Shared() / "Morvane");
    fs::permissions(Shared() / "Morvane", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_EQ(GetPresetsFolder(), Presets().string());
    EXPECT_EQ(Mode(Shared() / "Morvane"), 0750u);

    // A file in the way, or no shared data folder, gives no folder and makes nothing.
    fs::remove_all(Presets());
    WriteText(Presets(), "not a folder");
    EXPECT_EQ(GetPresetsFolder(), "");
    EXPECT_EQ(GetPresetsFolderIn((fFolder / "nowhere" / "Morvane").string()), "");
    EXPECT_FALSE(fs::exists(fFolder / "nowhere"));
    EXPECT_FALSE(CreateDirectories(Shared().string(), (fFolder / "elsewhere").string()));
}

TEST_F(PresetsFileTest, WrittenPresetsReadBack) {
    ASSERT_TRUE(WriteCustomLayerDefinition(Group({"My Cut", "Crease Inside"})));
    LineTypeGroup read{"stale", Group({"old"}).lineTypes};
    ASSERT_TRUE(ReadCustomLayerDefinition(read, false));
    EXPECT_EQ(read.name, "Custom");
    ASSERT_EQ(read.lineTypes.size(), 2u);
    EXPECT_EQ(read.lineTypes[1].name.as_UTF8(), "Crease Inside");
    EXPECT_EQ(read.lineTypes[1].colour.custom.c.rgb.red, 0.5);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"CustomLayerDefinition.json"}));

    // An empty group is written as the empty string and reads back as none.
    ASSERT_TRUE(WriteCustomLayerDefinition(Group({})));
    EXPECT_NE(ReadText(PresetsFile()).find("\"Custom\": \"\""), std::string::npos);
    EXPECT_TRUE(ReadCustomLayerDefinition(read, false));
    EXPECT_TRUE(read.lineTypes.empty());
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(PresetsFileTest, MissingOrUnreadablePresetsReadSilently) {
    LineTypeGroup group = Group({"kept"});
    EXPECT_FALSE(ReadCustomLayerDefinitionIn("", group, false));
    EXPECT_EQ(group.lineTypes.size(), 1u);  // no folder: untouched
    EXPECT_FALSE(ReadCustomLayerDefinition(group, false));
    EXPECT_EQ(group.name, "Custom");
    EXPECT_TRUE(group.lineTypes.empty());
    fs::create_directories(Presets());
    WriteText(PresetsFile(), "{ broken");
    EXPECT_FALSE(ReadCustomLayerDefinition(group, false));
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(PresetsFileTest, LongNamesAreCutAfterAnAlertOrDroppedQuietly) {
    const std::string forty = "Forty characters long name of a line ty";
    ASSERT_EQ(forty.size(), 39u);
    const std::string name40 = forty + "p";
    const std::string unicode32 = "Ä" + std::string(31, 'u');  // 32 characters, 33 bytes
    fs::create_directories(Presets());
    // Written by another program: the writer refuses such names.
    std::string text = CustomLayerDefinitionText(Group({"short", "a", "b"}));
    text.replace(text.find("\"a\""), 3, "\"" + name40 + "\"");
    text.replace(text.find("\"b\""), 3, "\"" + unicode32 + "\"");
    WriteText(PresetsFile(), text);

    LineTypeGroup quiet;
    ASSERT_TRUE(ReadCustomLayerDefinition(quiet, true));
    ASSERT_EQ(quiet.lineTypes.size(), 1u);
    EXPECT_TRUE(Alerts().empty());

    LineTypeGroup loud;
    ASSERT_TRUE(ReadCustomLayerDefinition(loud, false));
    ASSERT_EQ(loud.lineTypes.size(), 3u);
    EXPECT_EQ(loud.lineTypes[1].name.as_UTF8(), name40.substr(0, 28) + "...");
    EXPECT_EQ(loud.lineTypes[2].name.as_UTF8(), unicode32.substr(0, 29) + "...");
    EXPECT_EQ(loud.lineTypes[2].name.length(), 31u);
    EXPECT_EQ(Alerts(), (std::vector<std::string>(2, LineTypeText::kNameTooLong)));
}

struct CorruptCase {
    std::string name;
    std::string text;
    const char* reason;  // why the file did not read in full
};

void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

class CorruptPresets : public PresetsFileTest, public ::testing::WithParamInterface<CorruptCase> {};

// A presets file that did not read in full is still there, unchanged, after the user adds a line
// type; the alert says which file was kept and why.
TEST_P(CorruptPresets, AreNeverOverwritten) {
    fs::create_directories(Presets());
    WriteText(PresetsFile(), GetParam().text);
    const char* reason = nullptr;
    EXPECT_EQ(CheckPresetsFile(PresetsFile().string(), &reason), PresetsFileState::kIncomplete);
    EXPECT_STREQ(reason, GetParam().reason);
    for (bool quiet : {true, false}) {
        LineTypeGroup group;
        ReadCustomLayerDefinition(group, quiet);
        ClearAlerts();
        group.name = "Custom";
        group.lineTypes.push_back(CustomLineType("New One", RGBDefinition(0, 1, 0)));
        EXPECT_FALSE(WriteCustomLayerDefinition(group));
        EXPECT_EQ(ReadText(PresetsFile()), GetParam().text);
        ASSERT_EQ(Alerts().size(), 1u);
        const std::string& alert = Alerts()[0];
        EXPECT_EQ(alert, std::string(LineTypeText::kPresetsNotWritten) + "\n\nThe file \"" + PresetsFile().string() +
                             "\" was left as it is because it could not be read in full: " + GetParam().reason);
        EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"CustomLayerDefinition.json"}));
    }
}

const std::string kGoodEntry = R"({"name": "Good", "isCustomDataModel": true,
                       "customColor": {"kind": 1, "flag": 1, "rgb": [1, 0, 0]}})";

INSTANTIATE_TEST_SUITE_P(
    Table, CorruptPresets,
    ::testing::Values(
        CorruptCase{"BadJson", "{\"Version\": \"1\", \"Groups\": {\"Custom\": [ {\"name\": \"Mine\"",
                    LineTypeText::kPresetsNotJson},
        CorruptCase{"NoCustomGroup", "{\"Version\": \"1\", \"Groups\": {\"custum\": []}}",
                    LineTypeText::kPresetsNoCustomGroup},
        CorruptCase{"NoGroups", "{\"Version\": \"1\"}", LineTypeText::kPresetsNoCustomGroup},
        CorruptCase{"EntryThatDoesNotParse",
                    R"({"Groups": {"Custom": [)" + kGoodEntry + R"(,
                       {"name": "Future", "isCustomDataModel": true, "customColor": {"kind": 9}}]}})",
                    LineTypeText::kPresetsBadEntry},
        CorruptCase{"PlainValueEntry", R"({"Groups": {"Custom": ["x"]}})", LineTypeText::kPresetsBadEntry},
        CorruptCase{"CustomIsText", R"({"Groups": {"Custom": "x"}})", LineTypeText::kPresetsBadEntry},
        // Read quietly the entry is dropped, read for the dialog it is cut: either way the file
        // would lose it.
        CorruptCase{"NameOverThirtyOneCharacters",
                    R"({"Groups": {"Custom": [)" + kGoodEntry + R"(,
                       {"name": "Forty characters long name of a line typ", "isCustomDataModel": true,
                        "customColor": {"kind": 1, "flag": 1, "rgb": [0, 0, 1]}}]}})",
                    LineTypeText::kPresetsLongName},
        CorruptCase{"NestedTooDeeply",
                    R"({"Groups": {"Custom": [)" + kGoodEntry + "," + std::string(40, '[') + std::string(40, ']') +
                        "]}}",
                    LineTypeText::kPresetsUnreadable}),
    testsupport::ParamName());

TEST_F(PresetsFileTest, CompletePresetsAreReplaced) {
    fs::create_directories(Presets());
    // Thirty-one characters, "Custom" as the empty string, unknown keys: all of it reads in full.
    for (const std::string& text :
         {CustomLayerDefinitionText(Group({std::string(31, 'n'), "Ä ü"})), CustomLayerDefinitionText(Group({})),
          std::string(R"({"Version": "7", "Extra": [1], "GROUPS": {"custom": [)") + kGoodEntry + "]}}"}) {
        WriteText(PresetsFile(), text);
        EXPECT_EQ(CheckPresetsFile(PresetsFile().string()), PresetsFileState::kComplete) << text;
        EXPECT_TRUE(WriteCustomLayerDefinition(Group({"Replaced"}))) << text;
        EXPECT_NE(ReadText(PresetsFile()).find("Replaced"), std::string::npos);
    }
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(PresetsFileTest, FailedWriteLeavesTheOldFileIntact) {
    ASSERT_TRUE(WriteCustomLayerDefinition(Group({"Old"})));
    const std::string before = ReadText(PresetsFile());

    // A colour that cannot be written.
    NewDocument();
    const AICustomColor definition = RGBDefinition(1, 0, 0);
    AICustomColorHandle handle = nullptr;
    ASSERT_EQ(sAICustomColor->NewCustomColor(&definition, ai::UnicodeString("Host"), &handle), 0);
    LineTypeGroup group = Group({"Old"});
    LineType host;
    host.name = ai::UnicodeString("Host");
    host.colour.color.kind = kCustomColor;
    host.colour.color.c = {handle, 0};
    group.lineTypes.push_back(host);
    fHost->MutableOptions().failedOperations.insert("GetCustomColor");
    EXPECT_FALSE(WriteCustomLayerDefinition(group));
    EXPECT_EQ(ReadText(PresetsFile()), before);
    EXPECT_EQ(Alerts(), (std::vector<std::string>{std::string(LineTypeText::kPresetsNotWritten) +
                                                  "\n\nThe colour of the line type \"Host\" could not be written."}));

    // The folder refuses the new file: the alert names the file and the system's reason.
    ClearAlerts();
    fHost->MutableOptions().failedOperations.clear();
    fs::permissions(Presets(), fs::perms::owner_read | fs::perms::owner_exec);
    const bool refused = !WriteCustomLayerDefinition(Group({"New"}));
    fs::permissions(Presets(), fs::perms::owner_all);
    if (::geteuid() != 0) {  // root writes anyway
        EXPECT_TRUE(refused);
        EXPECT_EQ(ReadText(PresetsFile()), before);
        ASSERT_EQ(Alerts().size(), 1u);
        EXPECT_EQ(Alerts()[0].rfind(std::string(LineTypeText::kPresetsNotWritten) + "\n\nThe file \"" +
                                        PresetsFile().string() + "\" could not be replaced (",
                                    0),
                  0u)
            << Alerts()[0];
        EXPECT_NE(Alerts()[0].find("Permission denied"), std::string::npos) << Alerts()[0];
    }

    // The file system refuses the replacement: nothing is left behind.
    EXPECT_THROW(ReplaceFileContents((fFolder / "missing" / "file.json").string(), "x"), std::runtime_error);
    fs::create_directories(fFolder / "occupied" / "file.json" / "inside");
    EXPECT_THROW(ReplaceFileContents((fFolder / "occupied" / "file.json").string(), "x"), std::runtime_error);
    EXPECT_EQ(std::distance(fs::directory_iterator(fFolder / "occupied"), fs::directory_iterator()), 1);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"CustomLayerDefinition.json"}));
}

TEST_F(PresetsFileTest, LinkAtThePresetsPathIsReplacedNotFollowed) {
    fs::create_directories(Presets());
    const std::string victim = CustomLayerDefinitionText(Group({"Victim"}));
    WriteText(fFolder / "victim.json", victim);
    fs::create_symlink(fFolder / "victim.json", PresetsFile());
    ASSERT_TRUE(WriteCustomLayerDefinition(Group({"Mine"})));
    EXPECT_EQ(ReadText(fFolder / "victim.json"), victim);
    EXPECT_FALSE(fs::is_symlink(PresetsFile()));
    EXPECT_NE(ReadText(PresetsFile()).find("Mine"), std::string::npos);
}

TEST_F(PresetsFileTest, NamesThatCannotBeStoredAreRefused) {
    struct Case {
        std::string name;
        const char* message;
    };
    for (const Case& c : {Case{"Cut|Crease", LineTypeText::kNameWithSeparator},
                          Case{std::string(32, 'n'), LineTypeText::kNameTooLong}, Case{"", LineTypeText::kNameEmpty}}) {
        ClearAlerts();
        EXPECT_FALSE(WriteCustomLayerDefinition(Group({"Fine", c.name}))) << c.name;
        EXPECT_EQ(Alerts(), (std::vector<std::string>{c.message})) << c.name;
        EXPECT_FALSE(fs::exists(PresetsFile()));
    }
    EXPECT_TRUE(WriteCustomLayerDefinition(Group({std::string(31, 'n'), "Ä ü"})));
    EXPECT_FALSE(WriteSelectedLineTypes("Custom", {"Fine", "Cut|Crease"}));
    const char* stored = nullptr;
    EXPECT_NE(sAIPreference->GetStringPreference("Fyrnel/Line Types", "Custom", &stored), 0);
}

TEST_F(PresetsFileTest, NoPresetsFolderOnWriting) {
    fs::remove_all(Shared());
    EXPECT_FALSE(WriteCustomLayerDefinition(Group({"Mine"})));
    EXPECT_EQ(Alerts(), (std::vector<std::string>{LineTypeText::kNoPresetsFolder}));
}

}  // namespace
