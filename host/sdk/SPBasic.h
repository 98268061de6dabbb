// The SP Basic Suite: how a plug-in acquires and releases every other suite.
#pragma once

#include <cstddef>

#include "SPTypes.h"

constexpr const char* kSPBasicSuite = "SP Basic Suite";
constexpr int32_t kSPBasicSuiteVersion = 4;

struct SPBasicSuite {
    ASErr (*AcquireSuite)(const char* name, int32_t version, const void** suite);
    ASErr (*ReleaseSuite)(const char* name, int32_t version);
    ASBoolean (*IsEqual)(const char* token1, const char* token2);
    ASErr (*AllocateBlock)(size_t size, void** block);
    ASErr (*FreeBlock)(void* block);
    ASErr (*ReallocateBlock)(void* block, size_t newSize, void** newblock);
    ASErr (*Undefined)(void);
};
