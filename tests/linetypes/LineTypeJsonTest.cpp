// The JSON form of a line type: what the reader takes and refuses, the writer's exact text, and
// the round trip.
#include <gtest/gtest.h>

#include <boost/property_tree/json_parser.hpp>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

#include "linetypes/ClassicValueReader.h"
#include "linetypes/LineTypeDefinitions.h"
#include "linetypes/LineTypeJson.h"
#include "tests/linetypes/LineTypeHost.h"
#include "tests/support/InProcessHost.h"

namespace {

// Each row of the read table holds a label for the test name, the JSON given to
// ParseColorDefinition, and whether it must be accepted. For accepted rows it also holds the kind
// and the components expected back. Refused rows leave kind and values at their defaults because
// the test stops before checking them.
struct ReadCase {
    std::string name;
    std::string json;
    bool accepted;
    int kind = -1;  // custom kind when custom, else the AIColor kind
    std::vector<double> values = {};
};

// Lets GoogleTest name a failing row by its label instead of printing the struct's bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// Flattens a line type's colour into its components in a fixed order, so that one vector equality
// checks a whole row. A custom colour that is neither four- nor three-colour is read as Lab. Host
// kinds other than gray, process and RGB give an empty vector, which is what the none rows expect.
std::vector<double> ValuesOf(const LineType& t) {
    if (t.isCustomDataModel) {
        const AICustomColor& c = t.colour.custom;
        if (c.kind == kCustomFourColor) return {c.c.f.cyan, c.c.f.magenta, c.c.f.yellow, c.c.f.black};
        if (c.kind == kCustomThreeColor) return {c.c.rgb.red, c.c.rgb.green, c.c.rgb.blue};
        return {c.c.lab.l, c.c.lab.a, c.c.lab.b};
    }
    const AIColor& c = t.colour.color;
    switch (c.kind) {
    case kGrayColor: return {c.g.gray};
    case kFourColor: return {c.f.cyan, c.f.magenta, c.f.yellow, c.f.black};
    case kThreeColor: return {c.rgb.red, c.rgb.green, c.rgb.blue};
    default: return {};
    }
}

// Wraps a colour object in an entry named "T" so that rows vary only the colour part. Custom gives
// the flag as the quoted word "true" under "customColor". Host gives it as a bare false under
// "color", so both spellings of the boolean are exercised.
std::string Custom(const std::string& colour) {
    return R"({"name": "T", "isCustomDataModel": "true", "customColor": )" + colour + "}";
}
std::string Host(const std::string& colour) {
    return R"({"name": "T", "isCustomDataModel": false, "color": )" + colour + "}";
}

class ReadForms : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadForms, ParseColorDefinition) {
    const ReadCase& c = GetParam();
    const std::optional<LineType> read = ParseColorDefinition(c.json);
    // Acceptance is a fatal check that prints the JSON. A refused text has no fields to compare,
    // so the test returns there.
    ASSERT_EQ(read.has_value(), c.accepted) << c.json;
    if (!read) return;
    EXPECT_EQ(read->name.as_UTF8(), "T");
    // The kind comes from whichever union member the isCustomDataModel flag makes live, so one int
    // column serves both forms.
    EXPECT_EQ(read->isCustomDataModel ? read->colour.custom.kind : read->colour.color.kind, c.kind);
    EXPECT_EQ(ValuesOf(*read), c.values);
}

