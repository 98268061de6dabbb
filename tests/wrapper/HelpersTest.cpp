// The host object and environment helpers over the simulated document.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "AIArt.h"
#include "AISwatchList.h"
#include "tests/wrapper/WrapperHost.h"
#include "wrapper/HXW_AIArt.h"
#include "wrapper/HXW_AILayer.h"
#include "wrapper/HXW_Environment.h"
#include "wrapper/HXW_ErrorCodes.h"
#include "wrapper/HXW_Paths.h"
#include "wrapper/HXW_Swatches.h"
#include "wrapper/HXW_Units.h"

namespace {

class HelpersTest : public WrapperHostTest {
protected:
    void SetUp() override {
        WrapperHostTest::SetUp();
        Start();
    }

    // How many lines of the host's log begin with the prefix.
    int LinesStartingWith(const std::string& prefix) const {
        int count = 0;
        for (const std::string& line : fHost->Log().Lines()) count += line.rfind(prefix, 0) == 0;
        return count;
    }

    std::vector<std::string> Titles(HXW_LayerSearch& search, int calls) {
        std::vector<std::string> titles;
        for (int i = 0; i < calls; ++i) {
            AILayerHandle layer = nullptr;
            if (!HXW_FindLayer(&search, &layer)) {
                titles.push_back("-");
                continue;
            }
            char title[64];
            HXW_AILayer(layer).GetTitle(title, sizeof title);
            titles.push_back(title);
        }
        return titles;
    }
};

TEST_F(HelpersTest, LayerSearch) {
    dh::Document& d = NewDocument();
    d.AppendLayer("A");
    d.AppendLayer("Hidden")->visible = false;
    d.AppendLayer("Locked")->editable = false;
    d.AppendLayer("Template")->isTemplate = true;
    d.AppendLayer("B");

    HXW_LayerSearch search;
    HXW_InitLayerSearch(&search);
    EXPECT_EQ(Titles(search, 7), (std::vector<std::string>{"A", "Hidden", "Locked", "Template", "B", "-", "A"}));

    HXW_InitLayerSearch(&search);
    search.required = kHXW_LayerVisible | kHXW_LayerEditable;
    EXPECT_EQ(Titles(search, 4), (std::vector<std::string>{"A", "Template", "B", "-"}));

    HXW_InitLayerSearch(&search);
    search.forbidden = kHXW_LayerTemplate;
    EXPECT_EQ(Titles(search, 5), (std::vector<std::string>{"A", "Hidden", "Locked", "B", "-"}));

    HXW_InitLayerSearch(&search);
    search.accept = [](AILayerHandle layer, void* arg) {
        char title[64];
        HXW_AILayer(layer).GetTitle(title, sizeof title);
        return std::strcmp(title, static_cast<const char*>(arg)) == 0;
    };
    search.argument = const_cast<char*>("B");
    EXPECT_EQ(Titles(search, 2), (std::vector<std::string>{"B", "-"}));
}

// A title longer than the buffer is cut before a character, never inside one: what is left is the
// title's first characters, whole.
TEST_F(HelpersTest, LayerTitleCutByASmallBufferKeepsWholeCharacters) {
    dh::Document& d = NewDocument();
    const std::string title = "ab\xE2\x82\xAC\xF0\x9F\x98\x80z";  // "ab", a euro sign, a smiling face, "z"
    AILayerHandle layer = dh::ToHandle<AILayerHandle>(d.AppendLayer(title));
    const struct {
        size_t size;
        const char* expected;
    } cases[] = {
        {1, ""},
        {2, "a"},
        {3, "ab"},
        {4, "ab"},
        {5, "ab"},
        {6, "ab\xE2\x82\xAC"},
        {9, "ab\xE2\x82\xAC"},
        {10, "ab\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {11, "ab\xE2\x82\xAC\xF0\x9F\x98\x80z"},
        {64, "ab\xE2\x82\xAC\xF0\x9F\x98\x80z"},
    };
    for (const auto& c : cases) {
        std::vector<char> buffer(c.size + 1, '#');  // one guard byte past the size given
        EXPECT_EQ(HXW_AILayer(layer).GetTitle(buffer.data(), c.size), 0) << c.size;
        EXPECT_STREQ(buffer.data(), c.expected) << c.size;
        EXPECT_EQ(buffer[c.size], '#') << c.size;
    }
}

TEST_F(HelpersTest, LayerPropertiesWithoutHandleUseDefaults) {
    HXW_AILayer none(nullptr);
    EXPECT_TRUE(none.IsVisible());
    EXPECT_TRUE(none.IsPrinted());
    EXPECT_FALSE(none.IsTemplate());
    EXPECT_FALSE(none.HasSelectedArt());
    EXPECT_EQ(none.GetLastError(), 1);
    EXPECT_EQ(none.GetLayerArt(), nullptr);
}

TEST_F(HelpersTest, ArtBounds) {
    dh::Document& d = NewDocument();
    dh::Layer* layer = d.AppendLayer("L");
    dh::Art* path = d.AppendArt(layer->group.get(), kPathArt);
    path->segments = {{{10, 20}, {10, 20}, {10, 20}, true}, {{40, 5}, {40, 5}, {40, 5}, true}};
    AIRealRect r{};
    HXW_AIArt art(dh::ToHandle<AIArtHandle>(path));
    EXPECT_EQ(art.GetTransformBounds(nullptr, 0x50, &r), 0);
    EXPECT_DOUBLE_EQ(r.left, 10);
    EXPECT_DOUBLE_EQ(r.top, 20);
    EXPECT_DOUBLE_EQ(r.right, 40);
    EXPECT_DOUBLE_EQ(r.bottom, 5);

    // An empty group's bounds are inverted: they widen no union.
    dh::Art* empty = d.AppendArt(layer->group.get(), kGroupArt);
    HXW_AIArt(dh::ToHandle<AIArtHandle>(empty)).GetTransformBounds(nullptr, 0x50, &r);
    EXPECT_GT(r.left, r.right);
    EXPECT_GT(r.bottom, r.top);
    HXW_AIArt(dh::ToHandle<AIArtHandle>(layer->group.get())).GetTransformBounds(nullptr, 0x50, &r);
    EXPECT_DOUBLE_EQ(r.left, 10);
    EXPECT_DOUBLE_EQ(r.right, 40);

    // A null art is an error, not a success with unwritten bounds.
    AIRealRect untouched{1, 2, 3, 4};
    EXPECT_NE(HXW_AIArt(nullptr).GetTransformBounds(nullptr, 0, &untouched), 0);
    EXPECT_DOUBLE_EQ(untouched.left, 1);
}

TEST_F(HelpersTest, UnitTables) {
    int32_t out = -7;
    struct Case {
        int32_t host;
        ASErr result;
        int32_t dialog;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{3, 0, 1}, Case{11, 0, 16}, Case{12, kErrParameter, -7},
                          Case{-1, kErrParameter, -7}, Case{65536, 0, 0}}) {
        out = -7;
        EXPECT_EQ(HXW_ToDialogUnits(c.host, &out), c.result) << c.host;
        EXPECT_EQ(out, c.dialog) << c.host;
    }
    EXPECT_EQ(HXW_GetUnitsPrecision(1), 4);
    EXPECT_EQ(HXW_GetUnitsPrecision(3), 3);
    EXPECT_EQ(HXW_GetUnitsPrecision(0), 3);
}

TEST_F(HelpersTest, RulerUnits) {
    // No document: the preference decides; an absent one gives 3.
    EXPECT_EQ(HXW_GetRulerUnits(), 3);
    struct Case {
        int32_t rulerType, units;
    };
    for (const Case& c : {Case{4, 2}, Case{0, 1}, Case{10, 11}, Case{11, 3}, Case{-1, 3}}) {
        fHost->Prefs().Put("", "rulerType", dh::Preferences::Value{dh::Preferences::Type::Integer, false, c.rulerType, 0, ""});
        EXPECT_EQ(HXW_GetRulerUnits(), c.units) << c.rulerType;
    }
    // A new document rules in points, and the host's codes reach the dialogs as their units.
    dh::Document& document = NewDocument();
    int32_t dialogUnits = -1;
    ASSERT_EQ(HXW_ToDialogUnits(HXW_GetRulerUnits(), &dialogUnits), 0);
    EXPECT_EQ(dialogUnits, 1) << "points";
    document.SetRulerUnits(kMillimetersUnits);
    EXPECT_EQ(HXW_GetRulerUnits(), kMillimetersUnits);
    ASSERT_EQ(HXW_ToDialogUnits(HXW_GetRulerUnits(), &dialogUnits), 0);
    EXPECT_EQ(dialogUnits, 3) << "millimetres";
    document.SetRulerUnits(kInchesUnits);
    ASSERT_EQ(HXW_ToDialogUnits(HXW_GetRulerUnits(), &dialogUnits), 0);
    EXPECT_EQ(dialogUnits, 2) << "inches";
}

TEST_F(HelpersTest, DocumentScale) {
    const int kVersion = FYRNEL_TEST_HOST_VERSION;
    fHost->Log().Clear();  // the suites the test gave the plug-in
    EXPECT_FALSE(HXW_HasCurrentDocument());
    EXPECT_DOUBLE_EQ(HXW_GetDocumentScaleFactor(), 1.0);
    NewDocument().SetScale(10);
    EXPECT_TRUE(HXW_HasCurrentDocument());
    EXPECT_DOUBLE_EQ(HXW_GetDocumentScaleFactor(), 10.0);
    EXPECT_DOUBLE_EQ(HXW_GetDocumentScaleFactor(), 10.0);
    // Host 24 asks for the newer document suite itself, once for the plug-in's life.
    EXPECT_EQ(LinesStartingWith("acquire AI Document Suite 1019"), kVersion == 24 ? 1 : 0);
    fHost->MutableOptions().failedOperations.insert("GetDocumentScale");
    EXPECT_DOUBLE_EQ(HXW_GetDocumentScaleFactor(), 1.0);
}

TEST_F(HelpersTest, DocumentScaleWithoutTheNewerDocumentSuite) {
    const int kVersion = FYRNEL_TEST_HOST_VERSION;
    fHost->Log().Clear();
    NewDocument().SetScale(10);
    ASSERT_TRUE(HXW_HasCurrentDocument());  // the table's document suite was given before the refusal
    fHost->MutableOptions().refusedSuites.insert("AI Document Suite");
    // Host 24 gets no scale without the newer suite, and does not ask again after the refusal.
    EXPECT_DOUBLE_EQ(HXW_GetDocumentScaleFactor(), kVersion == 24 ? 1.0 : 10.0);
    EXPECT_DOUBLE_EQ(HXW_GetDocumentScaleFactor(), kVersion == 24 ? 1.0 : 10.0);
    EXPECT_EQ(LinesStartingWith("acquire AI Document Suite 1019 -> "), kVersion == 24 ? 1 : 0);
}

TEST_F(HelpersTest, SpotSwatchFoundOrCreatedOnce) {
    dh::Document& d = NewDocument();
    bool custom = true;
    HXW_ColorArea colour{};
    colour.custom.kind = kCustomThreeColor;
    colour.custom.c.rgb = {1, 0, 0};
    colour.custom.flag = kCustomSpotColor;
    const ai::UnicodeString name("Thru-cut");
    AISwatchRef first = HXW_FindOrCreateSpotSwatch(custom, name, colour, "Cut Line Types");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(custom);
    EXPECT_EQ(colour.color.kind, kCustomColor);
    ASSERT_EQ(d.CustomColors().size(), 1u);
    ASSERT_EQ(d.SwatchGroups().size(), 2u);
    EXPECT_EQ(d.SwatchGroups()[1]->name, "Cut Line Types");

    // The second time the swatch is found: nothing is created, the colour comes from it.
    bool again = true;
    HXW_ColorArea other{};
    other.custom.kind = kCustomFourColor;
    EXPECT_EQ(HXW_FindOrCreateSpotSwatch(again, name, other, "Cut Line Types"), first);
    EXPECT_FALSE(again);
    EXPECT_EQ(other.color.kind, kCustomColor);
    EXPECT_EQ(other.color.c.color, colour.color.c.color);
    EXPECT_EQ(d.CustomColors().size(), 1u);
    EXPECT_EQ(d.AllSwatches().size(), 1u);

    // A custom colour whose name is taken but has no swatch: no swatch with a null colour.
    AICustomColor def{};
    def.kind = kCustomThreeColor;
    d.NewCustomColor(def, "Taken");
    bool taken = true;
    HXW_ColorArea takenColour{};
    takenColour.custom = def;
    EXPECT_EQ(HXW_FindOrCreateSpotSwatch(taken, ai::UnicodeString("Taken"), takenColour, "Cut Line Types"), nullptr);
    EXPECT_TRUE(taken);
    EXPECT_EQ(d.AllSwatches().size(), 1u);
}

// A step the host refuses takes out what the steps before it made: no extra or unnamed groups, no
// unnamed swatches, no colours without a swatch; the line type is left as it was.
TEST_F(HelpersTest, SpotSwatchThatCannotBeMadeLeavesNothingBehind) {
    const struct {
        const char* operation;
        bool groupBefore;  // the document has the group already
    } cases[] = {
        {"GetSwatchGroupByName", true}, {"NewSwatchGroup", false}, {"SetSwatchGroupName", false},
        {"NewCustomColor", false},      {"NewCustomColor", true},  {"NewSwatch", false},
        {"NewSwatch", true},            {"SetSwatchName", false},  {"SetSwatchName", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + (c.groupBefore ? " with the group" : " without the group"));
        dh::Document& d = NewDocument();
        if (c.groupBefore) d.NewSwatchGroup(-1)->name = "Cut Line Types";
        const size_t groups = d.SwatchGroups().size();
        bool custom = true;
        HXW_ColorArea colour{};
        colour.custom.kind = kCustomThreeColor;
        colour.custom.c.rgb = {1, 0, 0};
        colour.custom.flag = kCustomSpotColor;
        fHost->MutableOptions().failedOperations = {c.operation};
        EXPECT_EQ(HXW_FindOrCreateSpotSwatch(custom, ai::UnicodeString("Thru-cut"), colour, "Cut Line Types"), nullptr);
        fHost->MutableOptions().failedOperations = {};
        EXPECT_TRUE(custom);
        EXPECT_EQ(colour.custom.kind, kCustomThreeColor);
        EXPECT_EQ(d.SwatchGroups().size(), groups);
        for (const auto& group : d.SwatchGroups()) {
            if (group.get() != d.SwatchGroups()[0].get()) {
                EXPECT_EQ(group->name, "Cut Line Types");
            }
        }
        EXPECT_TRUE(d.AllSwatches().empty());
        EXPECT_TRUE(d.CustomColors().empty());
        // The next try, with a host that works again, makes each thing once.
        ASSERT_NE(HXW_FindOrCreateSpotSwatch(custom, ai::UnicodeString("Thru-cut"), colour, "Cut Line Types"), nullptr);
        EXPECT_EQ(d.SwatchGroups().size(), 2u);
        EXPECT_EQ(d.AllSwatches().size(), 1u);
        EXPECT_EQ(d.CustomColors().size(), 1u);
    }
}

TEST_F(HelpersTest, PickColor) {
    AIRGBColor colour{1, 2, 3};
    EXPECT_EQ(HXW_PickColor(&colour), kErrCancelled);
    EXPECT_EQ(colour.red, 1);
    fHost->PickerAnswers().push_back(dh::PickerAnswer{true, {100, 200, 300}});
    EXPECT_EQ(HXW_PickColor(&colour), 0);
    EXPECT_EQ(colour.blue, 300);
    EXPECT_TRUE(LogHas("color-picker at -1,-1 with 1,2,3"));
}

TEST_F(HelpersTest, ViewZoom) {
    NewDocument();
    EXPECT_EQ(HXW_SetViewZoom(nullptr, 2.5), 0);
    AIReal zoom = 0;
    EXPECT_EQ(HXW_GetViewZoom(nullptr, &zoom), 0);
    EXPECT_DOUBLE_EQ(zoom, 2.5);
}

TEST_F(HelpersTest, FilePathsAreComposedAndNeverCut) {
    const ai::FilePath decomposed(ai::UnicodeString("/tmp/caf" "e\xCC\x81"));  // e + combining acute
    char buffer[64];
    EXPECT_EQ(HXW_FilePathToPOSIX(decomposed, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "/tmp/caf\xC3\xA9");

    const ai::FilePath path(ai::UnicodeString("/abc"));
    char exact[5];
    EXPECT_EQ(HXW_FilePathToPOSIX(path, exact, 5), 0);  // four bytes and the NUL
    EXPECT_STREQ(exact, "/abc");
    char small[4];
    EXPECT_EQ(HXW_FilePathToPOSIX(path, small, 4), kErrBufferTooSmall);

    // Not UTF-8: kept byte for byte.
    const ai::FilePath latin1(ai::UnicodeString("/tmp/\xE9t\xE9"));
    EXPECT_EQ(HXW_FilePathToPOSIX(latin1, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "/tmp/\xE9t\xE9");
}

TEST_F(HelpersTest, PluginPathAndFolders) {
    char buffer[1024];
    EXPECT_EQ(HXW_GetPluginPath(fPlugin->GetPluginRef(), buffer, sizeof buffer), 0);
    EXPECT_EQ(std::string(buffer), fOptions.pluginBundle);
    EXPECT_EQ(HXW_GetPluginPath(fPlugin->GetPluginRef(), buffer, 8), kErrBufferTooSmall);
    EXPECT_EQ(fPlugin->InitResourcesPath(), 0);
    EXPECT_EQ(std::string(fPlugin->GetResourcesPath()), fOptions.pluginBundle + "/Contents/Resources");

    EXPECT_EQ(HXW_GetSharedDataFolder(), fOptions.sharedDataFolder + "/Morvane");
    EXPECT_EQ(fPlugin->GetFolderPath(buffer, sizeof buffer), 0);
    EXPECT_EQ(std::string(buffer), fFolder.string());  // the preferences file's folder
    EXPECT_NE(fPlugin->GetFolderPath24(buffer, sizeof buffer), 0);  // no support folder given
}

TEST_F(HelpersTest, SharedDataFolderMissing) {
    fHost->MutableOptions().sharedDataFolder.clear();
    EXPECT_EQ(HXW_GetSharedDataFolder(), "");
}

}  // namespace
