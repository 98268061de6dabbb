// The shown-names preferences: defaults, splitting and joining.
#include <gtest/gtest.h>

#include "linetypes/LineTypePreferences.h"
#include "tests/linetypes/LineTypeHost.h"

namespace {

// The fixture adds three helpers to the host fixture: build a group, read the names it shows, and
// store a raw preference value.
class PreferencesTest : public LineTypeHostTest {
protected:
    // All line types get the same black colour, since only their names matter to which names are
    // shown.
    static LineTypeGroup Group(const std::string& name, std::vector<std::string> names) {
        LineTypeGroup group{name, {}};
        for (const std::string& n : names) group.lineTypes.push_back(CustomLineType(n, RGBDefinition(0, 0, 0)));
        return group;
    }

    // Fills a fresh vector, so the result holds only what ReadSelectedLineTypes gave for this
    // group.
    std::vector<std::string> Shown(const LineTypeGroup& group) {
        std::vector<std::string> names;
        ReadSelectedLineTypes(group, names);
        return names;
    }

    // Stores the string as given under the line-types prefix, keyed by group name, bypassing
    // WriteSelectedLineTypes so that any split case can be fed in. A failing ASSERT here returns
    // only from this helper.
    void Store(const std::string& group, const std::string& value) {
        ASSERT_EQ(sAIPreference->PutStringPreference(kLineTypesPreferencePrefix, group.c_str(), value.c_str()), 0);
    }
};

using Names = std::vector<std::string>;

TEST_F(PreferencesTest, DefaultsAndStoredValues) {
    const LineTypeGroup standard = Group("Standard", {"Through Cut", "Crease"});
    const LineTypeGroup router = Group("Router", {"Engrave"});
    const LineTypeGroup lowerCase = Group("standard", {"Through Cut"});
    // With nothing stored, only the group named exactly "Standard" shows its names, in order.
    // "Router" and the lower-case "standard" show none.
    EXPECT_EQ(Shown(standard), (Names{"Through Cut", "Crease"}));
    EXPECT_EQ(Shown(router), Names{});
    EXPECT_EQ(Shown(lowerCase), Names{});

    struct Case {
        std::string stored;
        Names shown;
    };
    // Each stored value replaces the last one. "" gives no names, the "||" run is skipped, a
    // leading "|" yields an empty first name, and names not in the group are still shown.
    for (const Case& c : {Case{"", {}}, Case{"Crease", {"Crease"}}, Case{"Crease||Through Cut", {"Crease", "Through Cut"}},
                          Case{"|Crease", {"", "Crease"}}, Case{"Unknown", {"Unknown"}}}) {
        Store("Standard", c.stored);
        EXPECT_EQ(Shown(standard), c.shown) << c.stored;
    }

    ASSERT_TRUE(WriteSelectedLineTypes("Router", {"Engrave", "Drill"}));
    const char* stored = nullptr;
    // Reads the raw preference under the literal prefix, so the stored form itself is checked, not
    // only the round trip.
    ASSERT_EQ(sAIPreference->GetStringPreference("Fyrnel/Line Types", "Router", &stored), 0);
    EXPECT_STREQ(stored, "Engrave|Drill");
    EXPECT_EQ(Shown(router), (Names{"Engrave", "Drill"}));
    ASSERT_TRUE(WriteSelectedLineTypes("Router", {}));
    EXPECT_EQ(Shown(router), Names{});
}

TEST_F(PreferencesTest, LongValues) {
    // A default that would not fit the preference buffer shows nothing.
    LineTypeGroup many{"Standard", {}};
    // Each name is at least 18 characters, so 300 of them plus separators come to well over 4094
    // bytes.
    for (int i = 0; i < 300; ++i) many.lineTypes.push_back(CustomLineType("Line type number " + std::to_string(i), {}));
    Names defaults;
    for (const LineType& t : many.lineTypes) defaults.push_back(t.name.as_UTF8());
    ASSERT_GT(JoinLineTypeNames(defaults).size(), 4094u);
    EXPECT_EQ(Shown(many), Names{});

    // A stored value of any length is read whole.
    Names names;
    for (int i = 0; i < 300; ++i) names.push_back("Line type number " + std::to_string(i));
    ASSERT_TRUE(WriteSelectedLineTypes("Standard", names));
    EXPECT_GT(JoinLineTypeNames(names).size(), 4096u);
    EXPECT_EQ(Shown(many), names);
}

TEST_F(PreferencesTest, JoinAndSplit) {
    // Join keeps empty names, so {"a", "", "b"} gives "a||b". Split of "a|||b|" drops the empty
    // pieces between the separators but keeps the trailing one.
    EXPECT_EQ(JoinLineTypeNames({}), "");
    EXPECT_EQ(JoinLineTypeNames({"a"}), "a");
    EXPECT_EQ(JoinLineTypeNames({"a", "", "b"}), "a||b");
    EXPECT_EQ(SplitLineTypeNames(""), Names{});
    EXPECT_EQ(SplitLineTypeNames("a|||b|"), (Names{"a", "b", ""}));
}

}  // namespace
