// The shipped definition file: its forms, its failures, the shipped file itself, and the line
// types the palette lists.
#include <gtest/gtest.h>

#include <set>

#include "linetypes/LineTypeDefinitions.h"
#include "linetypes/LineTypeMessages.h"
#include "linetypes/PaletteLineTypes.h"
#include "tests/linetypes/LineTypeHost.h"
#include "tests/linetypes/StoreFiles.h"
#include "tests/support/InProcessHost.h"

namespace {

// The UTF-8 names in vector order, so whole lists can be compared at once.
std::vector<std::string> Names(const std::vector<LineType>& lineTypes) {
    std::vector<std::string> names;
    for (const LineType& t : lineTypes) names.push_back(t.name.as_UTF8());
    return names;
}

class DefinitionStoreTest : public LineTypeHostTest {
protected:
    // The folder handed to ReadCurveLayerDefinitionIn; Definition writes the JSON file directly
    // inside it.
    std::string Folder() { return (fFolder / "bundle.aip").string(); }
    void Definition(const std::string& text) { WriteText(fFolder / "bundle.aip" / "CurveLayerDefinition.json", text); }
};

// The fixture holds three groups in file order, with "Standard" as default. Router's Engrave is
// not a custom data model. A group with no entries is kept as an empty list rather than dropped.
TEST_F(DefinitionStoreTest, ReadsEveryForm) {
    Definition(kDefinitionFixture);
    std::vector<LineTypeGroup> groups;
    std::string defaultGroup, error;
    ASSERT_TRUE(ReadCurveLayerDefinitionIn(Folder(), groups, defaultGroup, error)) << error;
    EXPECT_EQ(defaultGroup, "Standard");
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].name, "Standard");
    EXPECT_EQ(Names(groups[0].lineTypes), (std::vector<std::string>{"Through Cut", "Crease"}));
    EXPECT_EQ(groups[1].name, "Router");
    EXPECT_EQ(Names(groups[1].lineTypes), (std::vector<std::string>{"Engrave"}));
    EXPECT_FALSE(groups[1].lineTypes[0].isCustomDataModel);
    EXPECT_EQ(groups[2].name, "Empty");
    EXPECT_TRUE(groups[2].lineTypes.empty());
}

// One broken variant of the fixture. The first occurrence of from is replaced by to, "absent"
// writes no file, and "empty" writes an empty file.
struct BrokenCase {
    std::string name;
    std::string from, to;  // replaced in the fixture; "absent": no file at all
    const char* error;
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenDefinition : public DefinitionStoreTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenDefinition, GivesTheUntranslatedReason) {
    const BrokenCase& c = GetParam();
    // Only the first occurrence is replaced. The ASSERT fails the case if the fixture no longer
    // contains from, instead of quietly testing an intact file.
    if (c.from != "absent") {
        std::string text = c.from == "empty" ? std::string() : kDefinitionFixture;
        if (!text.empty()) {
            const size_t at = text.find(c.from);
            ASSERT_NE(at, std::string::npos);
            text.replace(at, c.from.size(), c.to);
        }
        Definition(text);
    }
    std::vector<LineTypeGroup> groups;
    std::string defaultGroup = "unchanged", error;
    EXPECT_FALSE(ReadCurveLayerDefinitionIn(Folder(), groups, defaultGroup, error));
    EXPECT_EQ(error, c.error);
    // A failed read reports through error only and raises no alert.
    EXPECT_TRUE(Alerts().empty());
}

// Every failure except a missing file gives this same corrupt message.
const char* const kCorrupt = LineTypeText::kDefinitionCorrupt;

// The variants are: a key with no value, the Default entry removed, Groups misnamed, a group given
// an array of plain strings, 200 levels of nested arrays, and an empty file.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenDefinition,
    ::testing::Values(BrokenCase{"Absent", "absent", "", LineTypeText::kDefinitionNotFound},
                      BrokenCase{"BadJson", "\"Default\": \"Standard\"", "\"Default\": ", kCorrupt},
                      BrokenCase{"NoDefault", ",\n    \"Default\": \"Standard\"", "", kCorrupt},
                      BrokenCase{"NoGroups", "\"Groups\"", "\"Groupz\"", kCorrupt},
                      BrokenCase{"PlainValueEntry", "\"Empty\": \"\"", "\"Empty\": [\"x\"]", kCorrupt},
                      BrokenCase{"NestedTooDeeply", "\"Empty\": \"\"", "\"Empty\": " + std::string(200, '[') +
                                                                         std::string(200, ']'),
                                 kCorrupt},
                      BrokenCase{"EmptyFile", "empty", "", kCorrupt}),
    testsupport::ParamName());

