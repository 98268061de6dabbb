// Geometry and handle types shared by the document suites. Coordinates grow upward: a rectangle is
// (left, top, right, bottom) with top > bottom for art, artboards, the page and the view alike.
#pragma once

#include "SPMessages.h"
#include "SPTypes.h"

// A point in integer window coordinates.
struct AIPoint {
    int32_t h;
    int32_t v;
};

struct AIRealRect {
    AIReal left;
    AIReal top;
    AIReal right;
    AIReal bottom;
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct AIRealMatrix {
    AIReal a, b, c, d, tx, ty;
};

typedef struct _t_AILayerOpaque* AILayerHandle;
typedef struct _t_AIArtOpaque* AIArtHandle;
typedef struct _t_AICustomColorOpaque* AICustomColorHandle;
typedef struct _t_AISwatchOpaque* AISwatchRef;
typedef struct _t_AISwatchListOpaque* AISwatchListRef;  // null: the current document's list
typedef struct _t_AISwatchGroupOpaque* AISwatchGroupRef;
typedef struct _t_AIDocumentOpaque* AIDocumentHandle;
typedef struct _t_AIDocumentViewOpaque* AIDocumentViewHandle;  // null: the current view
typedef struct _t_AIDataFilterOpaque AIDataFilter;
typedef struct _t_AIHitOpaque* AIHitRef;

// Where new or moved art and layers go, relative to a prepositional object.
enum AIPaintOrder : int16_t {
    kPlaceAbove = 1,
    kPlaceBelow = 2,
    kPlaceInsideOnTop = 3,
    kPlaceInsideOnBottom = 4,
    kPlaceAboveAll = 5,
    kPlaceBelowAll = 6,
};
