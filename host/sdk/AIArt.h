// AI Art Suite: the art tree. Each layer holds one group; groups hold paths, compound paths, other
// groups and other art.
#pragma once

#include "AITypes.h"
#include "AIUnicodeString.h"

constexpr const char* kAIArtSuite = "AI Art Suite";

enum AIArtType : int16_t {
    kUnknownArt = 0,
    kGroupArt = 1,
    kPathArt = 2,
    kCompoundPathArt = 3,
    kTextFrameArt = 4,
    kPlacedArt = 5,
    kOtherArt = 6,
};

// User attributes (GetArtUserAttr / SetArtUserAttr).
constexpr int32_t kArtSelected = 0x1;
constexpr int32_t kArtLocked = 0x2;
constexpr int32_t kArtHidden = 0x4;
constexpr int32_t kArtIsClipMask = 0x1000;

// Bounds flags (GetArtTransformBounds).
constexpr int32_t kVisibleBounds = 0x2;
constexpr int32_t kControlBounds = 0x4;
constexpr int32_t kNoStrokeBounds = 0x8;
constexpr int32_t kExcludeHiddenObjectBounds = 0x10;
constexpr int32_t kExcludeGuideBounds = 0x40;

struct AIArtSuite {
    // Fails on a locked or hidden layer.
    AIErr (*NewArt)(int16_t type, int16_t paintOrder, AIArtHandle prep, AIArtHandle* newArt);
    AIErr (*DisposeArt)(AIArtHandle art);
    AIErr (*ReorderArt)(AIArtHandle art, int16_t paintOrder, AIArtHandle prep);
    // Deep copy placed relative to prep. Duplicating a layer's group above another layer's group
    // makes a new layer directly above that layer.
    AIErr (*DuplicateArt)(AIArtHandle art, int16_t paintOrder, AIArtHandle prep, AIArtHandle* newArt);
    AIErr (*GetFirstArtOfLayer)(AILayerHandle layer, AIArtHandle* art);
    AIErr (*GetLayerOfArt)(AIArtHandle art, AILayerHandle* layer);
    AIErr (*GetArtType)(AIArtHandle art, int16_t* type);
    AIErr (*GetArtParent)(AIArtHandle art, AIArtHandle* parent);
    AIErr (*GetArtFirstChild)(AIArtHandle art, AIArtHandle* child);
    AIErr (*GetArtLastChild)(AIArtHandle art, AIArtHandle* child);
    AIErr (*GetArtSibling)(AIArtHandle art, AIArtHandle* sibling);
    AIErr (*GetArtPriorSibling)(AIArtHandle art, AIArtHandle* sibling);
    AIErr (*GetArtUserAttr)(AIArtHandle art, int32_t whichAttr, int32_t* attr);
    AIErr (*SetArtUserAttr)(AIArtHandle art, int32_t whichAttr, int32_t attr);
    AIErr (*GetArtBounds)(AIArtHandle art, AIRealRect* bounds);
    // matrix may be null. An empty group gives an inverted rectangle (left > right, bottom > top).
    AIErr (*GetArtTransformBounds)(AIArtHandle art, const AIRealMatrix* matrix, int32_t flags, AIRealRect* bounds);
    AIErr (*GetArtName)(AIArtHandle art, ai::UnicodeString* name, AIBoolean* isDefaultName);
    AIErr (*SetArtName)(AIArtHandle art, const ai::UnicodeString& name);
    AIBoolean (*ValidArt)(AIArtHandle art);
};
