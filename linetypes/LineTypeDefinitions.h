// The two line-type files: the shipped definition file "CurveLayerDefinition" with the groups of
// standard line types (read only), and the presets file "CustomLayerDefinition" with the user's
// group "Custom".
#pragma once

#include <string>
#include <vector>

#include "linetypes/LineType.h"
#include "linetypes/LineTypeJson.h"

// folder + "/" + base + ".json".
std::string LineTypeFilePath(const std::string& folder, const char* base);

// Appends the definition file's groups (in file order, also empty ones) and sets its "Default"
// group. On failure sets error to the untranslated reason and returns false; groups read before
// the failure stay appended. The first form reads from the plug-in's resources folder.
bool ReadCurveLayerDefinition(std::vector<LineTypeGroup>& groups, std::string& defaultGroup, std::string& error);
bool ReadCurveLayerDefinitionIn(const std::string& resourcesFolder, std::vector<LineTypeGroup>& groups,
                                std::string& defaultGroup, std::string& error);

// Reads the presets into group (named "Custom"); false, silently, when there is no presets folder
// (group untouched) or the file is missing or unreadable. Names longer than 31 characters are
// dropped when quiet, else cut to 28 characters and "..." after an alert each.
bool ReadCustomLayerDefinition(LineTypeGroup& group, bool quiet);
bool ReadCustomLayerDefinitionIn(const std::string& presetsFolder, LineTypeGroup& group, bool quiet);

// Writes the group as the presets file, replacing the old one safely. Refused, with an alert, when
// there is no presets folder, when a name cannot be stored, or when the existing file could not
// be read in full (it may hold line types that would otherwise be lost).
bool WriteCustomLayerDefinition(const LineTypeGroup& group);
bool WriteCustomLayerDefinitionIn(const std::string& presetsFolder, const LineTypeGroup& group);

// The presets file's text for the group, exactly as it is written. Throws when a colour cannot be
// written.
std::string CustomLayerDefinitionText(const LineTypeGroup& group);

// The readers' work on a parsed file; both throw on a file that is not of the form, and skip (and
// count) entries that are no line type.
void ReadDefinitionTree(const LineTypeTree& tree, std::vector<LineTypeGroup>& groups, std::string& defaultGroup);
std::vector<LineType> ReadPresetsTree(const LineTypeTree& tree, size_t* skipped);

enum class PresetsFileState { kMissing, kComplete, kIncomplete };
// Whether the presets file at the path is missing, reads in full, or does not: it cannot be read,
// is no JSON, lacks "Groups"/"Custom", holds an entry that is no line type or a name longer than
// 31 characters (which the readers drop or cut). For an incomplete file, reason is set to the
// untranslated explanation.
PresetsFileState CheckPresetsFile(const std::string& path, const char** reason = nullptr);

constexpr const char* kCurveLayerDefinition = "CurveLayerDefinition";
constexpr const char* kCustomLayerDefinition = "CustomLayerDefinition";
