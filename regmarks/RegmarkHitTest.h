// What the host's hit test finds where a register mark would go: art at a grid point, and art
// anywhere in the square a mark occupies.
#pragma once

#include "AITypes.h"

// True when the host's hit test (no particular art, every kind of hit) reports art at the point. A
// failing hit test counts as no art.
bool IsArtAt(const AIRealPoint& point);

// True when the square of side e centred on the point, the room a mark of extent e takes, is free
// of art. The square is probed with the host's hit test on a 5 by 5 lattice, e/4 apart, its edges
// and corners included, stopping at the first hit. Art is found when its part inside the square,
// each way, either measures at least e/4 or reaches the square's edge: everything but specks
// smaller than a quarter of the mark (about 5 pt for the 6 mm mark) lying between the probes,
// where the placement grid alone misses anything that fits between its points 1.1 x e apart.
bool IsRegmarkSquareFree(const AIRealPoint& centre, double e);
