/*
 * Finds and reads the shipped line-type definition file: the path is built from a folder and a
 * base name, the file's existence is checked, and the file is parsed as JSON and handed to
 * ReadDefinitionTree, with every failure reported as one of two untranslated messages.
 */
#include "linetypes/LineTypeDefinitions.h"

#include <boost/format.hpp>
#include <boost/property_tree/json_parser.hpp>
#include <exception>

#include "linetypes/JsonLimits.h"
#include "linetypes/LineTypeMessages.h"
#include "linetypes/PresetsFolder.h"
#include "linetypes/ResourcesFolder.h"

std::string LineTypeFilePath(const std::string& folder, const char* base) {
    // The path is a plain join with "/": folder "res" gives "res/CurveLayerDefinition.json".
    return (boost::format("%1%%2%%3%.json") % folder % "/" % base).str();
}

bool ReadCurveLayerDefinition(std::vector<LineTypeGroup>& groups, std::string& defaultGroup, std::string& error) {
    return ReadCurveLayerDefinitionIn(PluginResourcesFolder(), groups, defaultGroup, error);
}

bool ReadCurveLayerDefinitionIn(const std::string& resourcesFolder, std::vector<LineTypeGroup>& groups,
                                std::string& defaultGroup, std::string& error) {
    const std::string path = LineTypeFilePath(resourcesFolder, kCurveLayerDefinition);
    // An empty folder is reported as not found before any existence check, because the path would
    // otherwise be "/CurveLayerDefinition.json".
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
