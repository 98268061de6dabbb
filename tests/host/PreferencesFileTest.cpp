// The host's preferences file is the user's: what it refuses it never writes over, a change is
// written safely next to it, and every failure is reported (standard error, the suite's result).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "AIPreference.h"
#include "SPErrors.h"
#include "host/Host.h"
#include "host/Preferences.h"

namespace {

using namespace dh;
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Preferences::Value Integer(long long i) {
    Preferences::Value v;
    v.type = Preferences::Type::Integer;
    v.i = i;
    return v;
}

class PreferencesFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        fFolder = fs::temp_directory_path() / ("fyrnel-prefs-" + std::to_string(::getpid()));
        fs::remove_all(fFolder);
        fs::create_directories(fFolder);
        fFile = fFolder / "prefs.json";
    }
    void TearDown() override {
        fHost.reset();
        std::error_code ignored;
        fs::permissions(fFolder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(fFolder, ignored);
    }

    // Starts a host on the file and gives what it said on standard error.
    std::string StartHost() {
        HostOptions options;
        options.prefsFile = fFile.string();
        testing::internal::CaptureStderr();
        fHost = std::make_unique<Host>(options);
        return testing::internal::GetCapturedStderr();
    }
    const AIPreferenceSuite* Suite() {
        const void* suite = nullptr;
        EXPECT_EQ(fHost->AcquireSuite("AI Preference Suite", 1007, &suite), 0);
        return static_cast<const AIPreferenceSuite*>(suite);
    }
    std::vector<fs::path> FolderEntries() {
        std::vector<fs::path> entries;
        for (const auto& e : fs::directory_iterator(fFolder)) entries.push_back(e.path().filename());
        return entries;
    }

    fs::path fFolder;
    fs::path fFile;
    std::unique_ptr<Host> fHost;
};

// Files the host cannot read in full: their values are not loaded, the refusal and its reason are
// said on standard error, and the file is never written over.
TEST_F(PreferencesFileTest, RefusedFilesAreReportedAndNeverWritten) {
    const std::string good = "{\"preferences\": [{\"key\": \"Fyrnel/Shape\", \"type\": \"integer\", \"value\": 2}]}";
    const struct Case {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"broken", "{ broken", "is not JSON"},
        {"deep", std::string(100000, '[') + std::string(100000, ']'), "nested more than"},
        {"large", good + std::string(Preferences::kMaxFileSize, ' '), "larger than"},
        {"no list", "{\"preferences\": 3}", "no list"},
        {"bad value", "{\"preferences\": [{\"key\": \"a\", \"type\": \"integer\", \"value\": 1.5}]}", "bad integer"},
    };
    for (const Case& c : cases) {
        { std::ofstream(fFile, std::ios::binary | std::ios::trunc) << c.text; }
        const std::string said = StartHost();
        EXPECT_NE(said.find(fFile.string()), std::string::npos) << c.what << ": " << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << c.what << ": " << said;
        EXPECT_NE(fHost->Prefs().LoadError().find(c.reason), std::string::npos) << c.what;
        EXPECT_TRUE(fHost->Prefs().All().empty()) << c.what;
        // The change lives for this run; the file stays as it was.
        EXPECT_EQ(Suite()->PutIntegerPreference("Fyrnel", "Shape", 5), 0) << c.what;
        int32_t value = 0;
        EXPECT_EQ(Suite()->GetIntegerPreference("Fyrnel", "Shape", &value), 0);
        EXPECT_EQ(value, 5);
        EXPECT_EQ(ReadAll(fFile), c.text) << c.what;
        EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"prefs.json"}) << c.what;
        fHost.reset();
    }
}

// A file that exists but cannot be opened is not taken for a missing one.
TEST_F(PreferencesFileTest, FileThatCannotBeOpenedIsNotOverwritten) {
    // A link that leads nowhere but to itself.
    fs::create_symlink(fFile.filename(), fFile);
    std::string said = StartHost();
    EXPECT_NE(said.find("cannot be read"), std::string::npos) << said;
    EXPECT_EQ(Suite()->PutIntegerPreference("Fyrnel", "Shape", 5), 0);
    EXPECT_TRUE(fs::is_symlink(fFile));
    EXPECT_EQ(fs::read_symlink(fFile), fFile.filename());
    fHost.reset();
    fs::remove(fFile);

    // Without read permission (which the superuser has anyway).
    if (geteuid() == 0) return;
    { std::ofstream(fFile) << "{\"preferences\": []}"; }
    fs::permissions(fFile, fs::perms::none);
    said = StartHost();
    EXPECT_NE(said.find("cannot be read"), std::string::npos) << said;
    EXPECT_EQ(Suite()->PutIntegerPreference("Fyrnel", "Shape", 5), 0);
    fs::permissions(fFile, fs::perms::owner_read);
    EXPECT_EQ(ReadAll(fFile), "{\"preferences\": []}");
}

