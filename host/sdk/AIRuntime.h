// AI Runtime Suite. The plug-in calls only the thirteenth operation (hosts 25: whether dialogs are
// to be committed before they are torn down at shut-down; 0 means commit); the twelve before it
// keep the table's layout and are not called.
#pragma once

#include "SPTypes.h"

constexpr const char* kAIRuntimeSuite = "AI Runtime Suite";

struct AIRuntimeSuite {
    AIErr (*GetAppName)(const char** name);
    AIErr (*GetAppFileSpecification)(void* file);
    AIErr (*GetAppZString)(const char** name);
    AIErr (*GetAppVersion)(const char** version);
    AIErr (*GetAppMajorVersion)(int32_t* major);
    AIErr (*GetAppMinorVersion)(int32_t* minor);
    AIErr (*GetAppRevisionVersion)(int32_t* revision);
    AIErr (*GetAppProductType)(int32_t* type);
    AIErr (*GetAppNameUS)(const char** name);
    AIErr (*GetIsProductTryAndDie)(AIBoolean* tryAndDie);
    AIErr (*GetDefaultScript)(int32_t* script);
    AIErr (*GetIsAppQuitting)(AIBoolean* quitting);
    AIErr (*GetSkipDialogCommitAtShutdown)(void);  // thirteenth: 0 = commit the dialogs
};
