// AI Preference Suite: typed host preferences keyed by prefix and name. Reading an absent key fails
// with a non-zero error and leaves the out value untouched. A null prefix means the host's own keys.
#pragma once

#include "SPTypes.h"

constexpr const char* kAIPreferenceSuite = "AI Preference Suite";

struct AIPreferenceSuite {
    AIErr (*GetBooleanPreference)(const char* prefix, const char* name, AIBoolean* value);
    AIErr (*PutBooleanPreference)(const char* prefix, const char* name, AIBoolean value);
    AIErr (*GetIntegerPreference)(const char* prefix, const char* name, int32_t* value);
    AIErr (*PutIntegerPreference)(const char* prefix, const char* name, int32_t value);
    AIErr (*GetRealPreference)(const char* prefix, const char* name, AIReal* value);
    AIErr (*PutRealPreference)(const char* prefix, const char* name, AIReal value);
    // UTF-8 text. On success *value points at the host's copy, valid until the next preference call.
    AIErr (*GetStringPreference)(const char* prefix, const char* name, const char** value);
    AIErr (*PutStringPreference)(const char* prefix, const char* name, const char* value);
    AIErr (*RemovePreference)(const char* prefix, const char* name);
};
