#include "linetypes/LineTypeDefinitions.h"

#include <boost/format.hpp>
#include <exception>

#include "linetypes/CutPlugin.h"
#include "linetypes/JsonLimits.h"
#include "linetypes/LineTypeMessages.h"
#include "linetypes/LineTypeNames.h"
#include "linetypes/PresetsFolder.h"

namespace {

std::string ResourcesFolder() {
    const CutPlugin* plugin = CutPlugin::GetInstance();
    return plugin && plugin->GetResourcesPath() ? std::string(plugin->GetResourcesPath()) : std::string();
}

}  // namespace

std::string LineTypeFilePath(const std::string& folder, const char* base) {
    return (boost::format("%1%%2%%3%.json") % folder % "/" % base).str();
}

bool ReadCurveLayerDefinition(std::vector<LineTypeGroup>& groups, std::string& defaultGroup, std::string& error) {
    return ReadCurveLayerDefinitionIn(ResourcesFolder(), groups, defaultGroup, error);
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

PresetsFileState CheckPresetsFile(const std::string& path) {
    if (!PathExists(path)) return PresetsFileState::kMissing;
    try {
        LineTypeTree tree;
        ReadJsonFile(path, tree);
        const LineTypeTree& custom = tree.get_child("Groups").get_child("Custom");
        if (custom.empty() && !custom.data().empty()) return PresetsFileState::kIncomplete;
        size_t skipped = 0;
        ReadPresetsTree(tree, &skipped);
        return skipped == 0 ? PresetsFileState::kComplete : PresetsFileState::kIncomplete;
    } catch (const std::exception&) {
        return PresetsFileState::kIncomplete;
    }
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
    try {
        // A file that did not read in full may hold line types the group lacks: keep it.
        if (CheckPresetsFile(path) == PresetsFileState::kIncomplete) throw std::runtime_error("presets unreadable");
        ReplaceFileContents(path, CustomLayerDefinitionText(group));
    } catch (const std::exception&) {
        ShowMessage(LineTypeText::kPresetsNotWritten);
        return false;
    }
    return true;
}
