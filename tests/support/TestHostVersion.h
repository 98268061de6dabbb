// The host version a test program runs for, and where that version's bundle and dirohost are.
// A test program's sources are compiled once for every host version; each version's program is
// linked with a small generated source that answers these. Every test source of such a program
// sees this header without including it (fyrnel_add_test adds it), so the names below read
// like constants, but they are values known only when the program runs: write
// `const int kVersion = FYRNEL_TEST_HOST_VERSION;`, `if`, `switch`, never `constexpr` or `#if`.
#pragma once

namespace testsupport {

int TestHostVersion();
const char* TestBundle();    // the bundle folder of the version, "<bundles>/<V>/fyrnel.aip"
const char* TestDirohost();  // the dirohost command
const char* TestQtManagerLibrary();  // the version's Qt manager library, in the bundle's Frameworks

}  // namespace testsupport

#define FYRNEL_TEST_HOST_VERSION (::testsupport::TestHostVersion())
#define FYRNEL_TEST_BUNDLE (::testsupport::TestBundle())
#define FYRNEL_DIROHOST (::testsupport::TestDirohost())
#define FYRNEL_TEST_QTMANAGER_LIBRARY (::testsupport::TestQtManagerLibrary())
