// The folder of the user's line-type presets and the file-system steps around it.
#pragma once

#include <string>

// The maker's shared data folder followed by "/fyrnel", made when missing; empty when it is not
// there and cannot be made.
std::string GetPresetsFolder();
// The presets folder below a given maker's folder (the work of GetPresetsFolder).
std::string GetPresetsFolderIn(const std::string& makerFolder);
// What stands where the presets folder or the maker's folder should be and is no folder (a file,
// or a link to one): its path; empty when nothing is in the way.
std::string PresetsFolderObstacle(const std::string& makerFolder);

// Makes the missing folders of path below root (which must exist already) with the process's
// default permissions, never world-writable; no existing folder is changed. True when path is a
// folder afterwards.
bool CreateDirectories(const std::string& root, const std::string& path);
// True when the file system reports anything at the path (a link counts, even a dangling one).
bool PathExists(const std::string& path);

// The file a path leads to: the path itself, or for a symbolic link its final target with every
// link resolved. Throws std::runtime_error when a link leads nowhere.
std::string LinkTarget(const std::string& path);

// Replaces the file at path by text: written to a new temporary file in the same folder, flushed,
// then renamed over path (a link at path is replaced, not followed). Throws std::runtime_error and
// leaves path as it was on any failure.
void ReplaceFileContents(const std::string& path, const std::string& text);
