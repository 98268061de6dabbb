// AS User Interaction Suite: whether the host allows the plug-in to interact with the user (show
// dialogs and alerts). The first operation answers non-zero when it does.
#pragma once

#include "SPTypes.h"

constexpr const char* kASUserInteractionSuite = "AS User Interaction Suite";
constexpr int32_t kASUserInteractionSuiteVersion = 4;

typedef int32_t ASInteractionAllowed;
constexpr ASInteractionAllowed kASInteractWithNone = 0;
constexpr ASInteractionAllowed kASInteractWithSelf = 1;
constexpr ASInteractionAllowed kASInteractWithAll = 2;

struct ASUserInteractionSuite {
    ASInteractionAllowed (*GetInteractionAllowed)();
    ASErr (*SetInteractionAllowed)(ASInteractionAllowed allowed);
};
