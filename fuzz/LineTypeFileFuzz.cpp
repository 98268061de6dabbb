// Any text read as the line-type definition file or the presets file gives line types or a clean
// failure, within the size and nesting limits; every line type read writes back and reads again to
// the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <sstream>
#include <string>

#include <boost/property_tree/json_parser.hpp>

#include "linetypes/JsonLimits.h"
#include "linetypes/LineTypeDefinitions.h"
#include "wrapper/HXW_Suites.h"

// No host here: custom colours cannot be fetched and colours are not converted.
AICustomColorSuite* sAICustomColor = nullptr;
AIColorConversionSuite* sAIColorConversion = nullptr;

namespace {

bool SameColour(const LineType& a, const LineType& b) {
    if (a.isCustomDataModel != b.isCustomDataModel) return false;
    if (a.isCustomDataModel) {
        const AICustomColor& x = a.colour.custom;
        const AICustomColor& y = b.colour.custom;
        if (x.kind != y.kind || x.flag != y.flag) return false;
        if (x.kind == kCustomFourColor) {
            return x.c.f.cyan == y.c.f.cyan && x.c.f.magenta == y.c.f.magenta && x.c.f.yellow == y.c.f.yellow &&
                   x.c.f.black == y.c.f.black;
        }
        if (x.kind == kCustomLabColor) return x.c.lab.l == y.c.lab.l && x.c.lab.a == y.c.lab.a && x.c.lab.b == y.c.lab.b;
        return x.c.rgb.red == y.c.rgb.red && x.c.rgb.green == y.c.rgb.green && x.c.rgb.blue == y.c.rgb.blue;
    }
    return a.colour.color.kind == b.colour.color.kind;
}

void CheckRoundTrip(const LineType& lineType) {
    LineTypeTree node;
    WriteColorDefinition(node, lineType);
    std::ostringstream text;
    boost::property_tree::write_json(text, node);
    const std::optional<LineType> back = ParseColorDefinition(text.str());
    if (!back || back->name != lineType.name || !SameColour(*back, lineType)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    LineTypeTree tree;
    try {
        ReadJsonText(text, tree);
    } catch (const std::exception&) {
        return 0;
    }
    try {
        std::vector<LineTypeGroup> groups;
        std::string defaultGroup;
        ReadDefinitionTree(tree, groups, defaultGroup);
        for (const LineTypeGroup& group : groups) {
            for (const LineType& lineType : group.lineTypes) CheckRoundTrip(lineType);
        }
    } catch (const std::exception&) {
    }
    try {
        size_t skipped = 0;
        for (const LineType& lineType : ReadPresetsTree(tree, &skipped)) CheckRoundTrip(lineType);
    } catch (const std::exception&) {
    }
    return 0;
}
