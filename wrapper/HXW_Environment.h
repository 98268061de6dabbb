// The document, its view and the host's colour picker.
#pragma once

#include "AIColor.h"
#include "AITypes.h"

// Shows the host's colour picker with the colour; 0 and the chosen colour when the user confirms,
// "STOP" and the colour unchanged when the user cancels.
ASErr HXW_PickColor(AIRGBColor* color);

ASErr HXW_GetViewZoom(AIDocumentViewHandle view, AIReal* zoom);
ASErr HXW_SetViewZoom(AIDocumentViewHandle view, AIReal zoom);

bool HXW_HasCurrentDocument();
// The current document's scale factor; 1 when the host cannot say.
double HXW_GetDocumentScaleFactor();
// Forgets the document suite the scale factor came from on host 24 (when the plug-in shuts down):
// the next plug-in asks for it again.
void HXW_ForgetDocumentScaleSuite();
