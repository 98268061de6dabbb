// Text and file utilities and the client's set-up calls.
#include <gtest/gtest.h>

#include <QString>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "localisation/LocalizationClient.h"
#include "localisation/Text_Utils.h"
#include "tests/localisation/LocaleFixture.h"

namespace {

// Capacity is counted in UTF-16 units. Units converted before an error stay written, and the
// output is terminated in every case, including on errors and at capacity 0.
TEST(TextUtils, UTF8ToUTF16) {
    const struct {
        const char* name;
        std::string text;
        size_t capacity;
        int result;
        std::vector<uint16_t> units;  // what was written before the terminator
    } cases[] = {
        {"e acute", "\xC3\xA9", 8, 0, {0x00E9}},
        {"euro", "\xE2\x82\xAC", 8, 0, {0x20AC}},
        {"ascii", "abc", 3, 0, {'a', 'b', 'c'}},
        {"full", "abc", 2, kTextBufferFullErr, {'a', 'b'}},
        {"lone continuation", "a\x80", 8, kTextIllegalSequenceErr, {'a'}},
        {"lead at end", "a\xC3", 8, kTextIncompleteSequenceErr, {'a'}},
        {"four-byte lead", "\xF0\x9F\x98\x80", 8, kTextIllegalSequenceErr, {}},
        {"bad continuation", "\xE2\x41\xAC", 8, kTextIllegalSequenceErr, {}},
        {"empty", "", 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The extra slot holds the terminator. The 0xFFFF fill means Text_UTF16Length could only
        // stop early if the function itself wrote a terminator.
        std::vector<uint16_t> out(c.capacity + 1, 0xFFFF);
        EXPECT_EQ(Text_UTF8ToUTF16(c.text.c_str(), out.data(), c.capacity), c.result);
        EXPECT_EQ(Text_UTF16Length(out.data()), c.units.size());
        EXPECT_TRUE(std::equal(c.units.begin(), c.units.end(), out.begin()));
    }
}

// Text_TruncateInvalidUTF8 cuts the text at the start of the first invalid sequence and returns
// false. It returns true when nothing was cut, and it accepts the four-byte form that
// Text_UTF8ToUTF16 rejects.
TEST(TextUtils, TruncateInvalidUTF8) {
    const struct {
        std::string text;
        bool valid;
        std::string kept;
    } cases[] = {
        {"\xF0\x9F\x98\x80", true, "\xF0\x9F\x98\x80"},
        {"ok\xC3\x41", false, "ok"},
        {"\xC0\x80", true, "\xC0\x80"},  // overlong forms are not checked
        {"a\xF8z", false, "a"},
        {"x\xE2\x82", false, "x"},
        {"", true, ""},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(Text_TruncateInvalidUTF8(&text[0]), c.valid);
        EXPECT_STREQ(text.c_str(), c.kept.c_str());
    }
    // The expected results change only the ASCII letters; the two bytes of the non-ASCII letter
    // pass through both calls unchanged.
    char mixed[] = "AbC\xC3\x89z";
    EXPECT_STREQ(Text_ToLower(mixed), "abc\xC3\x89z");
    EXPECT_STREQ(Text_ToUpper(mixed), "ABC\xC3\x89Z");
}

TEST(TextUtils, CopyLocalString) {
    char out[6];
    // A 6-byte buffer keeps 5 bytes and the terminator: "0123456789" becomes "01234".
    EXPECT_STREQ(CopyLocalString(out, "0123456789", sizeof(out)), "01234");
    // "0123" takes bytes 1 to 4. The two-byte character would need bytes 5 and 6, leaving no room
    // for the terminator, so it is dropped whole.
    EXPECT_STREQ(CopyLocalString(out, "0123\xC3\xA9xyz", sizeof(out)), "0123");  // byte 5 begins "é"
    char untouched[2] = {'q', 'q'};
    // A size of 0 writes nothing at all, not even a terminator.
    CopyLocalString(untouched, "abc", 0);
    EXPECT_EQ(untouched[0], 'q');
    // "ab" and one two-byte character make 4 bytes. The second character would exceed the 5 usable
    // bytes, so it is dropped.
    EXPECT_STREQ(CopyQStringToLocalString(out, QString::fromUtf8("ab\xC3\xA9\xC3\xA9"), sizeof(out)), "ab\xC3\xA9");
}

TEST(TextUtils, SystemEncodingAndFileReferences) {
    char converted[8];
    EXPECT_EQ(ConvertToSystemEncoding("caf\xC3\xA9", converted, sizeof(converted)), 0);
    EXPECT_STREQ(converted, "caf\x8E");  // Mac Roman
    char small[4];
    // "abcdef" does not fit in 4 bytes. The call reports an error, yet leaves 3 bytes and a
    // terminator.
    EXPECT_NE(ConvertToSystemEncoding("abcdef", small, sizeof(small)), 0);
    EXPECT_EQ(std::strlen(small), 3u);  // terminated within the buffer whatever happens
    // A null source is refused with kTextParameterErr.
    EXPECT_EQ(Text_UTF8ToEncoding(nullptr, small, platform::kTextEncodingMacRoman, 4), kTextParameterErr);

    platform::FSRef ref;
    // A null path and a path that does not exist both give kFileNotFoundErr.
    EXPECT_EQ(File_PathToFSRef(nullptr, &ref), platform::kFileNotFoundErr);
    EXPECT_EQ(File_PathToFSRef("/nonexistent/x", &ref), platform::kFileNotFoundErr);
    ASSERT_EQ(File_PathToFSRef("/tmp", &ref), 0);
    char path[64];
    EXPECT_TRUE(File_FSRefToPath(&ref, path, sizeof(path)));
    EXPECT_STREQ(path, "/tmp");
    EXPECT_FALSE(File_FSRefToPath(&ref, nullptr, 10));
    char one = 'x';
    EXPECT_FALSE(File_FSRefToPath(&ref, &one, 0));
    EXPECT_EQ(one, 'x');  // nothing written into a zero-sized buffer
    char tiny[3];
    // "/tmp" needs 5 bytes with its terminator, so a 3-byte buffer is refused.
    EXPECT_FALSE(File_FSRefToPath(&ref, tiny, sizeof(tiny)));
}

using ClientSetup = LocaleTest;

// Only a first preferred language of exactly "pt" or "pt-BR" gives pt_BR. "pt-PT", the underscore
// form "pt_BR", "pt" in second place, an empty list and an over-long tag all give "Bundle".
TEST_F(ClientSetup, UILanguage) {
    const struct {
        std::vector<std::string> preferred;
        const char* language;
    } cases[] = {
        {{"pt"}, "pt_BR"},      {{"pt-BR", "en"}, "pt_BR"}, {{"pt-PT"}, "Bundle"}, {{"en"}, "Bundle"},
        {{"fr", "pt"}, "Bundle"}, {{"pt_BR"}, "Bundle"},     {{}, "Bundle"},
        {{"pt-BR-with-a-very-long-tag"}, "Bundle"},
    };
    for (const auto& c : cases) {
        platform::SetPreferredLanguages(c.preferred);
        EXPECT_STREQ(GetUILanguage(), c.language) << (c.preferred.empty() ? "(none)" : c.preferred[0]);
    }
}

TEST_F(ClientSetup, InitAndLoadLocalization) {
    WriteResource("fyrnel.asc", "Hello = Hi\n");
    platform::SetPreferredLanguages({"pt-BR"});
    // InitLocalization keeps its own copy of the path and sets LOCALE_PATH and TQLANG from it and
    // from the preferred language.
    ASSERT_EQ(InitLocalization(Resources().string().c_str()), 0);
    EXPECT_STREQ(std::getenv("LOCALE_PATH"), Resources().string().c_str());
    EXPECT_STREQ(std::getenv("TQLANG"), "pt_BR");

    setenv("LOCALE_PATH", "/somewhere/else", 1);  // another plug-in changed it in between
    // LoadLocalization first puts LOCALE_PATH back to the kept copy, so a change made in between
    // does not redirect the catalogue lookup.
    LoadLocalization("fyrnel");
    EXPECT_STREQ(std::getenv("LOCALE_PATH"), Resources().string().c_str());
    EXPECT_STREQ(GetLocalizedString("Hello"), "Hi");

    // A path that does not fit the kept copy is refused, not cut.
    const std::string longPath(600, 'p');
    // 600 bytes exceed the kept copy, so the path is refused with kLocalizationPathTooLong and
    // LOCALE_PATH keeps its last good value.
    EXPECT_EQ(InitLocalization(longPath.c_str()), kLocalizationPathTooLong);
    EXPECT_STREQ(std::getenv("LOCALE_PATH"), Resources().string().c_str());
}

TEST_F(ClientSetup, GetLocalizedStringForms) {
    WriteResource("tq.asc", "\"Done\\.\" = \"Fini.\"\nMenu.Open = Ouvrir\n");
    UseResources();
    const char* empty = "";
    // An empty text comes back as the same pointer and a null text as null, without any lookup.
    EXPECT_EQ(GetLocalizedString(empty), empty);
    EXPECT_EQ(GetLocalizedString(nullptr), nullptr);
    const char* done = "Done.";
    EXPECT_STREQ(GetLocalizedString(done), "Fini.");
    const char* missing = "Not there.";
    EXPECT_EQ(GetLocalizedString(missing), missing);

    // Context "Menu" and key "Open" are answered by the catalogue entry Menu.Open. A null or empty
    // context looks up the key alone.
    EXPECT_STREQ(GetLocalizedStringInContext("Menu", "Open", false), "Ouvrir");
    EXPECT_STREQ(GetLocalizedStringInContext(nullptr, "Done.", false), "Fini.");
    EXPECT_STREQ(GetLocalizedStringInContext("", "Done.", true), "Fini.");
    const std::string context(1100, 'c');
    const char* open = "Open";
    // A 1100-byte context makes the lookup key too long, so the caller's own pointer is returned.
    EXPECT_EQ(GetLocalizedStringInContext(context.c_str(), open, false), open);  // key too long: untranslated
}

}  // namespace
