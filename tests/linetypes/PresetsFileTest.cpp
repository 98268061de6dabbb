// The user's presets: the folder, reading, and writing without ever losing what is stored.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "linetypes/JsonLimits.h"
#include "linetypes/LineTypeDefinitions.h"
#include "linetypes/LineTypeMessages.h"
#include "linetypes/LineTypePreferences.h"
#include "linetypes/PresetsFolder.h"
#include "tests/linetypes/LineTypeHost.h"
#include "tests/linetypes/StoreFiles.h"
#include "tests/support/InProcessHost.h"

namespace fs = std::filesystem;

namespace {

// Returns the permission bits including setuid, setgid and sticky. The stat result is not checked,
// so a missing path gives 0.
mode_t Mode(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

class PresetsFileTest : public LineTypeHostTest {
protected:
    // These paths lie in fFolder from the host fixture; the presets file sits two folders below
    // the shared data folder.
    fs::path Shared() { return fFolder / "shared"; }
    fs::path Presets() { return Shared() / "Morvane" / "fyrnel"; }
    fs::path PresetsFile() { return Presets() / "CustomLayerDefinition.json"; }

    // Red grows by 0.25 per name, so the second line type has red 0.5; test WrittenPresetsReadBack
    // checks this.
    LineTypeGroup Group(std::vector<std::string> names) {
        LineTypeGroup group{"Custom", {}};
        double red = 0;
        for (const std::string& n : names) group.lineTypes.push_back(CustomLineType(n, RGBDefinition(red += 0.25, 0, 1)));
        return group;
    }

    // The names of the line types in the presets text, in full.
    static std::vector<std::string> FileNames(const std::string& text) {
        LineTypeTree tree;
        ReadJsonText(text, tree);
        std::vector<std::string> names;
        // Goes through the same tree reader the plug-in uses, so saved files are judged as the
        // plug-in would read them.
        for (const LineType& lineType : ReadPresetsTree(tree, nullptr)) names.push_back(lineType.name.as_UTF8());
        return names;
    }

    std::vector<std::string> FolderEntries() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(Presets())) names.push_back(e.path().filename().string());
        // Sorted so that comparisons don't depend on directory order. A temporary file left by a
        // replacement would show up here as an extra entry.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(PresetsFileTest, FolderIsMadeBelowTheSharedDataFolderOnly) {
    // The shared folder is set to 0700 first, so the checks show that making the folders below
    // leaves its mode alone. Neither new folder is writable by others.
    fs::permissions(Shared(), fs::perms::owner_all);
    EXPECT_EQ(GetPresetsFolder(), Presets().string());
    EXPECT_TRUE(fs::is_directory(Presets()));
    EXPECT_EQ(Mode(Shared()), 0700u);
    EXPECT_EQ(Mode(Shared() / "Morvane") & 0002, 0u);
    EXPECT_EQ(Mode(Presets()) & 0002, 0u);

    // An existing maker's folder keeps its permissions.
    fs::remove_all(Shared() / "Morvane");
    fs::create_directory(Shared() / "Morvane");
    // The maker's folder already exists with 0750 and keeps exactly that mode.
    fs::permissions(Shared() / "Morvane", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_EQ(GetPresetsFolder(), Presets().string());
    EXPECT_EQ(Mode(Shared() / "Morvane"), 0750u);

    // A file in the way, or no shared data folder, gives no folder and makes nothing.
    fs::remove_all(Presets());
    WriteText(Presets(), "not a folder");
    EXPECT_EQ(GetPresetsFolder(), "");
    // The parent of the given maker's folder does not exist, so the call yields "" and creates
    // nothing, not even "nowhere".
    EXPECT_EQ(GetPresetsFolderIn((fFolder / "nowhere" / "Morvane").string()), "");
    EXPECT_FALSE(fs::exists(fFolder / "nowhere"));
    // The target lies outside the given base folder, so no folders are created.
    EXPECT_FALSE(CreateDirectories(Shared().string(), (fFolder / "elsewhere").string()));
}

TEST_F(PresetsFileTest, WrittenPresetsReadBack) {
    ASSERT_TRUE(WriteCustomLayerDefinition(Group({"My Cut", "Crease Inside"})));
    // The group starts with a stale name and entry to show that reading replaces both.
    LineTypeGroup read{"stale", Group({"old"}).lineTypes};
    ASSERT_TRUE(ReadCustomLayerDefinition(read, false));
    EXPECT_EQ(read.name, "Custom");
    ASSERT_EQ(read.lineTypes.size(), 2u);
    EXPECT_EQ(read.lineTypes[1].name.as_UTF8(), "Crease Inside");
    EXPECT_EQ(read.lineTypes[1].colour.custom.c.rgb.red, 0.5);
    // Only the JSON file is left; no temporary file remains after the write.
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"CustomLayerDefinition.json"}));

    // An empty group is written as the empty string and reads back as none.
    ASSERT_TRUE(WriteCustomLayerDefinition(Group({})));
    // An empty group is stored as the string "", not as an empty array.
    EXPECT_NE(ReadText(PresetsFile()).find("\"Custom\": \"\""), std::string::npos);
    EXPECT_TRUE(ReadCustomLayerDefinition(read, false));
    EXPECT_TRUE(read.lineTypes.empty());
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(PresetsFileTest, MissingOrUnreadablePresetsReadSilently) {
    LineTypeGroup group = Group({"kept"});
    // With no folder, the read fails and leaves the group as it was. With a folder but no file,
    // the read fails and leaves the group as "Custom" with no line types. Broken JSON also fails
    // without an alert.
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
    // "Ä" takes two bytes in UTF-8, so this is 32 characters but 33 bytes.
    const std::string unicode32 = "Ä" + std::string(31, 'u');  // 32 characters, 33 bytes
    fs::create_directories(Presets());
    // Written by another program: the writer refuses such names.
    std::string text = CustomLayerDefinitionText(Group({"short", "a", "b"}));
    text.replace(text.find("\"a\""), 3, "\"" + name40 + "\"");
    text.replace(text.find("\"b\""), 3, "\"" + unicode32 + "\"");
    WriteText(PresetsFile(), text);

    LineTypeGroup quiet;
    // With the quiet flag, the two over-long entries are dropped without an alert, and only
    // "short" remains.
    ASSERT_TRUE(ReadCustomLayerDefinition(quiet, true));
    ASSERT_EQ(quiet.lineTypes.size(), 1u);
    EXPECT_TRUE(Alerts().empty());

    LineTypeGroup loud;
    ASSERT_TRUE(ReadCustomLayerDefinition(loud, false));
    ASSERT_EQ(loud.lineTypes.size(), 3u);
    // Long names are cut to 31 characters: 28 plus "...". For unicode32, the first 29 bytes are
    // "Ä" (2 bytes) plus 27 "u", which is 28 characters, so the name has 31 characters but 32
    // bytes.
    EXPECT_EQ(loud.lineTypes[1].name.as_UTF8(), name40.substr(0, 28) + "...");
    EXPECT_EQ(loud.lineTypes[2].name.as_UTF8(), unicode32.substr(0, 29) + "...");
    EXPECT_EQ(loud.lineTypes[2].name.length(), 31u);
    // One alert for the file: which file, and the names as they are stored.
    EXPECT_EQ(Alerts(), (std::vector<std::string>{
                            std::string(LineTypeText::kNameTooLong) + "\n\nThe file \"" + PresetsFile().string() +
                            "\" holds line types with longer names. They are shown shortened, and they are saved "
                            "with their full names unless you change them: \"" +
                            name40 + "\", \"" + unicode32 + "\""}));
}

