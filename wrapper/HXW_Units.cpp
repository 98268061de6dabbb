/*
 * Reads the ruler units, from the document when it answers or else from the ruler-type preference
 * mapped through a table. It also maps unit codes to precisions and to dialog unit codes through
 * fixed tables. Every failing path gives 3.
 */
#include "wrapper/HXW_Units.h"

#include "AIDocument.h"
#include "AIPreference.h"
#include "wrapper/HXW_ErrorCodes.h"
#include "wrapper/HXW_Suites.h"

int32_t HXW_GetRulerUnits() {
    int16_t units = 0;
    if (sAIDocument && sAIDocument->GetDocumentRulerUnits(&units) == 0) return units;
    static const int32_t kFromPreference[] = {1, 5, 3, 4, 2, 3, 6, 8, 9, 10, 11};
    int32_t rulerType = 3;
    // An absent preference is a failing read.
    if (!sAIPreference || sAIPreference->GetIntegerPreference(nullptr, "rulerType", &rulerType) != 0) return 3;
    // Preference values 0 to 10 index the 11-entry table: rulerType 4 gives 2.
    if (rulerType < 0 || rulerType > 10) return 3;
    return kFromPreference[rulerType];
}

int32_t HXW_GetUnitsPrecision(int32_t units) {
    static const int32_t kPrecision[] = {4, 4, 3, 3, 3, 3};
    // Units 1 and 2 give 4, 3 to 6 give 3, and any other value gives 3.
    return units >= 1 && units <= 6 ? kPrecision[units - 1] : 3;
}

ASErr HXW_ToDialogUnits(int32_t hostUnits, int32_t* dialogUnits) {
    static const int32_t kDialogUnits[] = {0, 2, 4, 1, 5, 3, 10, 8, 13, 14, 15, 16};
    // The cast turns negatives into large values, so one check rejects them: -1 becomes 65535,
    // past 11.
    const uint16_t code = static_cast<uint16_t>(hostUnits);
    if (code > 11 || !dialogUnits) return kErrParameter;
    *dialogUnits = kDialogUnits[code];
    return 0;
}
