// SP Blocks Suite: memory blocks from the host's allocator.
#pragma once

#include <cstddef>

#include "SPTypes.h"

constexpr const char* kSPBlocksSuite = "SP Blocks Suite";
constexpr int32_t kSPBlocksSuiteVersion = 2;

struct SPBlocksSuite {
    ASErr (*AllocateBlock)(size_t size, const char* debugName, void** block);
    ASErr (*FreeBlock)(void* block);
    ASErr (*ReallocateBlock)(void* block, size_t newSize, const char* debugName, void** newBlock);
};
