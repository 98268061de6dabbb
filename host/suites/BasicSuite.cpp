// SP Basic Suite.
#include <cstdlib>
#include <cstring>

#include "SPBasic.h"
#include "SPErrors.h"
#include "host/Host.h"
#include "host/suites/CoreSuites.h"

namespace dh {
namespace {

// Suite lookups go through whichever Host is current at the time of the call.
ASErr AcquireSuite(const char* name, int32_t version, const void** suite) {
    return Host::Current()->AcquireSuite(name, version, suite);
}

ASErr ReleaseSuite(const char* name, int32_t version) { return Host::Current()->ReleaseSuite(name, version); }

// A null on either side compares unequal, even when both are null.
ASBoolean IsEqual(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

ASErr AllocateBlock(size_t size, void** block) {
    *block = std::malloc(size ? size : 1);
    return *block ? kNoErr : kSPOutOfMemoryError;
}

ASErr FreeBlock(void* block) {
    std::free(block);
    return kNoErr;
}

// On failure the old block is left as it was and newBlock is not written, so the caller still owns
// block.
ASErr ReallocateBlock(void* block, size_t newSize, void** newBlock) {
    void* grown = std::realloc(block, newSize ? newSize : 1);
    if (!grown) return kSPOutOfMemoryError;
    *newBlock = grown;
    return kNoErr;
}

ASErr Undefined() { return kSPUnimplementedError; }

}  // namespace

// Unlike the other suites, this table is returned by value rather than as an address.
SPBasicSuite MakeBasicSuite() {
    return SPBasicSuite{AcquireSuite, ReleaseSuite, IsEqual, AllocateBlock, FreeBlock, ReallocateBlock, Undefined};
}

}  // namespace dh
