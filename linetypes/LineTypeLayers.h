// The line-type layers in the document's layer stack. The layers of two other plug-ins of the same
// maker, "Quillaret" and "Tessavane", stay together at the top; line-type layers go directly below
// them, or at the top when the document has none of them.
#pragma once

#include <string>
#include <vector>

#include "AITypes.h"

bool IsOtherMarksLayer(AILayerHandle layer);
// Moves every other plug-ins' layer to the top, from the top layer down, so that the run ends up
// in the reverse of its former order. Nothing moves when the layers cannot be listed.
ASErr BringOtherMarksLayersToTop();
// Moves the layer to the top of the stack by copying its art into a new top layer with its title
// and attributes and deleting it. On a failure the document is left as it was.
ASErr MoveLayerToTop(AILayerHandle layer);

// Creates a layer titled with each name that has none, in order, below the other plug-ins' run
// (gathered at the top first when it is broken up). The first host error, else 0.
ASErr CreateLineTypeLayers(const std::vector<std::string>& names);
ASErr CreateMissingLineTypeLayers(const std::string& name);
