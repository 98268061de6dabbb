// The database tree: key syntax, matching order, merging, inverting and the last error.
#include <gtest/gtest.h>

#include <cstring>

#include "localisation/TQRDB_Internal.h"
#include "tests/localisation/DatabaseFixture.h"

namespace {

TEST(DatabaseKeys, NameHash) {
    const struct {
        const char* name;
        unsigned hash;
    } cases[] = {{"a", 97}, {"Menu", 179}, {"Open", 146}, {"Defaults", 6}, {"TQRDB", 151}, {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(TQRDB_Hash(c.name, std::strlen(c.name)), c.hash) << c.name;
    // Bytes above 0x7f count as unsigned values.
    EXPECT_EQ(TQRDB_Hash("\xFF", 1), 255u);
    EXPECT_EQ(TQRDB_Hash("\xFF\x01", 2), (255u * 91u + 1u) % 256u);
}

TEST(DatabaseKeys, EscapedTextIsOneComponent) {
    EXPECT_EQ(Escaped("a.b*c"), "a\\.b\\*c");
    EXPECT_EQ(Escaped("q\"\\\n\r"), "q\\\"\\\\\\\n\\\r");

    Database db = NewDatabase();
    for (const std::string text : {"a.b*c", "Save As...", "..", ".", "*", "end.", "back\\slash", "x\"y", "a\nb", ""}) {
        ASSERT_TRUE(TQRDB_PutString(db.get(), Escaped(text).c_str(), ("v:" + text).c_str())) << text;
    }
    for (const std::string text : {"a.b*c", "Save As...", "..", ".", "*", "end.", "back\\slash", "x\"y", "a\nb", ""}) {
        EXPECT_EQ(Lookup(db.get(), Escaped(text)), "v:" + text) << text;
    }
    // Escaped, the text is one level: its dots do not make a path.
    EXPECT_EQ(Lookup(db.get(), "a.b*c"), std::nullopt);
}

TEST(DatabaseKeys, MatchingPrefersExactNamesThenWildcards) {
    Database db = NewDatabase();
    TQRDB_PutString(db.get(), "a.*.c", "x");
    TQRDB_PutString(db.get(), "a.b.c", "y");
    TQRDB_PutString(db.get(), "a..z", "w");
    TQRDB_PutString(db.get(), "m.n", nullptr);  // a node without a value
    TQRDB_PutString(db.get(), "m.*", "star");

    const struct {
        const char* key;
        std::optional<std::string> value;
    } cases[] = {
        {"a.b.c", "y"},       // exact name before "*"
        {"a.q.c", "x"},       // "*" takes one level
        {"a.z", "w"},         // ".." takes no level ...
        {"a.b.z", "w"},       // ... one ...
        {"a.b.c.z", "w"},     // ... or several
        {"a.c", std::nullopt},
        {"a.b", std::nullopt},  // a path without a value does not match
        {"m.n", "star"},      // "m.n" has no value: the search goes back to the wildcard
        {".a.b.c", "y"},      // one leading dot is ignored
        {"b", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Lookup(db.get(), c.key), c.value) << c.key;
}

TEST(DatabaseKeys, EdgeSyntaxIsPinned) {
    Database db = NewDatabase();
    // A trailing dot is an empty last component, different from the key without it.
    TQRDB_PutString(db.get(), "t.", "empty last");
    EXPECT_EQ(Lookup(db.get(), "t."), "empty last");
    EXPECT_EQ(Lookup(db.get(), "t"), std::nullopt);
    // Two or more leading dots begin with an any-depth wildcard.
    TQRDB_PutString(db.get(), "...deep", "d");
    EXPECT_EQ(Lookup(db.get(), "x.y.deep"), "d");
    // The empty key names the root.
    TQRDB_PutString(db.get(), "", "root");
    EXPECT_EQ(Lookup(db.get(), ""), "root");
    // An escaped star is a plain name, not a wildcard.
    TQRDB_PutString(db.get(), "s.\\*", "literal");
    EXPECT_EQ(Lookup(db.get(), "s.q"), std::nullopt);
    EXPECT_EQ(Lookup(db.get(), "s.\\*"), "literal");
}

TEST(DatabaseKeys, KeysDeeperThanTheLimitAreRefused) {
    Database db = NewDatabase();
    std::string deep = "k";
    for (size_t i = 1; i < kTQRDB_MaxDepth; ++i) deep += ".k";
    EXPECT_TRUE(TQRDB_PutString(db.get(), deep.c_str(), "ok"));
    EXPECT_EQ(Lookup(db.get(), deep), "ok");
    deep += ".k";
    EXPECT_FALSE(TQRDB_PutString(db.get(), deep.c_str(), "too deep"));
    EXPECT_EQ(TQRDB_GetLastError(), kTQRDB_FileError);
    EXPECT_EQ(Lookup(db.get(), deep), std::nullopt);
}

TEST(DatabaseKeys, WildcardHeavyLookupsFinish) {
    // Nested any-depth wildcards against a long key would backtrack exponentially without a bound.
    Database db = NewDatabase();
    std::string pattern;
    for (int i = 0; i < 30; ++i) pattern += "..x";
    pattern += "..nowhere";
    TQRDB_PutString(db.get(), pattern.c_str(), "v");
    std::string key = "x";
    for (int i = 0; i < 200; ++i) key += ".x";
    EXPECT_EQ(Lookup(db.get(), key), std::nullopt);
}

TEST(DatabaseValues, GetCopiesTypedValues) {
    Database db = NewDatabase();
    const uint32_t blob = TQRDB_RegisterTypeName("blob");
    EXPECT_EQ(TQRDB_RegisterTypeName("string"), kTQRDB_StringType);
    EXPECT_EQ(TQRDB_RegisterTypeName("blob"), blob);
    const unsigned char bytes[3] = {1, 0, 2};
    ASSERT_TRUE(TQRDB_Put(db.get(), "b", blob, sizeof(bytes), bytes));

    uint32_t type = 99;
    size_t size = 99;
    void* data = reinterpret_cast<void*>(1);
    ASSERT_TRUE(TQRDB_Get(db.get(), "b", &type, &size, &data));
    EXPECT_EQ(type, blob);
    ASSERT_EQ(size, 3u);
    EXPECT_EQ(std::memcmp(data, bytes, 3), 0);
    std::free(data);

    // Not a string: GetString gives nothing. A missing key clears the outputs.
    EXPECT_EQ(Lookup(db.get(), "b"), std::nullopt);
    EXPECT_FALSE(TQRDB_Get(db.get(), "none", &type, &size, &data));
    EXPECT_EQ(type, 0u);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(data, nullptr);

    // A put without data removes the value.
    TQRDB_PutString(db.get(), "s", "x");
    TQRDB_PutString(db.get(), "s", nullptr);
    EXPECT_EQ(Lookup(db.get(), "s"), std::nullopt);
}

TEST(DatabaseValues, MergeOverridesKeyByKeyAndSharesValues) {
    Database destination = NewDatabase();
    TQRDB_PutString(destination.get(), "a.b", "0");
    TQRDB_PutString(destination.get(), "a.c", "2");
    TQRDB* source = TQRDB_Create();
    TQRDB_PutString(source, "a.b", "1");
    TQRDB_PutString(source, "n.*.m", "new");

    ASSERT_TRUE(TQRDB_Merge(destination.get(), source));
    TQRDB_Free(source);  // the merged values outlive the source
    EXPECT_EQ(Lookup(destination.get(), "a.b"), "1");
    EXPECT_EQ(Lookup(destination.get(), "a.c"), "2");
    EXPECT_EQ(Lookup(destination.get(), "n.q.m"), "new");
}

TEST(DatabaseValues, InvertMapsValuesBackToNames) {
    Database db = NewDatabase();
    TQRDB_PutString(db.get(), "Menu.Open", "Ouvrir");
    TQRDB_PutString(db.get(), Escaped("Save As...").c_str(), "Enregistrer sous...");
    Database inverted(TQRDB_Invert(db.get()));
    ASSERT_TRUE(inverted);
    EXPECT_EQ(Lookup(inverted.get(), "Menu.Ouvrir"), "Open");
    // A value with dots is one component of the inverted key.
    EXPECT_EQ(Lookup(inverted.get(), Escaped("Enregistrer sous...")), "Save As...");
}

TEST(DatabaseErrors, BadHandlesAndResets) {
    char notADatabase[64] = "-TQRDX-";
    TQRDB* bad = reinterpret_cast<TQRDB*>(notADatabase);

    TQRDB_ClearLastError();
    EXPECT_FALSE(TQRDB_Put(bad, "a", 1, 1, ""));
    EXPECT_EQ(TQRDB_GetLastError(), kTQRDB_BadHandle);
    TQRDB_Free(bad);
    EXPECT_EQ(TQRDB_GetLastError(), kTQRDB_BadHandle);
    EXPECT_EQ(TQRDB_Invert(bad), nullptr);
    EXPECT_EQ(TQRDB_GetLastError(), kTQRDB_BadHandle);
    Database good = NewDatabase();
    EXPECT_FALSE(TQRDB_Merge(good.get(), bad));
    EXPECT_EQ(TQRDB_GetLastError(), kTQRDB_BadHandle);
    EXPECT_STREQ(notADatabase, "-TQRDX-");  // nothing written through a bad handle

    // Get and Put leave an earlier error in place; PutString and GetString reset it.
    EXPECT_TRUE(TQRDB_Put(good.get(), "k", kTQRDB_StringType, 2, "v"));
    EXPECT_EQ(TQRDB_GetLastError(), kTQRDB_BadHandle);
    EXPECT_TRUE(TQRDB_Get(good.get(), "k", nullptr, nullptr, nullptr));
    EXPECT_EQ(TQRDB_GetLastError(), kTQRDB_BadHandle);
    EXPECT_EQ(Lookup(good.get(), "k"), "v");
    EXPECT_EQ(TQRDB_GetLastError(), kTQRDB_NoError);
}

}  // namespace
