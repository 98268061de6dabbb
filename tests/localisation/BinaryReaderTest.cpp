// The binary database file. The fixture is built from a readable description so that each
// corruption in the table is one change to it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tests/localisation/DatabaseFixture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Writes v as four bytes, most significant first; each node field and length in the fixture uses
// this form.
void Put32(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}
void PutText(Bytes& out, const std::string& s) { out.insert(out.end(), s.begin(), s.end()); }

// One node of the encoded tree, written as a 17-byte header (kind, type, name length, value
// length, child count) followed by name, value and children in order.
struct Node {
    uint8_t kind = 0;
    uint32_t type = 0;
    std::string name;
    // Value length is always the real size; only name length and child count can be overridden.
    std::string value;  // bytes as stored; empty: no value
    std::vector<Node> children;
    // A negative override writes the real length; zero or more writes that number instead, so a
    // header can claim more than follows.
    int64_t nameLengthOverride = -1;
    int64_t childCountOverride = -1;
};

// Describes the whole file: signature, version byte, a byte that must be zero, the counted table
// of type names, then the root node.
struct File {
    std::string signature = "TQRDB";
    uint8_t version = 1;
    uint8_t zero = 0;
    std::vector<std::string> types = {"string"};
    // Same rule as the node overrides: negative writes the real count of types.
    int64_t typeCountOverride = -1;
    Node root;
};

// Writes depth-first, so a node's children come straight after its own value.
void PutNode(Bytes& out, const Node& n) {
    out.push_back(n.kind);
    Put32(out, n.type);
    Put32(out, n.nameLengthOverride >= 0 ? static_cast<uint32_t>(n.nameLengthOverride) : static_cast<uint32_t>(n.name.size()));
    Put32(out, static_cast<uint32_t>(n.value.size()));
    Put32(out, n.childCountOverride >= 0 ? static_cast<uint32_t>(n.childCountOverride) : static_cast<uint32_t>(n.children.size()));
    PutText(out, n.name);
    PutText(out, n.value);
    for (const Node& child : n.children) PutNode(out, child);
}

Bytes Encode(const File& f) {
    Bytes out;
    PutText(out, f.signature);
    out.push_back(f.version);
    out.push_back(f.zero);
    Put32(out, f.typeCountOverride >= 0 ? static_cast<uint32_t>(f.typeCountOverride) : static_cast<uint32_t>(f.types.size()));
    for (const std::string& t : f.types) {
        Put32(out, static_cast<uint32_t>(t.size()));
        PutText(out, t);
    }
    PutNode(out, f.root);
    return out;
}

// Root "TQRDB" with Menu.Open = "Ouvrir" and a "*" node whose child "c" = "x".
File Sample() {
    File f;
    f.root.name = "TQRDB";
    Node open{0, 0, "Open", std::string("Ouvrir\0", 7), {}};
    Node menu{0, 0, "Menu", "", {open}};
    Node c{0, 0, "c", std::string("x\0", 2), {}};
    // The kind 1 given to "*" is what makes "q.c" resolve through it in the tests below.
    Node star{1, 0, "*", "", {c}};
    f.root.children = {menu, star};
    return f;
}

Database Read(const Bytes& bytes) {
    // Cleared first so the error checked afterwards comes from this read alone.
    TQRDB_ClearLastError();
    FILE* stream = fmemopen(const_cast<unsigned char*>(bytes.data()), bytes.size(), "rb");
    Database db(TQRDB_ReadBinaryStream(stream));
    // The stream is closed before the database is used, so the tests rely on the result not
    // needing it.
    std::fclose(stream);
    return db;
}

TEST(BinaryReader, SampleMatchesTheByteLevelFixture) {
    const Bytes bytes = Encode(Sample());
    // The 130 bytes traced in Sample.
    ASSERT_EQ(bytes.size(), 130u);
    // Compares the first 16 bytes against a fixed fixture, so a change to the encoder shows up
    // here before any reader check.
    const unsigned char head[] = {0x54, 0x51, 0x52, 0x44, 0x42, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x06, 0x73};
    EXPECT_TRUE(std::equal(std::begin(head), std::end(head), bytes.begin()));

    Database db = Read(bytes);
    ASSERT_TRUE(db);
    EXPECT_EQ(TQRDB_GetLastError(), kTQRDB_NoError);
    EXPECT_EQ(Lookup(db.get(), "Menu.Open"), "Ouvrir");
    EXPECT_EQ(Lookup(db.get(), "q.c"), "x");

    // Through a file, too.
    // A file of this process's own: the tests of other programs run side by side.
    const std::string path = testing::TempDir() + "/sample-" + std::to_string(::getpid()) + ".rdb";
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    // The file is removed before the assertions so that a failing check leaves nothing behind in
    // the temporary folder.
    Database fromFile(TQRDB_ReadBinaryFile(path.c_str()));
    std::remove(path.c_str());
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(Lookup(fromFile.get(), "Menu.Open"), "Ouvrir");
}

// One row of the table: change edits the description before encoding, cut edits the bytes after
// it, returned says whether the reader gives back a database, error is the expected last error and
// menuOpenPresent whether "Menu.Open" survives.
struct Corruption {
    const char* name;
    std::function<void(File&)> change;      // on the description
    std::function<void(Bytes&)> cut;        // on the bytes, after encoding
    bool returned;
    int32_t error;
    bool menuOpenPresent;
};