// Each case's name is used only to name the generated test.
struct CorruptCase {
    std::string name;
    std::string text;
    const char* reason;  // why the file did not read in full
};

// gtest prints just the case name instead of the raw text.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

class CorruptPresets : public PresetsFileTest, public ::testing::WithParamInterface<CorruptCase> {};

// A presets file that could not be read is still there, unchanged, after the user adds a line type;
// the alert says which file was kept and why.
TEST_P(CorruptPresets, AreNeverOverwritten) {
    fs::create_directories(Presets());
    WriteText(PresetsFile(), GetParam().text);
    const char* reason = nullptr;
    // Each case is reported incomplete. The reason pointer is set to the same message the later
    // alert quotes.
    EXPECT_EQ(CheckPresetsFile(PresetsFile().string(), &reason), PresetsFileState::kIncomplete);
    EXPECT_STREQ(reason, GetParam().reason);
    // The write is tried after both a quiet and a loud read. ClearAlerts drops any alert from the
    // read, so the one alert counted comes from the write.
    for (bool quiet : {true, false}) {
        LineTypeGroup group;
        ReadCustomLayerDefinition(group, quiet);
        ClearAlerts();
        // The name is set here because a failed read may leave the group as it was.
        group.name = "Custom";
        group.lineTypes.push_back(CustomLineType("New One", RGBDefinition(0, 1, 0)));
        EXPECT_FALSE(WriteCustomLayerDefinition(group));
        // The file must stay byte for byte as written, and no temporary file may remain beside it.
        EXPECT_EQ(ReadText(PresetsFile()), GetParam().text);
        ASSERT_EQ(Alerts().size(), 1u);
        const std::string& alert = Alerts()[0];
        EXPECT_EQ(alert, std::string(LineTypeText::kPresetsNotWritten) + "\n\nThe file \"" + PresetsFile().string() +
                             "\" was left as it is because it could not be read: " + GetParam().reason);
        EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"CustomLayerDefinition.json"}));
    }
}

