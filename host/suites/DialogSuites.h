// Suites the plug-in's dialogs use: the application context (its depth is recorded for tests),
// the modal parent, and the AI User Suite's number conversions.
#pragma once

#include "AIUser.h"

namespace dh {

const void* ContextSuite();
const void* ModalParentSuite();
// The AI User Suite's number conversions.
AIErr UserNumberToText(int16_t precision, char* text, int32_t size, int32_t flags, double value);
AIErr UserTextToNumber(const char* text, const AIUserNumberParameters* parameters, AIBoolean* failed,
                       double* value);

// What the context suite has seen: contexts now pushed, the deepest nesting, and the totals.
struct AppContextRecord {
    int depth = 0;
    int deepest = 0;
    int pushes = 0;
    int pops = 0;
    int unmatchedPops = 0;  // pops of a handle that is not the innermost context
    SPPluginRef lastPlugin = nullptr;
};
AppContextRecord& AppContext();

}  // namespace dh
