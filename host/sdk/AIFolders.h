// AI Folders Suite: the host's folders.
#pragma once

#include "AIFilePath.h"

constexpr const char* kAIFoldersSuite = "AI Folders Suite";

enum AIFolderType : int32_t {
    kAIPreferencesFolderType = 1,        // the host's preferences folder
    kAIUserSupportFolderType = 24,       // the user's folder for the host's support files
    kAISharedUserDataFolderType = static_cast<int32_t>(FourCharCode("sdat")),  // the system's shared user data folder
};

struct AIFoldersSuite {
    // With create false a missing folder is still reported, not made.
    AIErr (*FindFolder)(int32_t type, AIBoolean createFolder, ai::FilePath* folder);
};
