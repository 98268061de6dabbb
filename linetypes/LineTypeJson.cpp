/*
 * Converts line types and their colours to and from Boost property trees in a JSON form. Writing
 * goes through the classic locale, so numbers never take the user's decimal separator, and number
 * lists become children without keys. Reading looks keys up with its own ASCII case-insensitive
 * match and parses values with ClassicValueReader, throwing the tree's bad-path or bad-data
 * exceptions. ParseColorDefinition wraps a whole read and turns any exception into an empty
 * optional. A host custom colour is written as its definition, fetched through the custom-colour
 * suite, and is read back as that definition.
 */
#include "linetypes/LineTypeJson.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/stream_translator.hpp>
#include <locale>
#include <sstream>

#include "AICustomColor.h"
#include "linetypes/ClassicValueReader.h"
#include "linetypes/JsonLimits.h"
#include "wrapper/HXW_Suites.h"

namespace pt = boost::property_tree;

namespace {

// A stream translator for T that is bound to a given locale. With the classic locale, 0.5 is
// written as "0.5" whatever the user's locale is.
template <class T>
using Translator = pt::stream_translator<char, std::char_traits<char>, std::allocator<char>, T>;

template <class T>
void Put(LineTypeTree& node, const char* key, T value) {
    // Passing the translator makes put format with the classic locale rather than with the tree's
    // default translator.
    node.put(key, value, Translator<T>(std::locale::classic()));
}

// A key the reader asks for (always ASCII) against a key of the file, without regard to case as the
// tree compares keys, but without a locale look-up for every character.
bool SameKey(const std::string& key, const char* wanted) {
    // Only the ASCII letters a to z are folded; every other byte, including UTF-8 bytes, must
    // match exactly.
    const auto upper = [](unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c; };
    size_t i = 0;
    for (; wanted[i] != '\0'; ++i) {
        if (i == key.size() || upper(static_cast<unsigned char>(key[i])) != upper(static_cast<unsigned char>(wanted[i]))) {
            return false;
        }
    }
    // The key must end where wanted ends: "kind" matches "KIND" but not "kinds".
    return i == key.size();
}

// The first child under the key, the one the tree's own look-up finds; a missing key throws the
// tree's bad-path exception as that look-up does.
const LineTypeTree& Child(const LineTypeTree& node, const char* key) {
    for (const auto& child : node) {
        if (SameKey(child.first, key)) return child.second;
    }
    // Throws the same exception type as the tree's get_child, so callers that catch ptree_bad_path
    // see no difference.
    throw pt::ptree_bad_path("No such node", LineTypeTree::path_type(key));
}

template <class T>
T Get(const LineTypeTree& node, const char* key) {
    return Child(node, key).get_value<T>(ClassicValueReader<T>());
}

// Bad data with an empty datum; the message is the error each reader gives.
[[noreturn]] void Fail(const char* message) { throw pt::ptree_bad_data(message, std::string()); }

// At least count numbers of the array under key.
std::vector<double> Numbers(const LineTypeTree& node, const char* key, size_t count, const char* message) {
    // A longer array is accepted, and callers read only the first count numbers. A shorter one
    // throws the given message.
    std::vector<double> numbers = ReadNumberArray(Child(node, key));
    if (numbers.size() < count) Fail(message);
    return numbers;
}

void PutNumbers(LineTypeTree& node, const char* key, std::initializer_list<double> numbers) {
    LineTypeTree array;
    WriteNumberArray(array, numbers);
    node.put_child(key, array);
}

}  // namespace

std::string FormatNumber(double value) {
    // Gives an empty string when the translator cannot format the value.
    const boost::optional<std::string> out = Translator<double>(std::locale::classic()).put_value(value);
    return out ? *out : std::string();
}

void WriteNumberArray(LineTypeTree& node, const std::vector<double>& numbers) {
    // Each number becomes a child with an empty key that holds its string, which write_json
    // outputs as a JSON array.
    for (double number : numbers) node.push_back(LineTypeTree::value_type("", LineTypeTree(FormatNumber(number))));
}

std::vector<double> ReadNumberArray(const LineTypeTree& node) {
    std::vector<double> numbers;
    const ClassicValueReader<double> reader;
    // Keys are not checked, so the values of an object are read in order just like those of an
    // array.
    for (const auto& child : node) numbers.push_back(child.second.get_value<double>(reader));
    return numbers;
}

void WriteCustomColor(LineTypeTree& node, const AICustomColor& custom) {
    // The kind is checked before anything is put, so a failure leaves node unchanged.
    switch (custom.kind) {
    case kCustomFourColor:
    case kCustomThreeColor:
    case kCustomLabColor:
        break;
    default:
        Fail("invalid color mode");
    }
    // kind and flag are written as ints; the reader takes flag back as int16_t.
    Put<int>(node, "kind", custom.kind);
    Put<int>(node, "flag", custom.flag);
    if (custom.kind == kCustomFourColor) {
        PutNumbers(node, "cmyk", {custom.c.f.cyan, custom.c.f.magenta, custom.c.f.yellow, custom.c.f.black});
    } else if (custom.kind == kCustomThreeColor) {
        PutNumbers(node, "rgb", {custom.c.rgb.red, custom.c.rgb.green, custom.c.rgb.blue});
    } else {
        PutNumbers(node, "lab", {custom.c.lab.l, custom.c.lab.a, custom.c.lab.b});
    }
}

