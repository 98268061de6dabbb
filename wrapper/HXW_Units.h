// Unit codes: the document's ruler units, their display precision, and the dialog layer's codes.
#pragma once

#include "SPTypes.h"

// The document's ruler units (host code); the host preference "rulerType" when the document
// cannot say; 3 when neither can.
int32_t HXW_GetRulerUnits();
// Decimal places shown for a host unit code.
int32_t HXW_GetUnitsPrecision(int32_t units);
// The dialog layer's unit code for a host unit code (taken as unsigned 16-bit); "PARM" for a code
// above 11, leaving the out value alone.
ASErr HXW_ToDialogUnits(int32_t hostUnits, int32_t* dialogUnits);