// Several reader rules show in these rows. Numbers may be bare or quoted. Keys match whatever
// their capitals, and the first of such keys wins, but a longer or shorter key is another key.
// Extra trailing numbers are ignored, but too few are refused. An object of numbers is read in
// member order, so z, a, m gives 0.5, 1, 0. The flag must fit in 16 bits, so 70000 fails. "0" is a
// boolean but "yes" is not. Host pattern, gradient and custom kinds are refused, and so is nesting
// 100 deep.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadForms,
    ::testing::Values(
        ReadCase{"QuotedRGB", Custom(R"({"kind": "1", "flag": "1", "rgb": ["1", "0", "0.5"]})"), true, 1, {1, 0, 0.5}},
        ReadCase{"BareNumbers", Custom(R"({"kind": 1, "flag": 1, "rgb": [0, 0.25, 1]})"), true, 1, {0, 0.25, 1}},
        ReadCase{"KeysInOtherCapitals",
                 R"({"NAME": "T", "IsCustomDataModel": "1", "CUSTOMCOLOR": {"Kind": 0, "FLAG": 0, "CMYK": [0.1, 0.2, 0.3, 0.4]}})",
                 true, 0, {0.1, 0.2, 0.3, 0.4}},
        ReadCase{"FirstOfKeysAlikeButForCapitalsIsRead",
                 R"({"name": "T", "NAME": "U", "isCustomDataModel": "true", "ISCUSTOMDATAMODEL": "false",
                     "customColor": {"kind": 1, "Kind": 0, "flag": 1, "rgb": [1, 0, 0], "RGB": [0, 1, 0]}})",
                 true, 1, {1, 0, 0}},
        ReadCase{"KeysLongerOrShorterAreOthers",
                 R"({"names": "T", "nam": "T", "isCustomDataModel": "true",
                     "customColor": {"kind": 1, "flag": 1, "rgb": [1, 0, 0]}})",
                 false},
        ReadCase{"FiveCMYKNumbersFifthIgnored", Custom(R"({"kind": 0, "flag": 1, "cmyk": [1, 0, 0, 0, 9]})"), true, 0,
                 {1, 0, 0, 0}},
        ReadCase{"ThreeCMYKNumbers", Custom(R"({"kind": 0, "flag": 1, "cmyk": [1, 0, 0]})"), false},
        ReadCase{"ObjectOfNumbersInMemberOrder", Custom(R"({"kind": 1, "flag": 1, "rgb": {"z": 0.5, "a": 1, "m": 0}})"),
                 true, 1, {0.5, 1, 0}},
        ReadCase{"Lab", Custom(R"({"kind": 2, "flag": 1, "lab": [50, -20, 30]})"), true, 2, {50, -20, 30}},
        ReadCase{"UnknownCustomKind", Custom(R"({"kind": 3, "flag": 1, "rgb": [1, 0, 0]})"), false},
        ReadCase{"KindNotAWholeNumber", Custom(R"({"kind": "1.0", "flag": 1, "rgb": [1, 0, 0]})"), false},
        ReadCase{"FlagOver16Bits", Custom(R"({"kind": 1, "flag": 70000, "rgb": [1, 0, 0]})"), false},
        ReadCase{"NumberThatIsNot", Custom(R"({"kind": 1, "flag": 1, "rgb": [1, "red", 0]})"), false},
        ReadCase{"MissingFlag", Custom(R"({"kind": 1, "rgb": [1, 0, 0]})"), false},
        ReadCase{"MissingName", R"({"isCustomDataModel": true, "customColor": {"kind": 1, "flag": 1, "rgb": [1, 0, 0]}})",
                 false},
        ReadCase{"BooleanAsZero", R"({"name": "T", "isCustomDataModel": "0", "color": {"kind": 6}})", true, 6, {}},
        ReadCase{"BooleanWord", R"({"name": "T", "isCustomDataModel": "yes", "color": {"kind": 6}})", false},
        ReadCase{"HostGray", Host(R"({"kind": 0, "gray": [0.25]})"), true, 0, {0.25}},
        ReadCase{"HostCMYK", Host(R"({"kind": "1", "cmyk": ["0", "0", "1", "0"]})"), true, 1, {0, 0, 1, 0}},
        ReadCase{"HostRGB", Host(R"({"kind": 5, "rgb": [0.5, 0.5, 0.5]})"), true, 5, {0.5, 0.5, 0.5}},
        ReadCase{"HostNoneNeedsNoArray", Host(R"({"kind": 6})"), true, 6, {}},
        ReadCase{"HostShortGray", Host(R"({"kind": 0, "gray": []})"), false},
        ReadCase{"HostCustomKindRefused", Host(R"({"kind": 3, "custom": {"kind": 1, "flag": 1, "rgb": [1, 0, 0]}})"),
                 false},
        ReadCase{"HostPatternRefused", Host(R"({"kind": 2})"), false},
        ReadCase{"HostGradientRefused", Host(R"({"kind": 4})"), false},
        ReadCase{"NotJson", "{\"name\": ", false},
        ReadCase{"NotAnObject", "[1, 2, 3]", false},
        ReadCase{"NestedTooDeeply", Custom(std::string(100, '[') + std::string(100, ']')), false}),
    testsupport::ParamName());