// A complete entry. Placing it before the bad part shows that one readable entry does not make the
// file complete.
const std::string kGoodEntry = R"({"name": "Good", "isCustomDataModel": true,
                       "customColor": {"kind": 1, "flag": 1, "rgb": [1, 0, 0]}})";

// "custum" is no match, though case alone does not matter (see CompletePresetsAreReplaced). An
// entry of unknown kind 9, a plain string entry, and a non-empty string for "Custom" count as bad
// entries. Forty nested arrays, or a valid file padded by kMaxLineTypeFileSize spaces, count as
// unreadable.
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
        CorruptCase{"NestedTooDeeply",
                    R"({"Groups": {"Custom": [)" + kGoodEntry + "," + std::string(40, '[') + std::string(40, ']') +
                        "]}}",
                    LineTypeText::kPresetsUnreadable},
        CorruptCase{"TooLarge",
                    R"({"Groups": {"Custom": [)" + kGoodEntry + "]}}" + std::string(kMaxLineTypeFileSize, ' '),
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

// A name over 31 characters, written by another program or an older version: the file reads in
// full, and a save writes the entry back as it was (full name, colour, keys of its own) unless the
// user deleted or changed it. New line types are added after it.
struct LongNameCase {
    // Names the generated test; PrintTo prints it.
    std::string name;
    std::function<void(std::vector<LineType>&)> change;  // on the line types as read: Good, the cut one
    std::vector<std::string> saved;                     // the names in the file after the save
};

void PrintTo(const LongNameCase& c, std::ostream* os) { *os << c.name; }

class LongNamePresets : public PresetsFileTest, public ::testing::WithParamInterface<LongNameCase> {};

// 40 characters, one over the 31 a name may have.
const std::string kLongName = "Forty characters long name of a line typ";
// "note" is a key the plug-in does not read; it must survive a save of an unchanged entry.
const std::string kLongEntry = R"({"name": ")" + kLongName + R"(", "isCustomDataModel": true, "note": "kept",
                                   "customColor": {"kind": 1, "flag": 1, "rgb": [0, 0, 1]}})";

