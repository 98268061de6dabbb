// The plug-in's host suite pointers: one global per suite of the suite table, named "s" and the
// suite name without "Suite", blanks and hyphens (sAILayer, sSPBasic). Filled at start-up and kept;
// null when the host lacks the suite.
#pragma once

#include <cstdint>

#define HXW_SUITE(global, type, name, v24, v25, v26) struct type;
#define HXW_SUITE_SINCE(since, global, type, name, v24, v25, v26) struct type;
#include "HXW_SuiteList.inc"
#undef HXW_SUITE
#undef HXW_SUITE_SINCE

#define HXW_SUITE(global, type, name, v24, v25, v26) extern type* global;
#define HXW_SUITE_SINCE(since, global, type, name, v24, v25, v26) extern type* global;
#include "HXW_SuiteList.inc"
#undef HXW_SUITE
#undef HXW_SUITE_SINCE

// One row of the suite table.
struct HXW_SuiteEntry {
    const char* name;
    int32_t version;
    const void** pointer;  // the suite's pointer global
    bool used;
};

// The table of this build's host version, in acquisition order, ended by an all-zero row.
extern HXW_SuiteEntry HXW_SuiteTable[];
extern const int32_t HXW_SuiteTableRows;
