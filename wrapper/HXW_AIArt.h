// An art handle with the last host error of the calls made through it.
#pragma once

#include "AITypes.h"

class HXW_AIArt {
public:
    explicit HXW_AIArt(AIArtHandle art) : fArt(art) {}
    virtual ~HXW_AIArt() = default;

    // The art's bounds under the matrix (or none) and flags. A null art gives error 1 and leaves
    // the bounds untouched; otherwise the host's result, which is also kept as the last error.
    ASErr GetTransformBounds(const AIRealMatrix* matrix, int32_t flags, AIRealRect* bounds);

    AIArtHandle GetHandle() const { return fArt; }
    ASErr GetLastError() const { return fLastError; }

private:
    AIArtHandle fArt;
    ASErr fLastError = 0;
};
