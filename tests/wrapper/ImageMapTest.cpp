// The image resource map: the table's forms, reading files through the data filters, variants.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/wrapper/WrapperHost.h"
#include "wrapper/HXW_ImageMap.h"

namespace {

TEST(ImageMapParse, Forms) {
    const std::string table =
        "16201.png mark.png\r\n16202.xml ignored.xml\r\n17201.png mark_light.png\ngarbage line\n\n"
        "16300.svg icon.svg\r16301.png noext\n16400.svg x.png\n16500.png a.tar.gz\n"
        "1.abcdefghijk f.png\n 16600 .png spaced.png\n99999999999.png big.png\n2147483000.png edge.png\n";
    const auto map = HXW_ParseImageMap(table);
    // Gives "(none)" for an absent id, so each expectation below is a plain string comparison.
    auto at = [&](int32_t id) {
        auto it = map.find(id);
        return it == map.end() ? std::string("(none)") : it->second;
    };
    EXPECT_EQ(at(16201), "png/mark.png");
    // 16201 + 4000 = 20201 holds the double-resolution name, with "@2x" put before the extension.
    EXPECT_EQ(at(20201), "png/mark@2x.png");
    EXPECT_EQ(at(16202), "(none)");
    EXPECT_EQ(at(20202), "(none)");
    EXPECT_EQ(at(17201), "png/mark_light.png");
    EXPECT_EQ(at(16300), "svg/icon.svg");
    EXPECT_EQ(at(20300), "svg/icon@2x.svg");
    EXPECT_EQ(at(16301), "noext");
    // With no extension there is no folder, and "@2x" goes at the very end.
    EXPECT_EQ(at(20301), "noext@2x");
    EXPECT_EQ(at(16400), "png/x.png");  // the folder comes from the file name
    EXPECT_EQ(at(16500), "gz/a.tar.gz");
    EXPECT_EQ(at(1), "jk");             // a type word longer than 9 runs on
    EXPECT_EQ(at(16600), "(none)");     // a blank before the dot fails the line
    EXPECT_EQ(at(2147483000), "png/edge.png");  // no id + 4000 past int32
    // 2147483000 + 4000 would wrap to -2147480296 in 32 bits; that key must not appear.
    EXPECT_EQ(map.count(static_cast<int32_t>(2147483000 - 4294967296LL + 4000)), 0u);

    // Turning every CRLF into LF must give the same map, so the CR of a CRLF ending adds nothing
    // to a file name.
    std::string lf = table;
    for (size_t p; (p = lf.find("\r\n")) != std::string::npos;) lf.replace(p, 2, "\n");
    EXPECT_EQ(HXW_ParseImageMap(lf), map);
}

// A table that names files outside the resources folder gives nothing for those lines: no picture
// is ever read from elsewhere on the disk.
TEST(ImageMapParse, FileNamesStayInsideTheResourcesFolder) {
    // Only a whole ".." component is refused: "..hidden.png" and "a...png" are kept, and
    // "/abs.png" still lands under the png folder.
    const struct {
        const char* line;
        const char* path;  // "(none)" when the line gives nothing
    } cases[] = {
        {"100.png ../../../../etc/passwd.png", "(none)"},
        {"101.png x/../../../secret.png", "(none)"},
        {"102.png ..", "(none)"},
        {"103.png a/..", "(none)"},
        {"104.png ../noext", "(none)"},
        {"105.png sub/inner.png", "png/sub/inner.png"},
        {"106.png ..hidden.png", "png/..hidden.png"},
        {"107.png a...png", "png/a...png"},
        {"108.png /abs.png", "png//abs.png"},
    };
    for (const auto& c : cases) {
        const auto map = HXW_ParseImageMap(c.line);
        // atoi stops at the dot, so this is the line's id.
        const int32_t id = std::atoi(c.line);
        const auto it = map.find(id);
        EXPECT_EQ(it == map.end() ? std::string("(none)") : it->second, c.path) << c.line;
        // The @2x entry at id + 4000 exists exactly when the base entry does.
        EXPECT_EQ(map.count(id + 4000), it == map.end() ? 0u : 1u) << c.line;
    }
}

// The reset runs before Start and again after the test, so a table parsed or found missing in one
// test never reaches the next; the folders exist before Start.
class ImageMapTest : public WrapperHostTest {
protected:
    void SetUp() override {
        WrapperHostTest::SetUp();
        HXW_ResetImageMapForTesting();
        fResources = fFolder / "bundle.aip/Contents/Resources";
        std::filesystem::create_directories(fResources / "txt");
        std::filesystem::create_directories(fResources / "png");
        Start();
    }
    void TearDown() override {
        HXW_ResetImageMapForTesting();
        WrapperHostTest::TearDown();
    }
    // txt/IDToFile.txt under the resources folder is the table the map reads.
    void WriteTable(const std::string& text) { std::ofstream(fResources / "txt/IDToFile.txt") << text; }
    std::string WriteImage(const std::string& name, size_t size) {
        std::string bytes(size, '\0');
        // Bytes follow their position, so a read that is short, repeated or out of order fails the
        // comparison.
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + 3);
        std::ofstream(fResources / "png" / name, std::ios::binary) << bytes;
        return bytes;
    }
    int Reads() const {
        int n = 0;
        // One log line per read step of the data filter.
        for (const auto& line : fHost->Log().Lines()) n += line.rfind("data-filter read", 0) == 0;
        return n;
    }
    std::filesystem::path fResources;
};