// Rows with returned true show the reader keeping what it read so far while still recording an
// error; "cut inside Ouvrir" at 0x55 = 85 ends right after Open's name (21 + 22 + 21 + 17 + 4),
// before any value byte.
TEST(BinaryReader, Corruptions) {
    auto none = [](File&) {};
    auto keep = [](Bytes&) {};
    const Corruption cases[] = {
        {"version 2", [](File& f) { f.version = 2; }, keep, false, kTQRDB_BadVersion, false},
        {"byte 6 not zero", [](File& f) { f.zero = 1; }, keep, false, kTQRDB_BadVersion, false},
        {"signature", [](File& f) { f.signature = "TQRDX"; }, keep, false, kTQRDB_BadSignature, false},
        {"cut to 10 bytes", none, [](Bytes& b) { b.resize(10); }, false, kTQRDB_FileError, false},
        {"two type names announced, one present", [](File& f) { f.typeCountOverride = 2; },
         [](Bytes& b) { b.resize(21); }, false, kTQRDB_BadSignature, false},
        {"type count beyond the file", [](File& f) { f.typeCountOverride = 0x7fffffff; }, keep, false,
         kTQRDB_BadSignature, false},
        {"no type names", [](File& f) { f.types.clear(); }, keep, false, kTQRDB_BadTypeIndex, false},
        {"Open's type index 1", [](File& f) { f.root.children[0].children[0].type = 1; }, keep, true,
         kTQRDB_BadTypeIndex, false},
        {"cut inside Ouvrir", none, [](Bytes& b) { b.resize(0x55); }, true, kTQRDB_FileError, false},
        {"child with empty name", [](File& f) { f.root.children[1].children[0].name.clear(); }, keep, true,
         kTQRDB_FileError, true},
        {"name length beyond the file", [](File& f) { f.root.children[0].nameLengthOverride = 0xffffffff; }, keep,
         true, kTQRDB_FileError, false},
        {"child count beyond the file", [](File& f) { f.root.children[1].childCountOverride = 0xffffffff; }, keep,
         true, kTQRDB_FileError, true},
        {"unknown node kind", [](File& f) { f.root.children[0].kind = 3; }, keep, true, kTQRDB_FileError, false},
        {"value without NUL", [](File& f) { f.root.children[0].children[0].value = "Ouvrir"; }, keep, true,
         kTQRDB_NoError, true},
    };
    // Each row starts from a fresh Sample, so no corruption carries into the next.
    for (const Corruption& c : cases) {
        SCOPED_TRACE(c.name);
        File f = Sample();
        c.change(f);
        Bytes bytes = Encode(f);
        c.cut(bytes);
        Database db = Read(bytes);
        EXPECT_EQ(static_cast<bool>(db), c.returned);
        EXPECT_EQ(TQRDB_GetLastError(), c.error);
        // A null database has no tree to query, so only the error is checked then.
        if (db) {
            EXPECT_EQ(Lookup(db.get(), "Menu.Open").has_value(), c.menuOpenPresent);
            if (c.menuOpenPresent) {
                EXPECT_EQ(Lookup(db.get(), "Menu.Open"), "Ouvrir");
            }
        }
    }
}

// Builds a single chain of kTQRDB_MaxDepth + 10 nodes named "n" under the root, with the only
// value at the deepest one.
TEST(BinaryReader, NestingBeyondTheLimitIsRefused) {
    File f;
    f.root.name = "TQRDB";
    Node* node = &f.root;
    for (size_t depth = 0; depth < kTQRDB_MaxDepth + 10; ++depth) {
        node->children.push_back(Node{0, 0, "n", "", {}});
        // The pointer stays valid: the push goes into this node's own children, not the vector
        // that holds this node.
        node = &node->children.back();
    }
    node->value = std::string("deep\0", 5);
    Database db = Read(Encode(f));
    ASSERT_TRUE(db);
    EXPECT_EQ(TQRDB_GetLastError(), kTQRDB_FileError);
}

TEST(BinaryReader, TypeNamesKeepStringAtIndexOne) {
    // Other names listed first in a file do not move "string" away from index 1.
    File f = Sample();
    // With this table, index 1 names the file's second entry, "string", so both values must still
    // read as strings.
    f.types = {"image", "string"};
    f.root.children[0].children[0].type = 1;
    f.root.children[1].children[0].type = 1;
    Database db = Read(Encode(f));
    ASSERT_TRUE(db);
    EXPECT_EQ(Lookup(db.get(), "Menu.Open"), "Ouvrir");
    // Registering "string" after the read still gives kTQRDB_StringType, so the file's order did
    // not change it.
    EXPECT_EQ(TQRDB_RegisterTypeName("string"), kTQRDB_StringType);
}

TEST(BinaryReader, MissingFile) {
    TQRDB_ClearLastError();
    // A file that cannot be opened gives null and kTQRDB_FileError.
    EXPECT_EQ(TQRDB_ReadBinaryFile("/nonexistent/file.rdb"), nullptr);
    EXPECT_EQ(TQRDB_GetLastError(), kTQRDB_FileError);
}

}  // namespace
