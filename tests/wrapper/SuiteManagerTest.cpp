// The suite manager: marking, acquiring and releasing the suites of the table, with its nesting
// count, against a basic suite that records every call.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SPBasic.h"
#include "SPErrors.h"
#include "wrapper/HXW_AISuiteManager.h"
#include "wrapper/HXW_Suites.h"

namespace {

// Records each Acquire and Release as its name plus version, and refuses only the suite named in
// failing.
struct FakeBasic {
    static inline std::vector<std::string> calls;
    static inline std::string failing;  // the suite whose acquisition fails
    // Every successful acquisition hands out the address of table, so acquired pointers are
    // non-null and all equal.
    static inline int table = 0;        // what every acquisition hands out

    static ASErr Acquire(const char* name, int32_t version, const void** suite) {
        calls.push_back(std::string("acquire ") + name + " " + std::to_string(version));
        // A refusal returns before writing *suite, so the caller's pointer keeps the value it had.
        if (failing == name) return kSPSuiteNotFoundError;
        *suite = &table;
        return 0;
    }
    static ASErr Release(const char* name, int32_t version) {
        calls.push_back(std::string("release ") + name + " " + std::to_string(version));
        return 0;
    }
    static ASBoolean IsEqual(const char* a, const char* b) { return std::string(a) == b; }
};

// Only the acquire, release and name-comparison entries are filled; the remaining four are null.
SPBasicSuite sBasic = {FakeBasic::Acquire, FakeBasic::Release, FakeBasic::IsEqual, nullptr, nullptr, nullptr,
                       nullptr};

// Linear search by exact name over the counted rows; returns null when no row has that name.
HXW_SuiteEntry* Row(const char* name) {
    for (int32_t i = 0; i < HXW_SuiteTableRows; ++i) {
        if (std::string(HXW_SuiteTable[i].name) == name) return &HXW_SuiteTable[i];
    }
    return nullptr;
}

class SuiteManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager = HXW_AISuiteManager::GetInstance();
        // The manager is a single shared instance and the table is global, so each row's used flag
        // and pointer global are cleared before Reset. The fake basic suite is installed after
        // Reset.
        for (int32_t i = 0; i < HXW_SuiteTableRows; ++i) {
            HXW_SuiteTable[i].used = false;
            *HXW_SuiteTable[i].pointer = nullptr;
        }
        manager->Reset();
        manager->SetBasic(&sBasic);
        FakeBasic::calls.clear();
        FakeBasic::failing.clear();
    }

    HXW_AISuiteManager* manager = nullptr;
};

TEST(SuiteTable, HasTheRowsOfItsHostVersionOnceEach) {
    // Each build's row count is its own: 216, or 217 from version 25 (which adds the cloud
    // document suite), or 218 at 26 (which also adds the repeat suite).
    const int32_t expected = FYRNEL_TEST_HOST_VERSION == 26 ? 218 : FYRNEL_TEST_HOST_VERSION == 25 ? 217 : 216;
    EXPECT_EQ(HXW_SuiteTableRows, expected);
    // One past the counted rows, the table ends with a row whose name is null. The table walks in
    // WrapperHost stop on that row.
    EXPECT_EQ(HXW_SuiteTable[HXW_SuiteTableRows].name, nullptr);
    std::set<std::string> names;
    for (int32_t i = 0; i < HXW_SuiteTableRows; ++i) names.insert(HXW_SuiteTable[i].name);
    // The set is as large as the row count only if no name appears twice.
    EXPECT_EQ(static_cast<int32_t>(names.size()), expected);
    EXPECT_EQ(names.count("AI Cloud Document Suite"), FYRNEL_TEST_HOST_VERSION >= 25 ? 1u : 0u);
    EXPECT_EQ(names.count("AI Repeat Suite"), FYRNEL_TEST_HOST_VERSION >= 26 ? 1u : 0u);
}

TEST(SuiteTable, PointerGlobalsFollowTheNamingRule) {
    // Naming rule, by these examples: "AI Layer Suite" becomes sAILayer and "SP Plug-ins Suite"
    // becomes sSPPlugins. That is, an s prefix, with spaces, hyphens and a trailing "Suite"
    // dropped.
    EXPECT_EQ(Row("AI Layer Suite")->pointer, static_cast<const void**>(static_cast<void*>(&sAILayer)));
    EXPECT_EQ(Row("SP Plug-ins Suite")->pointer, static_cast<const void**>(static_cast<void*>(&sSPPlugins)));
    EXPECT_EQ(Row("AI Isolation Mode")->pointer, static_cast<const void**>(static_cast<void*>(&sAIIsolationMode)));
    EXPECT_EQ(Row("AIATE Paint Suite")->pointer, static_cast<const void**>(static_cast<void*>(&sAIATEPaint)));
}