AICustomColor ReadCustomColor(const LineTypeTree& node) {
    AICustomColor custom{};
    // kind is read before any array, so an unknown kind fails with "invalid color kind" rather
    // than with a missing-key error.
    custom.kind = Get<int32_t>(node, "kind");
    custom.flag = Get<int16_t>(node, "flag");
    switch (custom.kind) {
    case kCustomFourColor: {
        const auto v = Numbers(node, "cmyk", 4, "invalid color values");
        custom.c.f = {v[0], v[1], v[2], v[3]};
        break;
    }
    case kCustomThreeColor: {
        const auto v = Numbers(node, "rgb", 3, "invalid color values");
        custom.c.rgb = {v[0], v[1], v[2]};
        break;
    }
    case kCustomLabColor: {
        const auto v = Numbers(node, "lab", 3, "invalid color values");
        custom.c.lab = {v[0], v[1], v[2]};
        break;
    }
    default:
        Fail("invalid color kind");
    }
    return custom;
}

void WriteColor(LineTypeTree& node, const AIColor& color) {
    switch (color.kind) {
    case kGrayColor:
    case kFourColor:
    case kThreeColor:
    case kNoneColor:
    case kCustomColor:
        break;
    default:
        Fail("color type not supported");
    }
    Put<int>(node, "kind", color.kind);
    switch (color.kind) {
    case kGrayColor:
        PutNumbers(node, "gray", {color.g.gray});
        break;
    case kFourColor:
        PutNumbers(node, "cmyk", {color.f.cyan, color.f.magenta, color.f.yellow, color.f.black});
        break;
    case kThreeColor:
        PutNumbers(node, "rgb", {color.rgb.red, color.rgb.green, color.rgb.blue});
        break;
    case kCustomColor: {
        AICustomColor custom{};
        // Written under "custom" as the fetched definition; the tint of color.c is not written.
        if (!sAICustomColor || sAICustomColor->GetCustomColor(color.c.color, &custom) != 0) {
            Fail("can't get custom color");
        }
        LineTypeTree child;
        WriteCustomColor(child, custom);
        node.put_child("custom", child);
        break;
    }
    default:
        break;
    }
}

AIColor ReadColor(const LineTypeTree& node) {
    AIColor color{};
    // A colour of custom kind falls to the default and throws "invalid color": custom colours come
    // back only through the isCustomDataModel path.
    color.kind = Get<int32_t>(node, "kind");
    switch (color.kind) {
    case kGrayColor:
        color.g.gray = Numbers(node, "gray", 1, "invalid color")[0];
        break;
    case kFourColor: {
        const auto v = Numbers(node, "cmyk", 4, "invalid color");
        color.f = {v[0], v[1], v[2], v[3]};
        break;
    }
    case kThreeColor: {
        const auto v = Numbers(node, "rgb", 3, "invalid color");
        color.rgb = {v[0], v[1], v[2]};
        break;
    }
    case kNoneColor:
        break;
    default:
        Fail("invalid color");
    }
    return color;
}

void WriteColorDefinition(LineTypeTree& node, const LineType& lineType) {
    bool isCustom = lineType.isCustomDataModel;
    AICustomColor custom = lineType.colour.custom;
    // A host colour of custom kind switches to the custom data model. On reading it therefore
    // returns as a definition in colour.custom, not as a host colour with a handle.
    if (!isCustom && lineType.colour.color.kind == kCustomColor) {
        isCustom = true;
        if (!sAICustomColor || sAICustomColor->GetCustomColor(lineType.colour.color.c.color, &custom) != 0) {
            throw std::runtime_error("runtime error!");
        }
    }
    node.put("name", lineType.name.as_UTF8());
    Put<bool>(node, "isCustomDataModel", isCustom);
    LineTypeTree colour;
    if (isCustom) {
        WriteCustomColor(colour, custom);
        node.put_child("customColor", colour);
    } else {
        WriteColor(colour, lineType.colour.color);
        node.put_child("color", colour);
    }
}

LineType ReadColorDefinition(const LineTypeTree& node) {
    LineType lineType;
    lineType.name = ai::UnicodeString::FromUTF8(Child(node, "name").data());
    // A missing flag throws bad path. The flag chooses which colour member is filled; the other
    // keeps its default.
    lineType.isCustomDataModel = Get<bool>(node, "isCustomDataModel");
    if (lineType.isCustomDataModel) {
        lineType.colour.custom = ReadCustomColor(Child(node, "customColor"));
    } else {
        lineType.colour.color = ReadColor(Child(node, "color"));
    }
    return lineType;
}

std::optional<LineType> ParseColorDefinition(const std::string& json) {
    try {
        LineTypeTree tree;
        ReadJsonText(json, tree);
        // Parse errors, missing keys and bad values all end in nullopt.
        return ReadColorDefinition(tree);
    } catch (...) {
        return std::nullopt;
    }
}
