/*
 * Stands in for the host's suites in tests. A single static State both sets what the fakes answer
 * and records what they were asked. Acquire hands out fixed suite tables by name, and every fake
 * reads or updates that shared State. Because the State persists between calls, tests should call
 * Reset before each case and inspect results through Current.
 */
#include "tests/qtmanager/FakeHostSuites.h"

#include <cstdlib>
#include <cstring>

#include "AIPreference.h"
#include "AIUserInterfaceTheme.h"
#include "SPBlocks.h"
#include "SPErrors.h"

namespace fakehost {
namespace {

// Every fake below reads and writes this one object; Reset replaces it with a default-constructed
// State.
State sState;

// Answers only the unprefixed "uiScrollButtonPosition" key, and only once a test has enabled it;
// otherwise it returns a nonzero error and leaves *value unchanged.
AIErr GetBoolean(const char* prefix, const char* name, AIBoolean* value) {
    if (!prefix && std::strcmp(name, "uiScrollButtonPosition") == 0 && sState.hasScrollButtonPreference) {
        *value = sState.scrollButtonsOnSameSide;
        return kNoErr;
    }
    return FourCharCode("!Key");
}

// Same pattern as GetBoolean, for the unprefixed "uiBrightness" key.
AIErr GetReal(const char* prefix, const char* name, AIReal* value) {
    if (!prefix && std::strcmp(name, "uiBrightness") == 0 && sState.hasBrightnessPreference) {
        *value = sState.brightness;
        return kNoErr;
    }
    return FourCharCode("!Key");
}

// Operations the library never calls.
AIErr PutBoolean(const char*, const char*, AIBoolean) { return kAINotImplementedErr; }
AIErr GetInteger(const char*, const char*, int32_t*) { return kAINotImplementedErr; }
AIErr PutInteger(const char*, const char*, int32_t) { return kAINotImplementedErr; }
AIErr PutReal(const char*, const char*, AIReal) { return kAINotImplementedErr; }
AIErr GetString(const char*, const char*, const char**) { return kAINotImplementedErr; }
AIErr PutString(const char*, const char*, const char*) { return kAINotImplementedErr; }
AIErr Remove(const char*, const char*) { return kAINotImplementedErr; }

// Initialization is positional, so this order must match the member order of AIPreferenceSuite.
const AIPreferenceSuite kPreferences = {GetBoolean, PutBoolean, GetInteger, PutInteger, GetReal,
                                        PutReal,    GetString,  PutString,  Remove};

// Fails when themeFails is set, when item equals themeFailingItem, or for anything other than
// component 0 with item 0 or 1. For example, themeFailingItem = 1 makes text lookups fail while
// background lookups (item 0) still succeed.
AIErr GetUIComponentColor(int32_t component, int32_t item, AIUIThemeColor* color) {
    if (sState.themeFails || item == sState.themeFailingItem || component != 0 || item < 0 || item > 1) {
        return FourCharCode("FAIL");
    }
    const QColor& c = item == 0 ? sState.themeBackground : sState.themeText;
    color->red = c.redF();
    color->green = c.greenF();
    color->blue = c.blueF();
    return kNoErr;
}

const AIUserInterfaceThemeSuite kTheme = {GetUIComponentColor};

// Requests of zero bytes are passed to malloc as one byte; tests compare the two counters to spot
// unbalanced allocate and free calls.
ASErr AllocateBlock(size_t size, const char*, void** block) {
    *block = std::malloc(size ? size : 1);
    ++sState.blocksAllocated;
    return kNoErr;
}

// The counter is incremented even when block is null.
ASErr FreeBlock(void* block) {
    std::free(block);
    ++sState.blocksFreed;
    return kNoErr;
}

ASErr ReallocateBlock(void*, size_t, const char*, void**) { return kAINotImplementedErr; }

const SPBlocksSuite kBlocks = {AllocateBlock, FreeBlock, ReallocateBlock};

// Logs "panel" for call-order checks and copies both id arrays, so the caller's arrays need not
// outlive the call; light and dark must be non-null.
AIErr SetIconResourceID(AIPanelRef panel, const AIPanelIconIDs* light, const AIPanelIconIDs* dark) {
    sState.log.push_back("panel");
    sState.panelIconCalls.push_back({panel, std::vector<uint32_t>(light->ids, light->ids + light->count),
                                     std::vector<uint32_t>(dark->ids, dark->ids + dark->count)});
    return kNoErr;
}

// Value-initialized, so SetIconResourceID is the only member that is not null.
const AIPanelSuite kPanel = [] {
    AIPanelSuite suite{};
    suite.SetIconResourceID = SetIconResourceID;
    return suite;
}();

// The library only acquires the context and user suites here.
struct Opaque {
    void* operations[8];
};
// Zero-filled, so every suite name not matched in Acquire gets a non-null pointer whose entries
// are all null.
const Opaque kOpaque = {};

// Each request is logged before the refusal check, so refused suites still appear in acquired.
ASErr Acquire(const char* name, int32_t version, const void** suite) {
    sState.acquired.emplace_back(name, version);
    const std::string key(name);
    if (sState.refused.count(key)) return FourCharCode("S!Fd");
    if (key == "AI Preference Suite") *suite = &kPreferences;
    else if (key == "AI User Interface Theme Suite") *suite = &kTheme;
    else if (key == "SP Blocks Suite") *suite = &kBlocks;
    else if (key == "AI Panel Suite") *suite = &kPanel;
    else *suite = &kOpaque;
    return kNoErr;
}

ASErr Release(const char*, int32_t) { return kNoErr; }

ASBoolean IsEqual(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

ASErr Allocate(size_t size, void** block) {
    *block = std::malloc(size ? size : 1);
    return kNoErr;
}

ASErr Free(void* block) {
    std::free(block);
    return kNoErr;
}

ASErr Reallocate(void*, size_t, void**) { return kAINotImplementedErr; }

ASErr Undefined() { return kAINotImplementedErr; }

SPBasicSuite sBasic = {Acquire, Release, IsEqual, Allocate, Free, Reallocate, Undefined};

}  // namespace

State& Current() { return sState; }

// Clears all counters, logs, refusals and configured answers.
void Reset() { sState = State(); }

SPBasicSuite* Basic() { return &sBasic; }

}  // namespace fakehost