TEST_P(LongNamePresets, AreSavedWithTheFullNameUnlessChanged) {
    fs::create_directories(Presets());
    WriteText(PresetsFile(), R"({"Version": "1", "Groups": {"Custom": [)" + kGoodEntry + "," + kLongEntry + "]}}");
    EXPECT_EQ(CheckPresetsFile(PresetsFile().string()), PresetsFileState::kComplete);
    LineTypeGroup group;
    ASSERT_TRUE(ReadCustomLayerDefinition(group, false));
    ASSERT_EQ(group.lineTypes.size(), 2u);
    // The shown name is the 31-character cut form.
    ASSERT_EQ(group.lineTypes[1].name.as_UTF8(), kLongName.substr(0, 28) + "...");
    // The change applies to the line types as read, before "New One" is appended.
    GetParam().change(group.lineTypes);
    group.lineTypes.push_back(CustomLineType("New One", RGBDefinition(0, 1, 0)));
    ClearAlerts();
    ASSERT_TRUE(WriteCustomLayerDefinition(group));
    EXPECT_TRUE(Alerts().empty());

    const std::string saved = ReadText(PresetsFile());
    EXPECT_EQ(FileNames(saved), GetParam().saved);
    EXPECT_EQ(CheckPresetsFile(PresetsFile().string()), PresetsFileState::kComplete);
    LineTypeTree tree;
    ReadJsonText(saved, tree);
    // Only an entry saved under its full name is checked, so in the recoloured and renamed cases
    // the loop finds nothing to check.
    for (const auto& entry : tree.get_child("Groups.Custom")) {
        if (entry.second.get<std::string>("name") != kLongName) continue;
        // Left alone: as it was read.
        EXPECT_EQ(entry.second.get<std::string>("note"), "kept");
        EXPECT_EQ(ReadColorDefinition(entry.second).colour.custom.c.rgb.blue, 1.0);
        EXPECT_EQ(ReadColorDefinition(entry.second).colour.custom.c.rgb.red, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LongNamePresets,
    ::testing::Values(LongNameCase{"Untouched", [](std::vector<LineType>&) {}, {"Good", kLongName, "New One"}},
                      LongNameCase{"Deleted", [](std::vector<LineType>& l) { l.erase(l.begin() + 1); },
                                   {"Good", "New One"}},
                      LongNameCase{"DeletedTheOther", [](std::vector<LineType>& l) { l.erase(l.begin()); },
                                   {kLongName, "New One"}},
                      LongNameCase{"Recoloured",
                                   [](std::vector<LineType>& l) { l[1].colour.custom.c.rgb.red = 0.5; },
                                   {"Good", kLongName.substr(0, 28) + "...", "New One"}},
                      LongNameCase{"Renamed",
                                   [](std::vector<LineType>& l) { l[1].name = ai::UnicodeString("Short"); },
                                   {"Good", "Short", "New One"}},
                      LongNameCase{"MovedFirst", [](std::vector<LineType>& l) { std::swap(l[0], l[1]); },
                                   {kLongName, "Good", "New One"}}),
    testsupport::ParamName());

// Groups and members the plug-in does not read are the user's (or another program's): a save keeps
// them where they were, and changes only the group "Custom".
TEST_F(PresetsFileTest, WhatThePlugInDoesNotReadSurvivesASave) {
    fs::create_directories(Presets());
    // The file has unread members before and after the groups, another group, and lower-case
    // "groups" and "custom" keys.
    WriteText(PresetsFile(), R"({"Version": "7", "Note": {"by": "another program"},
        "groups": {"Router": [{"name": "Engrave", "isCustomDataModel": true,
                               "customColor": {"kind": 1, "flag": 1, "rgb": [0, 0, 1]}}],
                   "custom": [)" + kGoodEntry + "," + R"({"name": "Fold", "isCustomDataModel": true,
                               "customColor": {"kind": 1, "flag": 1, "rgb": [0, 1, 0]}}]},
        "Tail": "x"})");
    LineTypeGroup group;
    ASSERT_TRUE(ReadCustomLayerDefinition(group, false));
    ASSERT_EQ(group.lineTypes.size(), 2u);
    // "Fold" is dropped and "New One" is added, so only the custom group changes.
    group.lineTypes.pop_back();
    group.lineTypes.push_back(CustomLineType("New One", RGBDefinition(0, 1, 0)));
    ASSERT_TRUE(WriteCustomLayerDefinition(group));

    const std::string saved = ReadText(PresetsFile());
    LineTypeTree tree;
    ReadJsonText(saved, tree);
    std::vector<std::string> members;
    for (const auto& member : tree) members.push_back(member.first);
    // Top-level members keep their order, and "groups" keeps its casing.
    EXPECT_EQ(members, (std::vector<std::string>{"Version", "Note", "groups", "Tail"}));
    EXPECT_EQ(tree.get<std::string>("Version"), "7");
    EXPECT_EQ(tree.get<std::string>("Note.by"), "another program");
    EXPECT_EQ(tree.get<std::string>("Tail"), "x");
    // The lookup by "Groups" finds the member stored as "groups", so the tree's key comparison
    // ignores case.
    ASSERT_EQ(tree.get_child("Groups.Router").size(), 1u);
    EXPECT_EQ(tree.get_child("Groups.Router").front().second.get<std::string>("name"), "Engrave");
    EXPECT_EQ(FileNames(saved), (std::vector<std::string>{"Good", "New One"}));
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
    // The folder becomes read-only while the existing file stays writable. Permissions are
    // restored right after the call, before any ASSERT could end the test with the folder still
    // locked.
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
    // A non-empty folder is in the target's place. The replacement throws, and afterwards
    // "occupied" holds only that folder, with no temporary file.
    fs::create_directories(fFolder / "occupied" / "file.json" / "inside");
    EXPECT_THROW(ReplaceFileContents((fFolder / "occupied" / "file.json").string(), "x"), std::runtime_error);
    EXPECT_EQ(std::distance(fs::directory_iterator(fFolder / "occupied"), fs::directory_iterator()), 1);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"CustomLayerDefinition.json"}));
}

