#include "wrapper/HXW_AIArt.h"

#include "AIArt.h"
#include "wrapper/HXW_Suites.h"

ASErr HXW_AIArt::GetTransformBounds(const AIRealMatrix* matrix, int32_t flags, AIRealRect* bounds) {
    // A null art (or no suite) must not look like success with bounds never written.
    if (!fArt || !sAIArt || !bounds) {
        fLastError = 1;
        return fLastError;
    }
    fLastError = sAIArt->GetArtTransformBounds(fArt, matrix, flags, bounds);
    return fLastError;
}
