// Any text read as the line-type definition file or the presets file gives line types or a clean
// failure, within the size and nesting limits; every line type read writes back and reads again to
// the same values, also as a host custom colour written through the custom-colour suite.
//
// The text is also put on disk as the presets file, and the rule that keeps a user's presets is
// checked: whenever the readers would lose an entry (skipped, file not read), the file counts as
// not read in full, a save is refused with an alert that names the file, and the file stays byte
// for byte as it was. A file that counts as read in full loses nothing when it is saved again: every
// line type comes back as the file held it, a name over 31 characters (which the preferences show
// cut) in full.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <boost/property_tree/json_parser.hpp>

#include "AICustomColor.h"
#include "linetypes/JsonLimits.h"
#include "linetypes/LineTypeDefinitions.h"
#include "linetypes/LineTypeMessages.h"
#include "linetypes/LineTypeNames.h"
#include "linetypes/ResourcesFolder.h"
#include "localisation/Locale.h"
#include "localisation/LocalizationClient.h"
#include "wrapper/HXW_Paths.h"
#include "wrapper/HXW_Suites.h"

// No host here: the one custom colour the suite knows is the definition the target hands it, and
// colours are not converted.
AICustomColorSuite* sAICustomColor = nullptr;
AIColorConversionSuite* sAIColorConversion = nullptr;

// The plug-in's neighbours, reduced to what the line-type files need: no plug-in object, no shared
// data folder, texts untranslated, messages counted instead of shown.
std::string PluginResourcesFolder() { return std::string(); }
std::string HXW_GetSharedDataFolder() { return std::string(); }
const char* GetLocalizedString(const char* text) { return text; }
const char* Locale_Format(const char* format, ...) {
    static char buffer[kLocaleTextBufferSize];
    va_list arguments;
    va_start(arguments, format);
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wformat-nonliteral"
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
#pragma clang diagnostic pop
    va_end(arguments);
    return buffer;
}

namespace {

std::vector<std::string> sMessages;

}  // namespace

void ShowTranslatedMessage(const std::string& text) { sMessages.push_back(text); }
void ShowMessage(const char* text) {
    if (text) ShowTranslatedMessage(text);
}
void SetLineTypeMessageSink(LineTypeMessageSink) {}