// A presets file the user made private stays private when it is replaced; a new file is readable by all.
TEST_F(PresetsFileTest, AReplacedFileKeepsItsPermissions) {
    const fs::path kept = fFolder / "kept.json";
    const fs::path fresh = fFolder / "fresh.json";
    std::ofstream(kept) << "{}";
    // The old file is 0600 and keeps exactly that mode. The new file gets 0644.
    fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write);
    ReplaceFileContents(kept.string(), "{\"a\": 1}");
    ReplaceFileContents(fresh.string(), "{}");
    EXPECT_EQ(ReadText(kept), "{\"a\": 1}");
    EXPECT_EQ(fs::status(kept).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(fresh).permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                   fs::perms::group_read | fs::perms::others_read);
}

// The user keeps the presets elsewhere (a synchronised folder) and links them into place: the save
// replaces the file at the link's end and the link stays. Nothing is left behind on either side.
TEST_F(PresetsFileTest, APresetsFileReachedThroughALinkIsUpdatedAtItsTarget) {
    fs::create_directories(Presets());
    fs::create_directories(fFolder / "synced");
    // The presets file links to a path through "linked", which is itself a link to the folder
    // "synced".
    fs::create_directory_symlink(fFolder / "synced", fFolder / "linked");
    const fs::path target = fFolder / "synced" / "presets.json";
    WriteText(target, CustomLayerDefinitionText(Group({"Theirs"})));
    fs::create_symlink(fFolder / "linked" / "presets.json", PresetsFile());

    LineTypeGroup group;
    ASSERT_TRUE(ReadCustomLayerDefinition(group, false));
    group.lineTypes.push_back(CustomLineType("Mine", RGBDefinition(0, 1, 0)));
    ASSERT_TRUE(WriteCustomLayerDefinition(group));
    // Both links remain. The target now holds the old and new names, and neither folder holds a
    // leftover file.
    EXPECT_TRUE(fs::is_symlink(PresetsFile()));
    EXPECT_EQ(fs::read_symlink(PresetsFile()), fFolder / "linked" / "presets.json");
    EXPECT_TRUE(fs::is_symlink(fFolder / "linked"));
    EXPECT_EQ(FileNames(ReadText(target)), (std::vector<std::string>{"Theirs", "Mine"}));
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"CustomLayerDefinition.json"}));
    EXPECT_EQ(std::distance(fs::directory_iterator(fFolder / "synced"), fs::directory_iterator()), 1);
    EXPECT_TRUE(Alerts().empty());

    // A link that leads nowhere: the presets are somewhere the plug-in cannot see, so nothing is
    // written, at either end.
    fs::remove(target);
    // With the target gone, the link leads nowhere, so the file counts as incomplete and the write
    // is refused. Nothing is created at the target, and the alert names the link path and the
    // unreadable reason.
    EXPECT_EQ(CheckPresetsFile(PresetsFile().string()), PresetsFileState::kIncomplete);
    EXPECT_FALSE(WriteCustomLayerDefinition(group));
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(fs::is_symlink(PresetsFile()));
    EXPECT_TRUE(fs::is_empty(fFolder / "synced"));
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_NE(Alerts()[0].find(PresetsFile().string()), std::string::npos) << Alerts()[0];
    EXPECT_NE(Alerts()[0].find(LineTypeText::kPresetsUnreadable), std::string::npos) << Alerts()[0];
}