TEST_F(SuiteManagerTest, MarkingFindsRowsByNameOrByNameAndVersion) {
    // An unknown name is reported as 1.
    EXPECT_EQ(manager->MarkSuite("AI Nonexistent Suite", -1), 1);
    // Each build asks for its own table's version of the annotator drawer.
    const int32_t own = FYRNEL_TEST_HOST_VERSION == 26 ? 1008 : 1007;
    const int32_t other = own == 1008 ? 1007 : 1008;
    // A name with the wrong version also gives 1, and it leaves the row unmarked.
    EXPECT_EQ(manager->MarkSuite("AI Annotator Drawer Suite", other), 1);
    EXPECT_FALSE(Row("AI Annotator Drawer Suite")->used);
    EXPECT_EQ(manager->MarkSuite("AI Annotator Drawer Suite", own), 0);
    EXPECT_TRUE(Row("AI Annotator Drawer Suite")->used);
    EXPECT_TRUE(FakeBasic::calls.empty()) << "outside an acquisition marking acquires nothing";
}

TEST_F(SuiteManagerTest, NestingCountsWithoutHostCalls) {
    // A version of -1 matches the row by name alone.
    manager->MarkSuite("AI Layer Suite", -1);
    EXPECT_EQ(manager->AcquireAll(), 0);
    EXPECT_EQ(manager->NestingCount(), 1);
    // The second, nested AcquireAll only raises the count; the host still sees a single
    // acquisition.
    EXPECT_EQ(manager->AcquireAll(), 0);
    EXPECT_EQ(manager->NestingCount(), 2);
    // 1013 is the version the table lists for the layer suite.
    EXPECT_EQ(FakeBasic::calls, std::vector<std::string>{"acquire AI Layer Suite 1013"});
    EXPECT_EQ(manager->ReleaseAll(), 0);
    EXPECT_EQ(manager->NestingCount(), 1);
    EXPECT_NE(sAILayer, nullptr) << "releasing an inner level keeps the suites";
    EXPECT_EQ(manager->ReleaseAll(), 0);
    EXPECT_EQ(manager->NestingCount(), 0);
    EXPECT_EQ(sAILayer, nullptr);
    EXPECT_EQ(sSPBasic, nullptr) << "the outermost release nulls every pointer global";
    EXPECT_EQ(FakeBasic::calls.back(), "release AI Layer Suite 1013");
    // An unmatched release never drives the count below zero.
    EXPECT_EQ(manager->ReleaseAll(), 0);
    EXPECT_EQ(manager->NestingCount(), 0);
}

TEST_F(SuiteManagerTest, SuiteMarkedInsideAnAcquisitionIsAcquiredAtOnce) {
    manager->AcquireAll();
    EXPECT_EQ(manager->MarkSuite("AI Path Suite", -1), 0);
    EXPECT_NE(sAIPath, nullptr);
    EXPECT_EQ(FakeBasic::calls, std::vector<std::string>{"acquire AI Path Suite 1012"});
    // Marking it again acquires nothing more.
    EXPECT_EQ(manager->MarkSuite("AI Path Suite", -1), 0);
    EXPECT_EQ(FakeBasic::calls.size(), 1u);
    // A refused late acquisition is reported and leaves the pointer null, but the row is used.
    FakeBasic::failing = "AI Tag Suite";
    // The host's refusal code is returned to the caller, unchanged.
    EXPECT_EQ(manager->MarkSuite("AI Tag Suite", -1), kSPSuiteNotFoundError);
    EXPECT_TRUE(Row("AI Tag Suite")->used);
    EXPECT_EQ(sAITag, nullptr);
    manager->ReleaseAll();
}

TEST_F(SuiteManagerTest, FailingRowLeavesLaterRowsNullAndReleasesOnlyWhatWasAcquired) {
    for (const char* name : {"AI Notifier Suite", "AI Layer Suite", "AI Menu Suite", "AI Tool Suite"}) {
        manager->MarkSuite(name, -1);
    }
    FakeBasic::failing = "AI Menu Suite";
    // AcquireAll stops at the first refusal and returns it, yet the nesting count still rises to
    // 1, so a matching ReleaseAll is still needed.
    EXPECT_EQ(manager->AcquireAll(), kSPSuiteNotFoundError);
    EXPECT_EQ(manager->NestingCount(), 1);
    EXPECT_NE(sAINotifier, nullptr);
    EXPECT_NE(sAILayer, nullptr);
    EXPECT_EQ(sAIMenu, nullptr);
    // The tool suite comes after the failed menu suite in the table, so it is never asked for.
    EXPECT_EQ(sAITool, nullptr);

    FakeBasic::calls.clear();
    manager->ReleaseAll();
    // Only the two suites actually acquired are released, in table order.
    EXPECT_EQ(FakeBasic::calls,
              (std::vector<std::string>{"release AI Notifier Suite 1004", "release AI Layer Suite 1013"}));
}

TEST_F(SuiteManagerTest, AcquiresInTableOrderNotMarkingOrder) {
    for (const char* name : {"SP Plug-ins Suite", "AI Folders Suite", "AI Notifier Suite"}) manager->MarkSuite(name, -1);
    manager->AcquireAll();
    // Acquisition follows table order: notifier, folders, then plug-ins, the reverse of the order
    // they were marked in.
    EXPECT_EQ(FakeBasic::calls, (std::vector<std::string>{"acquire AI Notifier Suite 1004",
                                                          "acquire AI Folders Suite 1005",
                                                          "acquire SP Plug-ins Suite 4"}));
    manager->ReleaseAll();
}

}  // namespace