// The presets text of one custom line type made from 16-bit patch values (65535, 0, 32767).
const char* const kOneLineTypeText = R"({
    "Version": "1",
    "Groups": {
        "Custom": [
            {
                "name": "My Cut",
                "isCustomDataModel": "true",
                "customColor": {
                    "kind": "1",
                    "flag": "1",
                    "rgb": [
                        "1",
                        "0",
                        "0.49999237048905165"
                    ]
                }
            }
        ]
    }
}
)";

// A group with no line types is written as an empty string rather than an array, which is how
// property_tree's JSON writer prints a node with no children and no data.
const char* const kEmptyGroupText = R"({
    "Version": "1",
    "Groups": {
        "Custom": ""
    }
}
)";

// The host fixture supplies fHost and NewDocument for the tests that need a document or the
// custom-colour suite.
class LineTypeJsonTest : public LineTypeHostTest {};

TEST_F(LineTypeJsonTest, WriterTextIsExact) {
    // 65535 / 65535.0 is 1 and 32767 / 65535.0 is 0.49999237048905165, as the expected text spells
    // it. The writer must therefore print every double with 17 significant digits, and
    // FormatNumber(0.1) below shows the same for 0.1.
    LineTypeGroup group{"Custom", {CustomLineType("My Cut", RGBDefinition(65535 / 65535.0, 0, 32767 / 65535.0))}};
    EXPECT_EQ(CustomLayerDefinitionText(group), kOneLineTypeText);
    EXPECT_EQ(CustomLayerDefinitionText(LineTypeGroup{"Custom", {}}), kEmptyGroupText);
    EXPECT_EQ(FormatNumber(0.1), "0.10000000000000001");
}

TEST_F(LineTypeJsonTest, WriterFormsOfHostColoursAndTheirFailures) {
    struct Case {
        AIColor color;
        const char* text;  // the written "color" object without blanks, or the exception's message
    };
    AIColor gray{};
    gray.kind = kGrayColor;
    gray.g.gray = 0.5;
    AIColor none{};
    none.kind = kNoneColor;
    AIColor gradient{};
    gradient.kind = kGradient;
    AIColor unknown{};
    unknown.kind = 42;
    // Each case either writes a node or throws. The expected text is searched for in whichever
    // came out: gray and none are checked against their compact JSON, while the gradient and the
    // unknown kind 42 are checked against the exception's message.
    for (const Case& c : {Case{gray, R"({"kind":"0","gray":["0.5"]})"}, Case{none, R"({"kind":"6"})"},
                          Case{gradient, "color type not supported"}, Case{unknown, "color type not supported"}}) {
        LineTypeTree node;
        std::string got;
        try {
            WriteColor(node, c.color);
            std::ostringstream out;
            boost::property_tree::write_json(out, node, false);
            got = out.str();
            // Newlines are dropped so that the compact object can be found as one unbroken
            // substring.
            got.erase(std::remove(got.begin(), got.end(), '\n'), got.end());
        } catch (const std::exception& e) {
            got = e.what();
        }
        EXPECT_NE(got.find(c.text), std::string::npos) << got;
    }
    AICustomColor badKind = RGBDefinition(1, 0, 0);
    // Custom kind 7 has no written form. The writer refuses it with property_tree's bad-data
    // exception instead of writing a partial node.
    badKind.kind = 7;
    LineTypeTree node;
    EXPECT_THROW(WriteCustomColor(node, badKind), boost::property_tree::ptree_bad_data);
}

