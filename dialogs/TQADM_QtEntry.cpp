/*
 * Remembers the last error caught at a Qt entry, counts every such error and also prints each one
 * with qWarning.
 */
#include "dialogs/TQADM_QtEntry.h"

#include <QtGlobal>

namespace qTQADM {
namespace internal {
namespace {
std::string sLastError;
int sErrorCount = 0;
}  // namespace

void ReportEscapedError(const char* where, const char* what) {
    // Building the message can throw; the last error is then left empty, but the count still
    // rises.
    try {
        sLastError = std::string(where) + ": " + what;
    } catch (...) {
        sLastError.clear();
    }
    ++sErrorCount;
    qWarning("fyrnel dialog error in %s: %s", where, what);
}

const std::string& LastEscapedError() { return sLastError; }
int EscapedErrorCount() { return sErrorCount; }

}  // namespace internal
}  // namespace qTQADM