TEST_F(PresetsFileTest, NamesThatCannotBeStoredAreRefused) {
    struct Case {
        std::string name;
        const char* message;
    };
    // A name with the separator, a 32-character name and an empty name are each refused with their
    // own alert, and no file is made. 31 characters and non-ASCII text pass.
    for (const Case& c : {Case{"Cut|Crease", LineTypeText::kNameWithSeparator},
                          Case{std::string(32, 'n'), LineTypeText::kNameTooLong}, Case{"", LineTypeText::kNameEmpty}}) {
        ClearAlerts();
        EXPECT_FALSE(WriteCustomLayerDefinition(Group({"Fine", c.name}))) << c.name;
        EXPECT_EQ(Alerts(), (std::vector<std::string>{c.message})) << c.name;
        EXPECT_FALSE(fs::exists(PresetsFile()));
    }
    EXPECT_TRUE(WriteCustomLayerDefinition(Group({std::string(31, 'n'), "Ä ü"})));
    // A name with the separator is refused, and nothing is stored: the later read returns
    // non-zero.
    EXPECT_FALSE(WriteSelectedLineTypes("Custom", {"Fine", "Cut|Crease"}));
    const char* stored = nullptr;
    EXPECT_NE(sAIPreference->GetStringPreference("Fyrnel/Line Types", "Custom", &stored), 0);
}

TEST_F(PresetsFileTest, NoPresetsFolderOnWriting) {
    // Something that is no folder where the presets folder, or the maker's folder, should be is
    // named, and left alone.
    for (const fs::path& obstacle : {Presets(), Shared() / "Morvane"}) {
        fs::remove_all(Shared() / "Morvane");
        fs::create_directories(obstacle.parent_path());
        WriteText(obstacle, "not a folder");
        ClearAlerts();
        EXPECT_FALSE(WriteCustomLayerDefinition(Group({"Mine"})));
        EXPECT_EQ(Alerts(), (std::vector<std::string>{std::string(LineTypeText::kPresetsNotWritten) + "\n\n\"" +
                                                      obstacle.string() +
                                                      "\" is a file, where the presets folder should be."}));
        EXPECT_EQ(ReadText(obstacle), "not a folder");
    }
    // With no shared data folder at all, the alert is only kNoPresetsFolder.
    fs::remove_all(Shared());
    ClearAlerts();
    EXPECT_FALSE(WriteCustomLayerDefinition(Group({"Mine"})));
    EXPECT_EQ(Alerts(), (std::vector<std::string>{LineTypeText::kNoPresetsFolder}));
}

}  // namespace