namespace {

AICustomColor sDefinition{};
bool sValid = false;

AIErr GetCustomColor(AICustomColorHandle handle, AICustomColor* color) {
    if (!handle || !sValid) return 1;
    *color = sDefinition;
    return 0;
}
AIBoolean ValidateCustomColor(AICustomColorHandle handle) { return handle && sValid; }

AICustomColorSuite MakeSuite() {
    AICustomColorSuite suite{};
    suite.GetCustomColor = GetCustomColor;
    suite.ValidateCustomColor = ValidateCustomColor;
    return suite;
}

AICustomColorSuite sSuite = MakeSuite();

bool SameDefinition(const AICustomColor& x, const AICustomColor& y) {
    if (x.kind != y.kind || x.flag != y.flag) return false;
    if (x.kind == kCustomFourColor) {
        return x.c.f.cyan == y.c.f.cyan && x.c.f.magenta == y.c.f.magenta && x.c.f.yellow == y.c.f.yellow &&
               x.c.f.black == y.c.f.black;
    }
    if (x.kind == kCustomLabColor) return x.c.lab.l == y.c.lab.l && x.c.lab.a == y.c.lab.a && x.c.lab.b == y.c.lab.b;
    return x.c.rgb.red == y.c.rgb.red && x.c.rgb.green == y.c.rgb.green && x.c.rgb.blue == y.c.rgb.blue;
}

bool SameLineType(const LineType& a, const LineType& b) {
    if (a.name != b.name || a.isCustomDataModel != b.isCustomDataModel) return false;
    if (a.isCustomDataModel) return SameDefinition(a.colour.custom, b.colour.custom);
    const AIColor& x = a.colour.color;
    const AIColor& y = b.colour.color;
    if (x.kind != y.kind) return false;
    switch (x.kind) {
    case kGrayColor: return x.g.gray == y.g.gray;
    case kFourColor:
        return x.f.cyan == y.f.cyan && x.f.magenta == y.f.magenta && x.f.yellow == y.f.yellow && x.f.black == y.f.black;
    case kThreeColor: return x.rgb.red == y.rgb.red && x.rgb.green == y.rgb.green && x.rgb.blue == y.rgb.blue;
    default: return true;
    }
}

std::optional<LineType> RoundTrip(const LineType& lineType) {
    LineTypeTree node;
    WriteColorDefinition(node, lineType);
    std::ostringstream text;
    boost::property_tree::write_json(text, node);
    return ParseColorDefinition(text.str());
}

void CheckRoundTrip(const LineType& lineType) {
    const std::optional<LineType> back = RoundTrip(lineType);
    if (!back || !SameLineType(*back, lineType)) std::abort();
    if (!lineType.isCustomDataModel) return;

    // The same colour held as a host custom colour is written as its definition, without the tint.
    LineType host;
    host.name = lineType.name;
    host.colour.color.kind = kCustomColor;
    host.colour.color.c.color = reinterpret_cast<AICustomColorHandle>(&sDefinition);
    host.colour.color.c.tint = 0.25;
    sDefinition = lineType.colour.custom;
    sValid = true;
    const std::optional<LineType> fromHost = RoundTrip(host);
    if (!fromHost || !SameLineType(*fromHost, lineType)) std::abort();
    sValid = false;
    try {
        RoundTrip(host);
        std::abort();  // a definition that cannot be had must not be written as anything
    } catch (const std::exception&) {
    }
}

// A private folder for the files of the run, in memory where the system has such a folder (every
// save is flushed to disk), removed when the run ends.
std::string sFolder;

void RemoveFolder() { std::filesystem::remove_all(sFolder); }

std::string Folder() {
    if (sFolder.empty()) {
        const std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string name = base + "/fyrnel-linetype-fuzz-XXXXXX";
        if (!::mkdtemp(name.data())) std::abort();
        sFolder = name;
        std::atexit(RemoveFolder);
    }
    return sFolder;
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The entries of "Groups"/"Custom" as the file holds them, or -1 when there is no such group.
long CustomEntries(const LineTypeTree& tree) {
    const auto groups = tree.get_child_optional("Groups");
    const auto custom = groups ? groups->get_child_optional("Custom") : boost::none;
    return custom ? static_cast<long>(custom->size()) : -1;
}

bool CustomIsText(const LineTypeTree& tree) {
    const auto custom = tree.get_child_optional("Groups.Custom");
    return custom && custom->empty() && !custom->data().empty();
}

void CheckPresetsRule(const std::string& text, const LineTypeTree* tree) {
    const std::string folder = Folder();
    const std::string path = LineTypeFilePath(folder, kCustomLayerDefinition);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    const char* reason = nullptr;
    const PresetsFileState state = CheckPresetsFile(path, &reason);
    if (state == PresetsFileState::kMissing) std::abort();
    if (state == PresetsFileState::kIncomplete && !reason) std::abort();

    sMessages.clear();
    LineTypeGroup quiet;
    const bool readQuietly = ReadCustomLayerDefinitionIn(folder, quiet, true);
    if (!sMessages.empty()) std::abort();  // a quiet read says nothing
    LineTypeGroup loud;
    const bool readLoudly = ReadCustomLayerDefinitionIn(folder, loud, false);
    if (readQuietly != readLoudly) std::abort();
    // Long names are told in one alert that names the file.
    if (sMessages.size() > 1 || (sMessages.size() == 1 && sMessages[0].find(path) == std::string::npos)) std::abort();

    // Anything the readers lost makes the file incomplete; a name cut for display is not lost.
    const long entries = tree ? CustomEntries(*tree) : -1;
    const bool lossless = readLoudly && entries >= 0 && loud.lineTypes.size() == static_cast<size_t>(entries);
    if (!lossless && state == PresetsFileState::kComplete) std::abort();
    // A file the readers read whole counts as read in full, long names or not ("Custom" as a text
    // other than the empty one is no list of line types: unreadable).
    if (lossless && state != PresetsFileState::kComplete && !CustomIsText(*tree)) std::abort();
    // The line types as the file holds them: the dialog shows them with long names cut, the palette
    // without the long-named ones.
    std::vector<LineType> held;
    if (state == PresetsFileState::kComplete) {
        held = ReadPresetsTree(*tree, nullptr);
        if (held.size() != loud.lineTypes.size()) std::abort();
        size_t shortNamed = 0;
        for (size_t i = 0; i < held.size(); ++i) {
            LineType shown = held[i];
            shown.name = ShortenedLineTypeName(shown.name);
            if (!SameLineType(shown, loud.lineTypes[i])) std::abort();
            if (held[i].name.length() > kMaxLineTypeNameLength) continue;
            if (shortNamed >= quiet.lineTypes.size() || !SameLineType(quiet.lineTypes[shortNamed++], held[i])) {
                std::abort();
            }
        }
        if (shortNamed != quiet.lineTypes.size()) std::abort();
    }

    // The save after the dialog's reading: refused for an incomplete file, which stays as it was.
    LineTypeGroup edited = loud;
    edited.name = "Custom";
    LineType added;
    added.name = ai::UnicodeString("Added");
    added.isCustomDataModel = true;
    added.colour.custom.kind = kCustomThreeColor;
    added.colour.custom.flag = kCustomSpotColor;
    edited.lineTypes.push_back(added);
    sMessages.clear();
    const bool saved = WriteCustomLayerDefinitionIn(folder, edited);
    if (state == PresetsFileState::kIncomplete) {
        if (saved || FileText(path) != text) std::abort();
        if (sMessages.size() != 1 || sMessages[0].find(path) == std::string::npos) std::abort();
        return;
    }
    // A file read in full is saved, and every line type it held is still there as it was, full
    // names included, followed by the new one.
    if (!saved || !sMessages.empty()) std::abort();
    if (CheckPresetsFile(path) != PresetsFileState::kComplete) std::abort();
    LineTypeTree savedTree;
    ReadJsonText(FileText(path), savedTree);
    const std::vector<LineType> again = ReadPresetsTree(savedTree, nullptr);
    if (again.size() != held.size() + 1 || !SameLineType(again.back(), added)) std::abort();
    for (size_t i = 0; i < held.size(); ++i) {
        if (!SameLineType(again[i], held[i])) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sAICustomColor = &sSuite;
    const std::string text(reinterpret_cast<const char*>(data), size);
    LineTypeTree tree;
    bool parsed = true;
    try {
        ReadJsonText(text, tree);
    } catch (const std::exception&) {
        parsed = false;
    }
    if (parsed) {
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
    }
    // The definition file read from disk: line types, or one of its two reasons.
    {
        const std::string folder = Folder();
        {
            std::ofstream out(LineTypeFilePath(folder, kCurveLayerDefinition), std::ios::binary | std::ios::trunc);
            out << text;
        }
        std::vector<LineTypeGroup> groups;
        std::string defaultGroup, error;
        if (ReadCurveLayerDefinitionIn(folder, groups, defaultGroup, error)) {
            if (!error.empty()) std::abort();
        } else if (error != LineTypeText::kDefinitionCorrupt) {
            std::abort();
        }
    }
    CheckPresetsRule(text, parsed ? &tree : nullptr);
    return 0;
}