TEST_F(LineTypeJsonTest, HostCustomColourIsWrittenAsItsDefinitionWithoutTint) {
    // A host colour of custom kind refers to a document swatch by handle. So a document is opened
    // and the custom colour registered first, and the handle with tint 0.5 then becomes the line
    // type's colour.
    NewDocument();
    const AICustomColor definition = RGBDefinition(0.2, 0.4, 0.6);
    AICustomColorHandle handle = nullptr;
    ASSERT_EQ(sAICustomColor->NewCustomColor(&definition, ai::UnicodeString("Crease"), &handle), 0);
    LineType lineType;
    lineType.name = ai::UnicodeString("Crease");
    lineType.colour.color.kind = kCustomColor;
    lineType.colour.color.c = {handle, 0.5};

    LineTypeTree node;
    // The writer looks up the handle's definition and writes it in the custom form. Reading the
    // text back must give that RGB definition with the spot flag, and no tint survives.
    WriteColorDefinition(node, lineType);
    std::ostringstream out;
    boost::property_tree::write_json(out, node);
    EXPECT_EQ(node.get<std::string>("isCustomDataModel"), "true");
    EXPECT_EQ(out.str().find("tint"), std::string::npos);
    const std::optional<LineType> back = ParseColorDefinition(out.str());
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isCustomDataModel);
    EXPECT_EQ(back->colour.custom.kind, kCustomThreeColor);
    EXPECT_EQ(back->colour.custom.flag, kCustomSpotColor);
    EXPECT_EQ(ValuesOf(*back), (std::vector<double>{0.2, 0.4, 0.6}));

    // The definition cannot be had: nothing is made up.
    fHost->MutableOptions().failedOperations.insert("GetCustomColor");
    // With GetCustomColor failing, the two writers report the failure with different exception
    // types: WriteColorDefinition throws runtime_error and WriteColor throws ptree_bad_data.
    LineTypeTree failed;
    EXPECT_THROW(WriteColorDefinition(failed, lineType), std::runtime_error);
    AIColor colour = lineType.colour.color;
    EXPECT_THROW(WriteColor(failed, colour), boost::property_tree::ptree_bad_data);
}

// Each of the four process components has its own place in the file: one that lands in another's
// place changes the colour the cutting table's operator sees.
TEST_F(LineTypeJsonTest, FourColourComponentsKeepTheirPlaces) {
    // Both forms must carry these four strings in this order. 0.3 prints as 0.29999999999999999
    // and 0.4 as 0.40000000000000002 because those are their nearest doubles at 17 digits.
    const char* const kArray =
        R"("cmyk":["0.10000000000000001","0.20000000000000001","0.29999999999999999","0.40000000000000002"])";
    // Prints a node as one line of compact JSON so that whole objects compare as strings.
    const auto compact = [](const LineTypeTree& node) {
        std::ostringstream out;
        boost::property_tree::write_json(out, node, false);
        std::string text = out.str();
        text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
        return text;
    };

    AICustomColor custom{};
    custom.kind = kCustomFourColor;
    custom.c.f.cyan = 0.1;
    custom.c.f.magenta = 0.2;
    custom.c.f.yellow = 0.3;
    custom.c.f.black = 0.4;
    custom.flag = kCustomSpotColor;
    LineTypeTree customNode;
    WriteCustomColor(customNode, custom);
    // The custom form writes kind "0" and the flag before the array, whereas the host process form
    // below writes kind "1" and no flag.
    EXPECT_EQ(compact(customNode), std::string(R"({"kind":"0","flag":"1",)") + kArray + "}");

    AIColor process{};
    process.kind = kFourColor;
    process.f.cyan = 0.1;
    process.f.magenta = 0.2;
    process.f.yellow = 0.3;
    process.f.black = 0.4;
    LineTypeTree processNode;
    WriteColor(processNode, process);
    EXPECT_EQ(compact(processNode), std::string(R"({"kind":"1",)") + kArray + "}");

    // Both forms read back in place through the presets file.
    LineType host;
    host.name = ai::UnicodeString("Process");
    host.colour.color = process;
    // host keeps LineType's default flag and must come back in the host form, next to the
    // custom-form entry, so one file carries both layouts.
    LineTypeGroup group{"Custom", {CustomLineType("Spot", custom), host}};
    LineTypeTree tree;
    std::istringstream in(CustomLayerDefinitionText(group));
    boost::property_tree::read_json(in, tree);
    // The whole presets text is read back. The entries are expected in the order they were
    // written.
    const std::vector<LineType> back = ReadPresetsTree(tree, nullptr);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_TRUE(back[0].isCustomDataModel);
    EXPECT_EQ(back[0].colour.custom.kind, kCustomFourColor);
    EXPECT_EQ(ValuesOf(back[0]), (std::vector<double>{0.1, 0.2, 0.3, 0.4}));
    EXPECT_FALSE(back[1].isCustomDataModel);
    EXPECT_EQ(back[1].colour.color.kind, kFourColor);
    EXPECT_EQ(ValuesOf(back[1]), (std::vector<double>{0.1, 0.2, 0.3, 0.4}));
}

