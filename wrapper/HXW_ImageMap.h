// The bundle's image resources: resource ids mapped to files by "txt/IDToFile.txt" in the
// bundle's resources folder, read through the host's data filters. id + 1000 and id + 2000 are an
// icon's light and dark variants, id + 4000 its double-resolution file.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "SPTypes.h"

// The number of bytes of the resource's file, read into a buffer from the C heap that the caller
// frees (*data is null when nothing was read). Without data only tells whether the file can be
// opened: 1 when it can. 0 for an unknown id or a file that cannot be read.
size_t HXW_GetResourceData(SPPluginRef plugin, int32_t id, char** data);
size_t HXW_GetResource(SPPluginRef plugin, int32_t id, char** data);
// True when resources id + 1000 and id + 2000 both exist.
bool HXW_HasIconVariants(SPPluginRef plugin, int32_t id);

// The table's parser: relative path (below Contents/Resources) by id, with id + 4000 the
// "@2x" file. Lines that do not read as "ID.TYPE FILE", "xml" lines and lines whose path would
// have a ".." component are skipped.
std::map<int32_t, std::string> HXW_ParseImageMap(const std::string& text);

// The largest table read; a larger one is taken as broken.
constexpr size_t kHXW_MaxImageMapSize = 4 * 1024 * 1024;

// For tests: forget the map so that the next request reads the table again.
void HXW_ResetImageMapForTesting();
