// AI Document Suite: the current document's settings.
#pragma once

#include "AITypes.h"

constexpr const char* kAIDocumentSuite = "AI Document Suite";

// Ruler unit codes (the host's own numbering; 0 is no unit).
enum AIUnits : int16_t {
    kInchesUnits = 1,
    kCentimetersUnits = 2,
    kPointsUnits = 3,
    kPicasUnits = 4,
    kMillimetersUnits = 5,
    kPixelsUnits = 6,
    kQUnits = 7,
};

struct AIDocumentSetup {
    AIReal width;   // page size in points
    AIReal height;
    AIBoolean showPlacedImages;
    int16_t pageView;
    AIReal outputResolution;
};

struct AIDocumentSuite {
    AIErr (*GetDocument)(AIDocumentHandle* document);  // null when no document is open
    AIErr (*GetDocumentRulerUnits)(int16_t* units);
    AIErr (*SetDocumentRulerUnits)(int16_t units);
    AIErr (*GetDocumentScale)(AIReal* scale);  // the large-canvas scale factor, 1 normally
    AIErr (*GetDocumentSetup)(AIDocumentSetup* setup);
    AIErr (*SetDocumentSetup)(const AIDocumentSetup* setup);
    AIErr (*GetDocumentPageOrigin)(AIRealPoint* origin);
    AIErr (*SetDocumentPageOrigin)(const AIRealPoint* origin);
    AIErr (*GetDocumentModified)(AIBoolean* modified);
};