TEST_F(ImageMapTest, ReadsWholeFilesInSteps) {
    struct Case {
        size_t size;
        int reads;
    };
    std::string table;
    // The counts fit reads of up to 16384 bytes where a read that fills its step is followed by
    // another: 16384 takes two, 40000 = 16384 + 16384 + 7232 takes three.
    const Case cases[] = {{1, 1}, {16383, 1}, {16384, 2}, {16385, 2}, {40000, 3}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        table += std::to_string(16000 + i) + ".png f" + std::to_string(i) + ".png\n";
    }
    WriteTable(table);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string bytes = WriteImage("f" + std::to_string(i) + ".png", cases[i].size);
        // Only this call's reads are counted.
        fHost->Log().Clear();
        char* data = nullptr;
        const size_t n = HXW_GetResourceData(fPlugin->GetPluginRef(), static_cast<int32_t>(16000 + i), &data);
        ASSERT_EQ(n, cases[i].size);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(std::string(data, n), bytes);
        EXPECT_EQ(Reads(), cases[i].reads) << cases[i].size;
        // The caller owns the returned buffer and releases it with free.
        std::free(data);
    }
}

TEST_F(ImageMapTest, ExistenceVariantsAndDoubleResolution) {
    WriteTable("16201.png mark.png\n17201.png l.png\n18201.png d.png\n16203.png only.png\n17203.png l3.png\n");
    WriteImage("mark.png", 10);
    WriteImage("mark@2x.png", 20);
    WriteImage("l.png", 1);
    WriteImage("d.png", 1);
    WriteImage("l3.png", 1);
    fHost->Log().Clear();
    // Without a data pointer the call only reports that the file exists (1), whatever its size.
    EXPECT_EQ(HXW_GetResourceData(fPlugin->GetPluginRef(), 16201, nullptr), 1u);
    EXPECT_EQ(Reads(), 0);  // opened, nothing read
    char* data = nullptr;
    EXPECT_EQ(HXW_GetResource(fPlugin->GetPluginRef(), 20201, &data), 20u);
    std::free(data);
    // 16201 has both 17201 and 18201 listed; 16203 has 17203 but no 18203.
    EXPECT_TRUE(HXW_HasIconVariants(fPlugin->GetPluginRef(), 16201));
    EXPECT_FALSE(HXW_HasIconVariants(fPlugin->GetPluginRef(), 16203));  // no dark file listed
    // An unlisted id returns 0 and sets the pointer to null.
    EXPECT_EQ(HXW_GetResourceData(fPlugin->GetPluginRef(), 99, &data), 0u);
    EXPECT_EQ(data, nullptr);
}

TEST_F(ImageMapTest, EmptyFileGivesNothingToFree) {
    WriteTable("16201.png empty.png\n");
    WriteImage("empty.png", 0);
    // A non-null start value shows that the call writes null for an empty file.
    char* data = reinterpret_cast<char*>(1);
    EXPECT_EQ(HXW_GetResourceData(fPlugin->GetPluginRef(), 16201, &data), 0u);
    EXPECT_EQ(data, nullptr);
}

// The table is absent at the first call and stays treated as absent: writing it later changes
// nothing until the map is reset.
TEST_F(ImageMapTest, MissingTableIsNotReadAgain) {
    WriteImage("mark.png", 5);
    EXPECT_EQ(HXW_GetResourceData(fPlugin->GetPluginRef(), 16201, nullptr), 0u);
    WriteTable("16201.png mark.png\n");
    EXPECT_EQ(HXW_GetResourceData(fPlugin->GetPluginRef(), 16201, nullptr), 0u);
}

TEST_F(ImageMapTest, OversizedTableIsRefused) {
    std::string table = "16201.png mark.png\n";
    // Padding makes the table longer than kHXW_MaxImageMapSize, so even its valid first line gives
    // nothing.
    table.append(kHXW_MaxImageMapSize, ' ');
    WriteTable(table);
    WriteImage("mark.png", 5);
    EXPECT_EQ(HXW_GetResourceData(fPlugin->GetPluginRef(), 16201, nullptr), 0u);
}

}  // namespace