// A stale link where a fixed temporary name would be is never followed: the other file stays.
TEST_F(PreferencesFileTest, WritingFollowsNoLink) {
    const fs::path victim = fFolder / "victim.txt";
    { std::ofstream(victim) << "keep me"; }
    for (const char* name : {"prefs.json.tmp", ".prefs.json.tmp", "prefs.json~"}) fs::create_symlink(victim, fFolder / name);
    EXPECT_EQ(StartHost(), "");
    EXPECT_EQ(Suite()->PutIntegerPreference("Fyrnel", "Shape", 2), 0);
    EXPECT_EQ(ReadAll(victim), "keep me");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(fFile)));
    fHost.reset();

    // What was written reads back.
    EXPECT_EQ(StartHost(), "");
    int32_t value = 0;
    EXPECT_EQ(Suite()->GetIntegerPreference("Fyrnel", "Shape", &value), 0);
    EXPECT_EQ(value, 2);
}

// A change that cannot be written is a failure of the suite, and the value is not changed.
TEST_F(PreferencesFileTest, WriteAndRenameFailuresAreReported) {
    EXPECT_EQ(StartHost(), "");
    const AIPreferenceSuite* prefs = Suite();
    ASSERT_EQ(prefs->PutIntegerPreference("Fyrnel", "Shape", 1), 0);

    // Something the new file cannot be renamed over now stands at the file's path.
    fs::remove(fFile);
    fs::create_directories(fFile / "inside");
    EXPECT_EQ(prefs->PutIntegerPreference("Fyrnel", "Shape", 2), kAIFileWriteErr);
    EXPECT_EQ(prefs->RemovePreference("Fyrnel", "Shape"), kAIFileWriteErr);
    int32_t value = 0;
    EXPECT_EQ(prefs->GetIntegerPreference("Fyrnel", "Shape", &value), 0);
    EXPECT_EQ(value, 1);
    EXPECT_NE(fHost->Prefs().SaveError().find(fFile.string()), std::string::npos);
    // No temporary file is left behind.
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"prefs.json"});

    // The folder is gone: the new file cannot even be made.
    fs::remove_all(fFolder);
    EXPECT_EQ(prefs->PutIntegerPreference("Fyrnel", "Shape", 3), kAIFileWriteErr);
    EXPECT_EQ(prefs->RemovePreference("Fyrnel", "Absent"), kAINotFoundErr);
}

// A plug-in whose every call runs what the test gives it.
std::function<void()> sDuringCall;
ASErr CallingMain(const char*, const char*, void*) {
    if (sDuringCall) sDuringCall();
    return 0;
}

class PreferencesPerCallTest : public PreferencesFileTest {
protected:
    void TearDown() override {
        sDuringCall = nullptr;
        PreferencesFileTest::TearDown();
    }
    // One host call to the plug-in, which runs the action.
    void Call(std::function<void()> action) {
        sDuringCall = std::move(action);
        fHost->UseEntryPoint(CallingMain);
        SPMessageData message = fHost->CommonMessage();
        fHost->Send("Fyrnel Test", "Call", &message);
        sDuringCall = nullptr;
    }
    std::map<std::string, Preferences::Value> InFile() { return Preferences::Parse(ReadAll(fFile)); }
};

// All that one call changes reaches the file in one write once the call has returned: while it
// runs, the file holds what the calls before it left, so a crash inside a call loses that call's
// values only. A call that changes nothing writes nothing, and the values survive a restart.
TEST_F(PreferencesPerCallTest, OneWritePerCallThatChangedAValue) {
    EXPECT_EQ(StartHost(), "");
    const AIPreferenceSuite* prefs = Suite();
    Call([&] { EXPECT_EQ(prefs->PutIntegerPreference("Fyrnel", "Shape", 1), 0); });
    ASSERT_EQ(InFile().at("Fyrnel/Shape").i, 1);
    const size_t writes = fHost->Prefs().WriteCount();

    std::map<std::string, Preferences::Value> duringCall;
    Call([&] {
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(prefs->PutIntegerPreference("Fyrnel", ("Key " + std::to_string(i)).c_str(), i), 0);
        }
        EXPECT_EQ(prefs->PutRealPreference("Fyrnel", "Size", 12.5), 0);
        EXPECT_EQ(prefs->RemovePreference("Fyrnel", "Shape"), 0);
        EXPECT_EQ(prefs->RemovePreference("Fyrnel", "Absent"), kAINotFoundErr);
        // The plug-in reads back what it put.
        AIReal size = 0;
        EXPECT_EQ(prefs->GetRealPreference("Fyrnel", "Size", &size), 0);
        EXPECT_EQ(size, 12.5);
        duringCall = InFile();
    });
    EXPECT_EQ(duringCall.size(), 1u);
    EXPECT_EQ(duringCall.count("Fyrnel/Shape"), 1u);
    EXPECT_EQ(fHost->Prefs().WriteCount(), writes + 1);
    auto after = InFile();
    EXPECT_EQ(after.size(), 11u);
    EXPECT_EQ(after.at("Fyrnel/Key 9").i, 9);
    EXPECT_EQ(after.at("Fyrnel/Size").r, 12.5);
    EXPECT_EQ(after.count("Fyrnel/Shape"), 0u);

    Call([&] {
        int32_t value = 0;
        EXPECT_EQ(prefs->GetIntegerPreference("Fyrnel", "Key 3", &value), 0);
    });
    EXPECT_EQ(fHost->Prefs().WriteCount(), writes + 1);
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"prefs.json"});

    fHost.reset();
    EXPECT_EQ(StartHost(), "");
    int32_t value = 0;
    EXPECT_EQ(Suite()->GetIntegerPreference("Fyrnel", "Key 7", &value), 0);
    EXPECT_EQ(value, 7);
}

