// Calls from Qt's event delivery into dialog and plug-in code. Nothing thrown there may travel on
// through Qt into the host: the call is abandoned, the error is reported on Qt's warning channel and
// remembered for inspection.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace qTQADM {
namespace internal {

void ReportEscapedError(const char* where, const char* what);
// The last error caught at a Qt entry ("" when none) and how many there were.
const std::string& LastEscapedError();
int EscapedErrorCount();

// Runs f; an exception is caught and reported, and fallback is returned instead.
template <typename Result, typename F>
Result GuardQtEntry(const char* where, Result fallback, F&& f) noexcept {
    try {
        return std::forward<F>(f)();
    } catch (const std::exception& e) {
        ReportEscapedError(where, e.what());
    } catch (...) {
        ReportEscapedError(where, "unknown exception");
    }
    return fallback;
}

template <typename F>
void GuardQtEntry(const char* where, F&& f) noexcept {
    try {
        std::forward<F>(f)();
    } catch (const std::exception& e) {
        ReportEscapedError(where, e.what());
    } catch (...) {
        ReportEscapedError(where, "unknown exception");
    }
}

}  // namespace internal
}  // namespace qTQADM
