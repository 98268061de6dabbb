#include "linetypes/LineTypeDefinitions.h"

#include <boost/format.hpp>
#include <boost/property_tree/json_parser.hpp>
#include <exception>

#include "linetypes/JsonLimits.h"
#include "linetypes/LineTypeMessages.h"
#include "linetypes/LineTypeNames.h"
#include "linetypes/PresetsFolder.h"
#include "linetypes/ResourcesFolder.h"
#include "localisation/Locale.h"
#include "localisation/LocalizationClient.h"

namespace {

// The translation of text, or of the format filled with the two texts.
std::string Translated(const char* text) { return GetLocalizedString(text); }
// The format is one of the line types' own texts with two "%s"; a translation is used only when it
// asks for the same.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string Translated(const char* format, const std::string& first, const std::string& second = std::string()) {
    return Locale_Format(format, first.c_str(), second.c_str());
}
#pragma GCC diagnostic pop

// The write-failure alert, followed by which file and why.
void ShowWriteFailure(const std::string& detail) {
    ShowTranslatedMessage(Translated(LineTypeText::kPresetsNotWritten) + "\n\n" + detail);
}

}  // namespace

std::string LineTypeFilePath(const std::string& folder, const char* base) {
    return (boost::format("%1%%2%%3%.json") % folder % "/" % base).str();
}

bool ReadCurveLayerDefinition(std::vector<LineTypeGroup>& groups, std::string& defaultGroup, std::string& error) {
    return ReadCurveLayerDefinitionIn(PluginResourcesFolder(), groups, defaultGroup, error);
}

bool ReadCurveLayerDefinitionIn(const std::string& resourcesFolder, std::vector<LineTypeGroup>& groups,
                                std::string& defaultGroup, std::string& error) {
    const std::string path = LineTypeFilePath(resourcesFolder, kCurveLayerDefinition);
    if (resourcesFolder.empty() || !PathExists(path)) {
        error = LineTypeText::kDefinitionNotFound;
        return false;
    }
    try {
        LineTypeTree tree;
        ReadJsonFile(path, tree);
        ReadDefinitionTree(tree, groups, defaultGroup);
    } catch (const std::exception&) {
        error = LineTypeText::kDefinitionCorrupt;
        return false;
    }
    return true;
}

bool ReadCustomLayerDefinition(LineTypeGroup& group, bool quiet) {
    return ReadCustomLayerDefinitionIn(GetPresetsFolder(), group, quiet);
}

bool ReadCustomLayerDefinitionIn(const std::string& presetsFolder, LineTypeGroup& group, bool quiet) {
    if (presetsFolder.empty()) return false;
    group.name = "Custom";
    group.lineTypes.clear();
    const std::string path = LineTypeFilePath(presetsFolder, kCustomLayerDefinition);
    if (!PathExists(path)) return false;
    std::vector<LineType> read;
    try {
        LineTypeTree tree;
        ReadJsonFile(path, tree);
        read = ReadPresetsTree(tree, nullptr);
    } catch (const std::exception&) {
        return false;
    }
    for (LineType& lineType : read) {
        if (lineType.name.length() > kMaxLineTypeNameLength) {
            if (quiet) continue;
            ShowMessage(LineTypeText::kNameTooLong);
            lineType.name = ai::UnicodeString::FromUTF8(FirstCharacters(lineType.name.as_UTF8(), 28) + "...");
        }
        group.lineTypes.push_back(std::move(lineType));
    }
    return true;
}

PresetsFileState CheckPresetsFile(const std::string& path, const char** reason) {
    const auto incomplete = [reason](const char* why) {
        if (reason) *reason = why;
        return PresetsFileState::kIncomplete;
    };
    if (!PathExists(path)) return PresetsFileState::kMissing;
    LineTypeTree tree;
    try {
        ReadJsonFile(path, tree);
    } catch (const boost::property_tree::json_parser_error&) {
        return incomplete(LineTypeText::kPresetsNotJson);
    } catch (const std::exception&) {
        return incomplete(LineTypeText::kPresetsUnreadable);
    }
    const auto groups = tree.get_child_optional("Groups");
    const auto custom = groups ? groups->get_child_optional("Custom") : boost::none;
    if (!custom) return incomplete(LineTypeText::kPresetsNoCustomGroup);
    if (custom->empty() && !custom->data().empty()) return incomplete(LineTypeText::kPresetsBadEntry);
    for (const auto& child : *custom) {
        const LineTypeTree& entry = child.second;
        if (entry.empty() && !entry.data().empty()) return incomplete(LineTypeText::kPresetsBadEntry);
        LineType lineType;
        try {
            lineType = ReadColorDefinition(entry);
        } catch (...) {
            return incomplete(LineTypeText::kPresetsBadEntry);
        }
        if (lineType.name.length() > kMaxLineTypeNameLength) return incomplete(LineTypeText::kPresetsLongName);
    }
    return PresetsFileState::kComplete;
}

bool WriteCustomLayerDefinition(const LineTypeGroup& group) {
    return WriteCustomLayerDefinitionIn(GetPresetsFolder(), group);
}

bool WriteCustomLayerDefinitionIn(const std::string& presetsFolder, const LineTypeGroup& group) {
    if (presetsFolder.empty()) {
        ShowMessage(LineTypeText::kNoPresetsFolder);
        return false;
    }
    for (const LineType& lineType : group.lineTypes) {
        if (const char* problem = CheckLineTypeName(lineType.name)) {
            ShowMessage(problem);
            return false;
        }
    }
    const std::string path = LineTypeFilePath(presetsFolder, kCustomLayerDefinition);
    // A file that did not read in full may hold line types the group lacks: keep it.
    const char* reason = nullptr;
    if (CheckPresetsFile(path, &reason) == PresetsFileState::kIncomplete) {
        ShowWriteFailure(Translated(LineTypeText::kPresetsKept, path, Translated(reason)));
        return false;
    }
    std::string text;
    for (const LineType& lineType : group.lineTypes) {
        try {
            LineTypeTree entry;
            WriteColorDefinition(entry, lineType);
        } catch (const std::exception&) {
            ShowWriteFailure(Translated(LineTypeText::kPresetsColourNotWritten, lineType.name.as_UTF8()));
            return false;
        }
    }
    try {
        text = CustomLayerDefinitionText(group);
        ReplaceFileContents(path, text);
    } catch (const std::exception& e) {
        ShowWriteFailure(Translated(LineTypeText::kPresetsWriteFailed, path, e.what()));
        return false;
    }
    return true;
}
