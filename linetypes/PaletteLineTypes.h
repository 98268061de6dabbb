// The line types that the palette lists.
#pragma once

#include <string>
#include <vector>

#include "linetypes/LineType.h"

// The shown line types of the definition file's groups and of the presets (read quietly), in group
// and file order; names of the group "Standard" translated; a name taken by an earlier group, or
// longer than 31 characters, left out. False when the definition file could not be read.
bool CollectPaletteLineTypes(std::vector<LineType>& lineTypes);
// The same from the given groups (the definition file's, then the presets' when read).
void CollectShownLineTypes(const std::vector<LineTypeGroup>& groups, std::vector<LineType>& lineTypes);
