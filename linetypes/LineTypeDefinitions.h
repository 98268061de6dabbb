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
// (group untouched) or the file is missing or unreadable. An entry that is no line type is skipped.
// Names longer than 31 characters are dropped when quiet; else they are cut to 28 characters and
// "..." for display, after one alert that names the file and the names.
bool ReadCustomLayerDefinition(LineTypeGroup& group, bool quiet);
bool ReadCustomLayerDefinitionIn(const std::string& presetsFolder, LineTypeGroup& group, bool quiet);

// Writes the group as the presets file, replacing the old one safely (a link at its path is kept
// and its target replaced). What the old file holds is kept where the group does not change it:
// groups and members the plug-in does not read, and every entry that the group holds as it was read
// (a name cut for display stands for the entry with its full name), written back as it was; the
// old entries the group does not hold are left out. Refused, with an alert, when there is no
// presets folder, when a name of a new or changed line type cannot be stored, or when the existing
// file could not be read (it may hold line types that would otherwise be lost).
bool WriteCustomLayerDefinition(const LineTypeGroup& group);
bool WriteCustomLayerDefinitionIn(const std::string& presetsFolder, const LineTypeGroup& group);

// The text of a new presets file for the group, exactly as it is written. Throws when a colour
// cannot be written.
std::string CustomLayerDefinitionText(const LineTypeGroup& group);
// The presets file's text for a tree of its form.
std::string PresetsText(const LineTypeTree& root);

// The readers' work on a parsed file; both throw on a file that is not of the form, and skip (and
// count) entries that are no line type.
void ReadDefinitionTree(const LineTypeTree& tree, std::vector<LineTypeGroup>& groups, std::string& defaultGroup);
std::vector<LineType> ReadPresetsTree(const LineTypeTree& tree, size_t* skipped);

enum class PresetsFileState { kMissing, kComplete, kIncomplete };
// Whether the presets file at the path is missing, reads in full (so that a save loses nothing of
// it), or could not be read: it cannot be opened, is no JSON, is too large or too deep, lacks
// "Groups"/"Custom", or holds an entry that is no line type. For such a file, reason is set to the
// untranslated explanation, and the file is never written.
PresetsFileState CheckPresetsFile(const std::string& path, const char** reason = nullptr);

// The preferences' alerts about a presets file that could not be read: when they open, and when
// the save is refused. Both name the file and the reason.
void ShowPresetsNotRead(const std::string& path, const char* reason);
void ShowPresetsKept(const std::string& path, const char* reason);

constexpr const char* kCurveLayerDefinition = "CurveLayerDefinition";
constexpr const char* kCustomLayerDefinition = "CustomLayerDefinition";
