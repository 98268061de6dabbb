// AI Document View Suite: the window onto the current document. A null view is the current one.
#pragma once

#include "AITypes.h"

constexpr const char* kAIDocumentViewSuite = "AI Document View Suite";

struct AIDocumentViewSuite {
    AIErr (*GetNthDocumentView)(int32_t n, AIDocumentViewHandle* view);
    AIErr (*GetDocumentViewBounds)(AIDocumentViewHandle view, AIRealRect* bounds);  // artwork coordinates
    AIErr (*GetDocumentViewCenter)(AIDocumentViewHandle view, AIRealPoint* center);
    AIErr (*SetDocumentViewCenter)(AIDocumentViewHandle view, const AIRealPoint* center);
    AIErr (*GetDocumentViewZoom)(AIDocumentViewHandle view, AIReal* zoom);
    AIErr (*SetDocumentViewZoom)(AIDocumentViewHandle view, AIReal zoom);
};
