/*
 * Works on a shared table whose rows each hold a suite name, a version, a used mark and the
 * address of the global that receives the suite. Rows are marked by name. They are acquired
 * together by the outermost AcquireAll and released together by the ReleaseAll that brings the
 * nesting count back to zero. A suite marked while a scope is open is acquired at once.
 */
#include "wrapper/HXW_AISuiteManager.h"

#include <cstring>

#include "SPBasic.h"
#include "SPErrors.h"
#include "wrapper/HXW_Suites.h"

namespace {

HXW_SuiteEntry* FindRow(const char* name, int32_t version) {
    for (int32_t i = 0; i < HXW_SuiteTableRows; ++i) {
        HXW_SuiteEntry& row = HXW_SuiteTable[i];
        // With version -1 the first row of that name is taken; otherwise the version must match as
        // well.
        if (std::strcmp(row.name, name) == 0 && (version == -1 || row.version == version)) return &row;
    }
    return nullptr;
}

ASErr Acquire(SPBasicSuite* basic, HXW_SuiteEntry& row) {
    if (!basic) return kSPBadParameterError;
    return basic->AcquireSuite(row.name, row.version, row.pointer);
}

}  // namespace

HXW_AISuiteManager* HXW_AISuiteManager::GetInstance() {
    // The manager is created on first use and never deleted, so every plug-in object shares it and
    // its count.
    static HXW_AISuiteManager* sInstance = new HXW_AISuiteManager();
    return sInstance;
}

HXW_AISuiteManager::HXW_AISuiteManager() { Reset(); }

void HXW_AISuiteManager::Reset() {
    fNestingCount = 0;
    fBasic = nullptr;
    // A new plug-in object marks its own suites.
    for (int32_t i = 0; i < HXW_SuiteTableRows; ++i) {
        *HXW_SuiteTable[i].pointer = nullptr;
        HXW_SuiteTable[i].used = false;
    }
}

void HXW_AISuiteManager::SetBasic(SPBasicSuite* basic) {
    fBasic = basic;
    sSPBasic = basic;
}

ASErr HXW_AISuiteManager::MarkSuite(const char* name, int32_t version) {
    HXW_SuiteEntry* row = name ? FindRow(name, version) : nullptr;
    if (!row) return 1;
    ASErr result = 0;
    // A row that is already marked is not acquired again.
    if (!row->used && fNestingCount >= 1) result = Acquire(fBasic, *row);
    row->used = true;
    return result;
}

ASErr HXW_AISuiteManager::AcquireAll() {
    if (fNestingCount != 0) {
        ++fNestingCount;
        return 0;
    }
    ASErr result = 0;
    // Acquisition stops at the first suite that fails, and the rows after it stay null.
    for (int32_t i = 0; i < HXW_SuiteTableRows && result == 0; ++i) {
        if (HXW_SuiteTable[i].used) result = Acquire(fBasic, HXW_SuiteTable[i]);
    }
    ++fNestingCount;  // also after a failure: the matching ReleaseAll releases what was acquired
    return result;
}

ASErr HXW_AISuiteManager::ReleaseAll() {
    if (fNestingCount <= 0) return 0;  // unmatched release: the count never goes below zero
    // Example: two AcquireAll calls make the count 2. The first ReleaseAll brings it to 1 and
    // releases nothing; the second releases every acquired suite.
    if (fNestingCount != 1) {
        --fNestingCount;
        return 0;
    }
    ASErr result = 0;
    for (int32_t i = 0; i < HXW_SuiteTableRows; ++i) {
        HXW_SuiteEntry& row = HXW_SuiteTable[i];
        // Only the last release's result is kept, and every pointer is nulled whether it was
        // acquired or not.
        if (row.used && *row.pointer && fBasic) result = fBasic->ReleaseSuite(row.name, row.version);
        *row.pointer = nullptr;
    }
    fNestingCount = 0;
    return result;
}