TEST_F(LineTypeJsonTest, RoundTripKeepsEveryDouble) {
    // The thirds need all 17 digits, 1e-17 sits near zero, and the last sample is the 16-bit value
    // from the writer test. Flag 3 must also survive the trip.
    const double samples[][3] = {{0.1, 0.2, 0.3}, {1.0 / 3, 2.0 / 3, 1e-17}, {0.49999237048905165, 0, 1}};
    for (const auto& s : samples) {
        LineTypeGroup group{"Custom", {CustomLineType("Cut", RGBDefinition(s[0], s[1], s[2], 3))}};
        const std::string text = CustomLayerDefinitionText(group);
        LineTypeTree tree;
        std::istringstream in(text);
        boost::property_tree::read_json(in, tree);
        std::ostringstream entry;
        // Only the first entry of the "Custom" group is written out on its own, because
        // ParseColorDefinition takes one line type's JSON rather than the presets file.
        boost::property_tree::write_json(entry, tree.get_child("Groups").get_child("Custom").begin()->second);
        const std::optional<LineType> back = ParseColorDefinition(entry.str());
        ASSERT_TRUE(back);
        EXPECT_TRUE(back->isCustomDataModel);
        EXPECT_EQ(back->colour.custom.flag, 3);
        // The comparison is exact, so any digit lost in writing would change a double and fail
        // here.
        EXPECT_EQ(ValuesOf(*back), (std::vector<double>{s[0], s[1], s[2]}));
    }
}

}  // namespace

// Values are read as the property tree's own stream translator reads them in the classic locale,
// whatever texts came before on the same thread (a word boolean must not leave the next number
// read in word form, a failed value must not leave the next one failed).
namespace {

// The reference reader is property_tree's own stream translator for T, imbued with the classic
// locale.
template <class T>
boost::optional<T> ByBoost(const std::string& text) {
    return boost::property_tree::stream_translator<char, std::char_traits<char>, std::allocator<char>, T>(
               std::locale::classic())
        .get_value(text);
}

template <class T>
void ExpectReadAsBoostReads(const std::vector<std::string>& texts) {
    // The whole list is read twice through both readers. Any state that one text leaves on a
    // stream would therefore show up as a mismatch on a later text or on the second pass.
    for (int pass = 0; pass < 2; ++pass) {
        for (const std::string& text : texts) {
            const boost::optional<T> expected = ByBoost<T>(text);
            const boost::optional<T> read = ClassicValueReader<T>().get_value(text);
            ASSERT_EQ(expected.has_value(), read.has_value()) << typeid(T).name() << " \"" << text << '"';
            if (expected) {
                // Present values must match byte for byte, so -0 against 0 or NaNs with different
                // bits count as differences.
                EXPECT_EQ(std::memcmp(&*expected, &*read, sizeof(T)), 0) << typeid(T).name() << " \"" << text << '"';
            }
        }
    }
}

// The texts cover blanks around a number, trailing junk, empty input, signs, hex, overflow and
// underflow of double, the int32 and int16 limits and one past them, boolean words in several
// capitals, a decimal comma and a non-ASCII character.
const std::vector<std::string> kValueTexts = {
    "1",    "0",     " 1",   "1 ",   "\t1\n", "1x",     "",       " ",       "+1",    "-0",     "0.6",   ".5",
    "5.",   "1e3",   "1e",   "1E-2", "inf",   "nan",    "0x1A",   "1e999",   "-1e999", "1e-999", "true",  "false",
    "TRUE", "True",  "yes",  "1 2",  "2147483647", "2147483648", "-2147483649", "32767", "32768", "-32769",
    "0.1000000000000000055511151231257827", "1,5", "١", "1.7976931348623157e308",
};

}  // namespace

TEST(ClassicValueReaderTest, ReadsEveryTextAsThePropertyTreeTranslatorDoes) {
    ExpectReadAsBoostReads<double>(kValueTexts);
    ExpectReadAsBoostReads<int32_t>(kValueTexts);
    ExpectReadAsBoostReads<int16_t>(kValueTexts);
    ExpectReadAsBoostReads<bool>(kValueTexts);
    // Interleaved: a word boolean, then numbers on the same thread's stream.
    std::vector<std::string> mixed;
    // Each text is placed between "true" and "x", so it is read straight after a word boolean and
    // straight after a failed read.
    for (const std::string& text : kValueTexts) mixed.insert(mixed.end(), {"true", text, "x"});
    ExpectReadAsBoostReads<bool>(mixed);
    ExpectReadAsBoostReads<double>(mixed);
}
