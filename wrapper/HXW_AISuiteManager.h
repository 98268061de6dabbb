// The one manager of the plug-in's host suites: marks the suites the plug-in needs and acquires and
// releases all marked suites together, with a nesting count so nested host calls cost nothing.
#pragma once

#include "SPTypes.h"

struct SPBasicSuite;

class HXW_AISuiteManager {
public:
    static HXW_AISuiteManager* GetInstance();

    virtual ~HXW_AISuiteManager() = default;

    void Reset();
    void SetBasic(SPBasicSuite* basic);
    // version -1 means any version; 1 when the table has no such row.
    ASErr MarkSuite(const char* name, int32_t version);
    ASErr AcquireAll();
    ASErr ReleaseAll();

    int32_t NestingCount() const { return fNestingCount; }
    SPBasicSuite* Basic() const { return fBasic; }

private:
    HXW_AISuiteManager();

    int32_t fNestingCount = 0;
    SPBasicSuite* fBasic = nullptr;
};

// Acquires every marked suite for as long as it lives and releases them when it goes, also when an
// exception leaves the scope, so that the nesting count never drifts.
class HXW_SuiteScope {
public:
    explicit HXW_SuiteScope(HXW_AISuiteManager* manager) : fManager(manager), fResult(manager->AcquireAll()) {}
    ~HXW_SuiteScope() { fManager->ReleaseAll(); }
    HXW_SuiteScope(const HXW_SuiteScope&) = delete;
    HXW_SuiteScope& operator=(const HXW_SuiteScope&) = delete;

    // The result of the acquisition.
    ASErr Result() const { return fResult; }

private:
    HXW_AISuiteManager* fManager;
    ASErr fResult;
};
