// The table handed out for suites whose operations the plug-in never calls: every operation
// answers "not implemented" and touches no argument.
#include "SPErrors.h"
#include "host/suites/CoreSuites.h"

namespace dh {
namespace {

ASErr NotImplemented() { return kAINotImplementedErr; }

typedef ASErr (*Operation)();

struct StubTable {
    Operation operations[256];
    StubTable() {
        for (Operation& op : operations) op = NotImplemented;
    }
};

}  // namespace

const void* StubSuite() {
    static const StubTable sTable;
    return &sTable;
}

}  // namespace dh
