// Reading host scripts: words, quotes, comments and errors that name the line.
#include <gtest/gtest.h>

#include <sstream>

#include "host/Host.h"
#include "host/document/DocumentJson.h"
#include "host/Script.h"

namespace {

// One input line and the exact words SplitScriptLine must return for it; PrintTo makes gtest name
// a failing case by its quoted line.
struct SplitCase {
    const char* line;
    std::vector<std::string> words;
    friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }
};

class SplitScriptLineTest : public ::testing::TestWithParam<SplitCase> {};

// The whole word vector is compared, so an extra empty word or a dropped word fails as surely as a
// wrong one.
TEST_P(SplitScriptLineTest, SplitsIntoWords) { EXPECT_EQ(dh::SplitScriptLine(GetParam().line), GetParam().words); }

// Blank and comment-only lines give no words. Quotes keep spaces, and a backslash escapes a quote
// or a backslash. A pair of quotes gives one empty word. Tabs, doubled blanks and a trailing
// carriage return only separate words. A # starts a comment only where a word would start, so
// "hash#inside" stays whole.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitScriptLineTest,
    ::testing::Values(SplitCase{"", {}}, SplitCase{"   # only a comment", {}},
                      SplitCase{"new 612 792", {"new", "612", "792"}},
                      SplitCase{"notify \"AI Document Changed Notifier\"", {"notify", "AI Document Changed Notifier"}},
                      SplitCase{"say \"a \\\"quoted\\\" word\" # trailing", {"say", "a \"quoted\" word"}},
                      SplitCase{"path \"C:\\\\dir\"", {"path", "C:\\dir"}}, SplitCase{"empty \"\"", {"empty", ""}},
                      SplitCase{"\ttabs\tand  blanks\r", {"tabs", "and", "blanks"}},
                      SplitCase{"hash#inside word", {"hash#inside", "word"}}));

// Two spot colours whose names differ only in bytes that are not UTF-8 were saved under one
// replaced name, and the saved document could not be read back.
TEST(SplitScriptLine, RefusesALineThatIsNotUtf8) {
    // Bytes that are not UTF-8 are refused whether they sit inside a quoted word or in a bare one.
    EXPECT_THROW(dh::SplitScriptLine("spot \"T\x8f\xcdu-cut\" rgb:ff0000"), dh::ScriptError);
    EXPECT_THROW(dh::SplitScriptLine("print \xff"), dh::ScriptError);
    // A valid UTF-8 sequence passes through unchanged as the second word.
    EXPECT_EQ(dh::SplitScriptLine("spot \"Th\xc3\xa9\" rgb:ff0000")[1], "Th\xc3\xa9");
}

TEST(SplitScriptLine, RefusesAnUnterminatedQuote) {
    // A quote still open at the end of the line throws instead of taking the rest of the line as
    // the word.
    EXPECT_THROW(dh::SplitScriptLine("notify \"AI Document"), dh::ScriptError);
}

TEST(RunScript, NamesTheLineOfAnUnknownCommand) {
    dh::Host host(dh::HostOptions{});
    // The unknown command follows a comment line and a blank line, so the number in the error
    // counts every physical line, skipped ones included, after the name given to RunScript.
    std::istringstream script("# comment\n\nfrobnicate 1\n");
    try {
        dh::RunScript(host, script, "test.dhs");
        FAIL() << "an unknown command must stop the script";
    } catch (const dh::ScriptError& e) {
        EXPECT_STREQ(e.what(), "test.dhs:3: unknown command \"frobnicate\"");
    }
}

// A paint set with a document's spot colour does not follow into the next document, where that
// colour does not exist: what is saved there reads back.
TEST(RunScript, APaintStaysWithTheDocumentItsSpotColourBelongsTo) {
    // There are two ways to reach a second document: opening one while the first is open, and
    // closing the first before opening another. In both, the rect lands in a document that has no
    // "Thru-cut" spot.
    for (const char* next : {"new 300 300\n", "close\nnew 300 300\n"}) {
        dh::Host host(dh::HostOptions{});
        std::istringstream script(std::string("new 612 792\nspot \"Thru-cut\" rgb:ff0000\npaint none spot:Thru-cut\n") +
                                  next + "rect 10 100 200 20 \"box\"\n");
        dh::RunScript(host, script);
        // The saved JSON must read back and save again to the same text; a stroke naming the
        // missing spot would break that.
        const std::string saved = dh::DocumentToJson(*host.CurrentDocument());
        std::unique_ptr<dh::Document> reread;
        ASSERT_NO_THROW(reread = dh::DocumentFromJson(saved)) << next;
        EXPECT_EQ(dh::DocumentToJson(*reread), saved);
        const dh::Art* box = host.CurrentDocument()->FindArtByName("box");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->style.stroke.color.kind, kGrayColor) << "the default paint again";
    }
}

TEST(RunScript, ChecksTheNumberOfArguments) {
    dh::Host host(dh::HostOptions{});
    // notify with no argument throws; the quoted case above shows it takes one word.
    std::istringstream script("notify\n");
    EXPECT_THROW(dh::RunScript(host, script), dh::ScriptError);
}

}  // namespace

namespace {

TEST(InputCommands, SendKeysAndClicksAndRefuseWhatTheyCannotRead) {
    dh::Host host(dh::HostOptions{});
    std::istringstream script(
        "key flags 56 shift\nkey repeat 123 shift command\nkey down 16 char y\nkey up 49\n"
        "click-outside 700 50.5 right option\nhost-modal open\nhost-modal close\n");
    dh::RunScript(host, script);
    // Each command logs "script <name>" first, then what the host received. The repeat key arrives
    // as a key down marked repeat. The modifiers and the char argument leave nothing in these
    // lines. click-outside becomes a palette click at the given point, with its fraction kept.
    const std::vector<std::string> expected = {
        "script key",        "key flags 56 monitors 0",        "script key",           "key down 123 repeat monitors 0",
        "script key",        "key down 16 monitors 0",         "script key",           "key up 49 monitors 0",
        "script click-outside", "click palette 700,50.5",      "script host-modal",    "host-modal open",
        "script host-modal", "host-modal close"};
    EXPECT_EQ(host.Log().Lines(), expected);

    // Each of these must throw on its own: an unknown key action, key code 128 (123 passes above),
    // a code that is not a number, an unknown modifier, a char of two characters, a y that is not
    // a number, an unknown button, the coordinate 1e9, and an unknown host-modal state.
    for (const char* bad : {"key press 36", "key down 128", "key down x", "key down 36 hyper", "key down 16 char yy",
                            "click-outside 1 y", "click-outside 1 2 middle", "click-outside 1e9 0", "host-modal maybe"}) {
        // Each bad line gets its own stream, so one throw does not stop the next case, and the
        // same host is reused.
        std::istringstream line(bad);
        EXPECT_THROW(dh::RunScript(host, line), dh::ScriptError) << bad;
    }
}

}  // namespace
