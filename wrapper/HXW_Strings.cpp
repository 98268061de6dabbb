/*
 * Compares strings through the host's basic suite, or answers false.
 */
#include "wrapper/HXW_Strings.h"

#include "SPBasic.h"
#include "wrapper/HXW_Suites.h"

bool HXW_IsEqual(const char* a, const char* b) {
    if (!a || !b || !sSPBasic) return false;
    return sSPBasic->IsEqual(a, b) != 0;
}
