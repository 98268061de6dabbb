// SP Blocks Suite: memory blocks from the host's allocator.
#include <cstdlib>

#include "SPBlocks.h"
#include "SPErrors.h"
#include "host/Host.h"
#include "host/suites/HostUISuites.h"

namespace dh {
namespace {

// The name argument is ignored. An injected failure is reported as out of memory, the same code a
// real allocation failure gives, and a zero-byte request is made as one byte.
ASErr AllocateBlock(size_t size, const char*, void** block) {
    if (!block) return kSPBadParameterError;
    if (Host::Current()->ShouldFail("SP Blocks Suite/AllocateBlock")) return kSPOutOfMemoryError;
    *block = std::malloc(size ? size : 1);
    return *block ? kNoErr : kSPOutOfMemoryError;
}

ASErr FreeBlock(void* block) {
    std::free(block);
    return kNoErr;
}

// When realloc fails, the original block stays valid and newBlock is left untouched.
ASErr ReallocateBlock(void* block, size_t newSize, const char*, void** newBlock) {
    if (!newBlock) return kSPBadParameterError;
    void* grown = std::realloc(block, newSize ? newSize : 1);
    if (!grown) return kSPOutOfMemoryError;
    *newBlock = grown;
    return kNoErr;
}

const SPBlocksSuite kSuite = {AllocateBlock, FreeBlock, ReallocateBlock};

}  // namespace

const void* BlocksSuite() { return &kSuite; }

}  // namespace dh
