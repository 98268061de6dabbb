// The suite table and the suite pointer globals of one host version (compiled once per version).
#include "wrapper/HXW_Suites.h"

#ifndef FYRNEL_HOST_VERSION
#error "FYRNEL_HOST_VERSION must be set for the suite table"
#endif

// This first expansion defines every listed global, including "since" rows, null until acquisition
// fills it.
#define HXW_SUITE(global, type, name, v24, v25, v26) type* global = nullptr;
#define HXW_SUITE_SINCE(since, global, type, name, v24, v25, v26) type* global = nullptr;
#include "HXW_SuiteList.inc"
#undef HXW_SUITE
#undef HXW_SUITE_SINCE

#if FYRNEL_HOST_VERSION == 24
// Selects the version column of this build's host for each row.
#define HXW_PICK(v24, v25, v26) v24
#elif FYRNEL_HOST_VERSION == 25
#define HXW_PICK(v24, v25, v26) v25
#elif FYRNEL_HOST_VERSION == 26
#define HXW_PICK(v24, v25, v26) v26
#else
#error "unknown host version"
#endif

#if FYRNEL_HOST_VERSION >= 25
// A row marked since 25 is emitted only for host 25 or later. Below that its global stays null,
// since no row fills it.
#define HXW_IF_SINCE_25(row) row
#else
#define HXW_IF_SINCE_25(row)
#endif
#if FYRNEL_HOST_VERSION >= 26
#define HXW_IF_SINCE_26(row) row
#else
#define HXW_IF_SINCE_26(row)
#endif

// Each row holds the name, this host's suite version, the global's address seen as const void**,
// and used false.
#define HXW_ROW(global, name, v24, v25, v26) \
    {name, HXW_PICK(v24, v25, v26), static_cast<const void**>(static_cast<void*>(&global)), false},
#define HXW_SUITE(global, type, name, v24, v25, v26) HXW_ROW(global, name, v24, v25, v26)
#define HXW_SUITE_SINCE(since, global, type, name, v24, v25, v26) \
    HXW_IF_SINCE_##since(HXW_ROW(global, name, v24, v25, v26))

HXW_SuiteEntry HXW_SuiteTable[] = {
#include "HXW_SuiteList.inc"
    {nullptr, 0, nullptr, false},
};

// The terminating null row is not counted.
const int32_t HXW_SuiteTableRows = static_cast<int32_t>(sizeof(HXW_SuiteTable) / sizeof(HXW_SuiteTable[0])) - 1;
