// The selected art and line-type art: collecting the selection, telling the line type of art,
// turning selected paths into a line type and moving them onto the layers of their line types.
//
// Line-type art is a path or compound path with no fill, stroke overprint on, a stroke in a custom
// colour that is three-colour with the spot flag, at exactly 1 / document scale points. Its line
// type is the custom colour's name.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "AITypes.h"
#include "linetypes/LineType.h"

using ArtSet = std::set<AIArtHandle>;

bool HasSelectedArt();
// The selected paths and compound paths in document order, and the selected art the operations
// cannot handle (other plug-ins' layers, other art, clipping paths, art without a layer).
void CollectSelectedArt(std::vector<AIArtHandle>& paths, ArtSet& others);
void CollectArt(AIArtHandle art, std::vector<AIArtHandle>& paths, ArtSet& others);

bool GetArtLineType(AIArtHandle art, std::string& name);
// The same with the hairline width (1 / document scale) already known.
bool GetArtLineType(AIArtHandle art, double hairline, std::string& name);

// Strokes the selected paths with the line type's spot colour swatch; an alert when any selected
// art could not be converted. Returns 0.
ASErr ConvertSelectionToLineType(const LineType& lineType);
// Moves the art to the bottom of the layer titled name. A hidden or locked layer leaves it in place
// and adds it to lockedOrHidden; a missing layer is an error.
ASErr MoveArtToLineTypeLayer(AIArtHandle art, const std::string& name, ArtSet& lockedOrHidden);
// Moves selected line-type art of the named line types to their layers (made when missing); alerts
// for what stayed. Returns 0.
ASErr MoveSelectionToLineTypeLayers(const std::set<std::string>& names);
void GetSelectedLineTypes(std::set<std::string>& names);