// A refused file stays as it is after calls that change values; the values live for the run.
TEST_F(PreferencesPerCallTest, RefusedFileIsNotWrittenAfterACall) {
    const std::string broken = "{\"preferences\": [";
    { std::ofstream(fFile, std::ios::binary) << broken; }
    EXPECT_NE(StartHost().find("is not JSON"), std::string::npos);
    const AIPreferenceSuite* prefs = Suite();
    Call([&] {
        EXPECT_EQ(prefs->PutIntegerPreference("Fyrnel", "Shape", 4), 0);
        EXPECT_EQ(prefs->PutStringPreference("Fyrnel/Line Types", "Standard", "Cut"), 0);
    });
    int32_t value = 0;
    EXPECT_EQ(prefs->GetIntegerPreference("Fyrnel", "Shape", &value), 0);
    EXPECT_EQ(value, 4);
    fHost.reset();
    EXPECT_EQ(ReadAll(fFile), broken);
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"prefs.json"});
}

// A write after a call that fails is reported (log, standard error); the values stay for the run,
// and the end of the next call writes them once it can.
TEST_F(PreferencesPerCallTest, FailedWriteAfterACallIsReportedAndTriedAgain) {
    EXPECT_EQ(StartHost(), "");
    const AIPreferenceSuite* prefs = Suite();
    fs::create_directories(fFile / "inside");  // nothing can be renamed over it
    testing::internal::CaptureStderr();
    Call([&] { EXPECT_EQ(prefs->PutIntegerPreference("Fyrnel", "Shape", 3), 0); });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("preferences not written: " + fFile.string()), std::string::npos) << said;
    EXPECT_TRUE(fHost->Prefs().HasUnwrittenChanges());
    int32_t value = 0;
    EXPECT_EQ(prefs->GetIntegerPreference("Fyrnel", "Shape", &value), 0);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"prefs.json"});

    fs::remove_all(fFile);
    Call([] {});
    EXPECT_FALSE(fHost->Prefs().HasUnwrittenChanges());
    EXPECT_EQ(InFile().at("Fyrnel/Shape").i, 3);
}

TEST(PreferencesText, ValuesReadBackAsWritten) {
    std::map<std::string, Preferences::Value> values;
    values["Fyrnel/Shape"] = Integer(-9007199254740993LL);
    Preferences::Value real;
    real.type = Preferences::Type::Real;
    real.r = 0.1;
    values["Fyrnel/Size"] = real;
    real.r = -std::numeric_limits<double>::infinity();
    values["Fyrnel/Far"] = real;
    Preferences::Value text;
    text.type = Preferences::Type::String;
    text.s = "Z\xC3\xBCnd \"a|b\"\n";
    values["Fyrnel/Line Types/Z\xC3\xBCnd"] = text;
    Preferences::Value flag;
    flag.type = Preferences::Type::Boolean;
    flag.b = true;
    values["Open"] = flag;

    const auto back = Preferences::Parse(Preferences::Format(values));
    ASSERT_EQ(back.size(), values.size());
    EXPECT_EQ(back.at("Fyrnel/Shape").i, -9007199254740993LL);
    EXPECT_EQ(back.at("Fyrnel/Size").r, 0.1);
    EXPECT_EQ(back.at("Fyrnel/Far").r, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(back.at("Fyrnel/Line Types/Z\xC3\xBCnd").s, text.s);
    EXPECT_TRUE(back.at("Open").b);
    EXPECT_EQ(back.at("Open").type, Preferences::Type::Boolean);
}

}  // namespace
