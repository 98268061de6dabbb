// The ".asc" text catalogue: the sample fixture, and a table of malformed files with the entries
// that survive, the error and the one line reported on the standard error stream.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "tests/localisation/DatabaseFixture.h"

namespace {

// The path is the data directory macro joined by literal concatenation with "/sample.asc".
const char kSample[] = FYRNEL_LOCALISATION_TEST_DATA "/sample.asc";

TEST(AscReader, SampleFixture) {
    Database db = NewDatabase();
    // stderr is captured so the test can assert that a clean load prints nothing.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(TQRDB_LoadTextFile(db.get(), kSample));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(TQRDB_GetLastError(), kTQRDB_NoError);

    const struct {
        std::string key;
        std::string value;
    } expected[] = {
        {"Date.Months.Long.1", "January"},
        {Escaped("Open."), "Ouvrir."},
        {Escaped("Save As..."), "Enregistrer sous..."},
        {"Joined", "onetwo"},
        {"Tab", "a\tb"},
        {"Octal", "AB"},
        {"Plain", "word"},
        {"a.b.c", "y"},
        {"a.q.c", "x"},
        {"a.z", "w"},
        {"a.b.c.z", "w"},
        {"Dup", "second"},
    };
    for (const auto& e : expected) EXPECT_EQ(Lookup(db.get(), e.key), e.value) << e.key;
    // "Date" is only a prefix of stored keys, not a key itself, so it is not found.
    EXPECT_EQ(Lookup(db.get(), "Date"), std::nullopt);
}

// Broken holds a malformed catalogue, the entries that must still be stored, the last error
// expected and the exact stderr line.
struct Broken {
    const char* name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> stored;
    int32_t error;
    std::string report;  // the standard error line, "" for none
};

TEST(AscReader, MalformedCatalogues) {
    const Broken cases[] = {
        {"second word", "k = one two\nz = 1\n", {{"k", "one"}}, kTQRDB_FileError,
         "No ':' separator detected in file F at line 2.\n"},
        {"key without separator", "k one", {}, kTQRDB_FileError, "No ':' separator detected in file F at line 1.\n"},
        {"key at end of file", "a = 1\nlast", {{"a", "1"}}, kTQRDB_FileError,
         "No ':' separator detected in file F at line 2.\n"},
        {"unterminated block comment", "a = 1\n/* open", {{"a", "1"}}, kTQRDB_NoError, ""},
        {"separator at end of file", "a = 1\nb =", {{"a", "1"}}, kTQRDB_NoError, ""},
        {"blank before the join", "k = \"one\" +\n\"two\"\n", {{"k", "one"}}, kTQRDB_FileError,
         "No ':' separator detected in file F at line 3.\n"},
        {"comment glued to a value", "a = x#note\nb = y", {{"a", "x"}, {"b", "y"}}, kTQRDB_NoError, ""},
        {"glued comment with blanks", "a = x# some note\n", {{"a", "x"}}, kTQRDB_FileError,
         "No ':' separator detected in file F at line 1.\n"},
        {"comment before separator", "key # c\n= v", {}, kTQRDB_FileError,
         "No ':' separator detected in file F at line 1.\n"},
        {"glued comment in key", "key#c = v", {{"key", "v"}}, kTQRDB_NoError, ""},
        {"empty key", "a = b:c = d", {{"a", "b"}}, kTQRDB_FileError, "Syntax error detected in file F at line 1.\n"},
        {"backslash at end", "a = x\\", {{"a", "x"}}, kTQRDB_NoError, ""},
        {"long octal run wraps", "a = \\7777777777777777777777101", {{"a", "A"}}, kTQRDB_NoError, ""},
        {"plus inside a value joins", "a = C++ b", {{"a", "Cb"}}, kTQRDB_NoError, ""},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.name);
        // fmemopen reads the string as a file opened for reading. The const_cast only meets the
        // char* parameter.
        FILE* stream = fmemopen(const_cast<char*>(c.text.data()), c.text.size(), "r");
        ASSERT_NE(stream, nullptr);
        Database db = NewDatabase();
        testing::internal::CaptureStderr();
        // The stream is named "F", which is why each report reads "file F".
        const bool ok = TQRDB_LoadTextStream(db.get(), stream, "F");
        const std::string report = testing::internal::GetCapturedStderr();
        std::fclose(stream);
        // The load reports success exactly when no error is expected.
        EXPECT_EQ(ok, c.error == kTQRDB_NoError);
        EXPECT_EQ(TQRDB_GetLastError(), c.error);
        EXPECT_EQ(report, c.report);
        for (const auto& [key, value] : c.stored) EXPECT_EQ(Lookup(db.get(), key), value) << key;
    }
}

// A missing file sets the file error but prints nothing, unlike the malformed catalogues.
TEST(AscReader, MissingFileIsErrorFourWithoutReport) {
    Database db = NewDatabase();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(TQRDB_LoadTextFile(db.get(), "/nonexistent/catalogue.asc"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(TQRDB_GetLastError(), kTQRDB_FileError);
}

TEST(AscReader, EscapedNulStaysInTheValue) {
    const std::string text = "a = x\\0y";
    FILE* stream = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    Database db = NewDatabase();
    ASSERT_TRUE(TQRDB_LoadTextStream(db.get(), stream, "F"));
    std::fclose(stream);
    size_t size = 0;
    void* data = nullptr;
    // A null third argument still returns the size and an allocated copy, which the test releases
    // with std::free.
    ASSERT_TRUE(TQRDB_Get(db.get(), "a", nullptr, &size, &data));
    EXPECT_EQ(size, 4u);  // 'x', NUL, 'y' and the terminator
    std::free(data);
    // Lookup yields only "x", stopping at the stored NUL, even though the full value is kept.
    EXPECT_EQ(Lookup(db.get(), "a"), "x");
}

}  // namespace