// A folder where the file should be reads as corrupt, not as missing. An empty folder path reads
// as not found.
TEST_F(DefinitionStoreTest, EmptyFileAndFolderInTheWay) {
    std::vector<LineTypeGroup> groups;
    std::string defaultGroup, error;
    std::filesystem::create_directories(fFolder / "bundle.aip" / "CurveLayerDefinition.json");
    EXPECT_FALSE(ReadCurveLayerDefinitionIn(Folder(), groups, defaultGroup, error));
    EXPECT_EQ(error, kCorrupt);
    EXPECT_FALSE(ReadCurveLayerDefinitionIn("", groups, defaultGroup, error));
    EXPECT_EQ(error, LineTypeText::kDefinitionNotFound);
}

// What a cutting table's user finds: every shipped line type is a spot three-colour custom colour
// that the document operations recognise, names fit and are unique, and the "Standard" names are
// in the catalogue.
TEST_F(DefinitionStoreTest, ShippedFileLoads) {
    // The shipped file is read from the built test bundle's Resources folder, next to the
    // catalogue fyrnel.asc.
    const std::string resources = std::string(FYRNEL_TEST_BUNDLE) + "/Contents/Resources";
    std::vector<LineTypeGroup> groups;
    std::string defaultGroup, error;
    ASSERT_TRUE(ReadCurveLayerDefinitionIn(resources, groups, defaultGroup, error)) << error;
    EXPECT_EQ(defaultGroup, "Standard");
    ASSERT_FALSE(groups.empty());
    EXPECT_EQ(groups[0].name, "Standard");
    const std::string catalogue = ReadText(resources + "/fyrnel.asc");
    std::set<std::string> names;
    for (const LineTypeGroup& group : groups) {
        EXPECT_FALSE(group.lineTypes.empty()) << group.name;
        for (const LineType& t : group.lineTypes) {
            EXPECT_TRUE(t.isCustomDataModel) << t.name.as_UTF8();
            EXPECT_EQ(t.colour.custom.kind, kCustomThreeColor) << t.name.as_UTF8();
            EXPECT_EQ(t.colour.custom.flag & kCustomSpotColor, kCustomSpotColor) << t.name.as_UTF8();
            EXPECT_LE(t.name.length(), kMaxLineTypeNameLength);
            EXPECT_EQ(t.name.as_UTF8().find('|'), std::string::npos);
            // The set spans all groups, so a name repeated in a different group also fails.
            EXPECT_TRUE(names.insert(t.name.as_UTF8()).second) << "twice: " << t.name.as_UTF8();
            if (group.name == "Standard") {
                // Each "Standard" name must appear in the catalogue as a quoted key followed by "
                // = ".
                EXPECT_NE(catalogue.find("\"" + t.name.as_UTF8() + "\" = "), std::string::npos) << t.name.as_UTF8();
            }
        }
    }
    for (const char* expected : {"Through Cut", "Kiss Cut", "Crease", "Perforation", "V-Cut", "Routing", "Drill"}) {
        EXPECT_TRUE(names.count(expected)) << expected;
    }
}

TEST_F(DefinitionStoreTest, PaletteListsShownLineTypesInGroupAndFileOrder) {
    // A 32-character name. The palette leaves it out even though Router's preference names it.
    const std::string longName(32, 'x');
    auto group = [](const std::string& name, std::vector<std::string> names) {
        LineTypeGroup g{name, {}};
        for (const std::string& n : names) g.lineTypes.push_back(CustomLineType(n, RGBDefinition(1, 0, 0)));
        return g;
    };
    const std::vector<LineTypeGroup> groups = {
        group("Standard", {"Through Cut", "Crease", "Kiss Cut"}),
        group("Router", {"Engrave", "Drill", longName}),
        group("Empty", {}),
        group("Custom", {"Crease", "Mine", ""}),
    };
    // "Standard" by default shows all; the preference order is not the palette's.
    sAIPreference->PutStringPreference("Fyrnel/Line Types", "Router", ("Drill|Engrave|" + longName).c_str());
    sAIPreference->PutStringPreference("Fyrnel/Line Types", "Custom", "Crease|Mine|");
    std::vector<LineType> shown;
    CollectShownLineTypes(groups, shown);
    EXPECT_EQ(Names(shown), (std::vector<std::string>{"Through Cut", "Crease", "Kiss Cut", "Engrave", "Drill", "Mine", ""}));

    // An empty preference hides every line type in Standard, unlike having no preference, which
    // shows them all.
    sAIPreference->PutStringPreference("Fyrnel/Line Types", "Standard", "");
    shown.clear();
    CollectShownLineTypes(groups, shown);
    EXPECT_EQ(Names(shown), (std::vector<std::string>{"Engrave", "Drill", "Crease", "Mine", ""}));
}

}  // namespace
