// The locale layer: locale choice, domain loading order, the "Defaults." fallback, the missing-key
// file, message formats and the reverse look-up.
#include <cstring>
#include <optional>

#include "localisation/Locale_Internal.h"
#include "localisation/LocalizationClient.h"
#include "localisation/TQRDB.h"
#include "tests/localisation/LocaleFixture.h"

std::string LocaleTest::Translate(const std::string& text) {
    const char* result = GetLocalizedString(text.c_str());
    return result == text.c_str() ? std::string() : std::string(result);
}

namespace {

void WriteBundle(const LocaleTest& t) {
    t.WriteResource("tq.asc", "Shared = \"from tq\"\nOnlyTq = \"tq only\"\n");
    t.WriteResource("fyrnel.asc", "Shared = \"from fyrnel\"\nHello = \"Hello\"\nEnglishOnly = \"english\"\n");
    t.WriteResource("pt_BR.lproj/fyrnel.asc", "Hello = \"Olá\"\n");
}

TEST_F(LocaleTest, WithoutTqlangTheFirstCallLoadsTqForC) {
    WriteBundle(*this);
    UseResources();
    EXPECT_EQ(Locale_GetLocale(), nullptr);
    EXPECT_EQ(Translate("OnlyTq"), "tq only");
    ASSERT_NE(Locale_GetLocale(), nullptr);
    EXPECT_STREQ(Locale_GetLocale(), "C");
    EXPECT_EQ(Translate("Hello"), "");  // "fyrnel" is not loaded until it is added
    ASSERT_NE(Locale_Current(), nullptr);
    EXPECT_STREQ(Locale_Current()->name, "TQ_LOCALE");
    EXPECT_EQ(Locale_Current()->version, 1);
}

TEST_F(LocaleTest, LocaleChoice) {
    WriteBundle(*this);
    const struct {
        const char* tqlang;  // null: unset (when not set by InitLocalization)
        std::optional<std::vector<std::string>> preferred;  // set: InitLocalization chooses TQLANG
        const char* locale;
        const char* hello;
    } cases[] = {
        {nullptr, std::nullopt, "C", "Hello"},
        {"pt_BR", std::nullopt, "pt_BR", "Olá"},
        {"fr", std::nullopt, "fr", "Hello"},  // no fr.lproj: the bundle's own choice
        {nullptr, std::vector<std::string>{"pt"}, "pt_BR", "Olá"},
        {nullptr, std::vector<std::string>{"pt-BR", "en"}, "pt_BR", "Olá"},
        {nullptr, std::vector<std::string>{"pt-PT"}, "Bundle", "Hello"},
        {nullptr, std::vector<std::string>{"en", "pt"}, "Bundle", "Hello"},
        {nullptr, std::vector<std::string>{"fr"}, "Bundle", "Hello"},
        {nullptr, std::vector<std::string>{}, "Bundle", "Hello"},
        {"pt_BR", std::vector<std::string>{"en"}, "Bundle", "Hello"},  // InitLocalization replaces TQLANG
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tqlang ? c.tqlang : "(unset)") + " / " + c.locale);
        Reset();
        if (c.tqlang) setenv("TQLANG", c.tqlang, 1);
        if (c.preferred) {
            platform::SetPreferredLanguages(*c.preferred);
            ASSERT_EQ(InitLocalization(Resources().string().c_str()), 0);
            LoadLocalization("fyrnel");
        } else {
            UseResources();
            Locale_AddDomain("fyrnel");
        }
        ASSERT_NE(Locale_GetLocale(), nullptr);
        EXPECT_STREQ(Locale_GetLocale(), c.locale);
        EXPECT_EQ(Translate("Hello"), c.hello);
        EXPECT_EQ(Translate("EnglishOnly"), "english");  // the unlocalised catalogue stays underneath
    }
}

TEST_F(LocaleTest, DomainsLoadInOrderAndOverrideKeyByKey) {
    WriteBundle(*this);
    setenv("TQLANG", "pt_BR", 1);
    UseResources();
    Locale_AddDomain("fyrnel");
    EXPECT_EQ(Translate("Shared"), "from fyrnel");  // a later domain overrides "tq"
    EXPECT_EQ(Translate("OnlyTq"), "tq only");
    EXPECT_EQ(Translate("Hello"), "Olá");          // the bundle's localisation overrides LOCALE_PATH's file

    // tq.asc then fyrnel.asc from LOCALE_PATH, each also looked up in the bundle (pt_BR first).
    const std::vector<std::string> found = platform::BundleResourcesFound();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], (Resources() / "tq.asc").string());
    EXPECT_EQ(found[1], (Resources() / "pt_BR.lproj" / "fyrnel.asc").string());

    // The same domain in other letters loads nothing more; "tq" is loaded a second time.
    Locale_AddDomain("FYRNEL");
    EXPECT_EQ(platform::BundleResourcesFound().size(), 2u);
    Locale_AddDomain("tq");
    EXPECT_EQ(platform::BundleResourcesFound().size(), 3u);
    EXPECT_EQ(Translate("Shared"), "from tq");

    // Asking for the current locale again rebuilds nothing; another locale rebuilds everything.
    Locale_SetLocale("pt_BR");
    EXPECT_EQ(platform::BundleResourcesFound().size(), 3u);
    Locale_SetLocale("C");
    EXPECT_EQ(Translate("Hello"), "Hello");
}

TEST_F(LocaleTest, BundleCatalogueSearchOrder) {
    // The name as given before upper and lower case; for each name "asc", "ASC", then any type.
    WriteResource("Dom.ASC", "K = \"given ASC\"\n");
    WriteResource("DOM.asc", "K = \"upper asc\"\n");
    WriteResource("dom.txt", "K = \"lower any\"\n");
    const std::string localePath = Resources().string();
    auto find = [&](const char* domain) {
        char* path = Locale_FindBundleCatalogue(localePath.c_str(), domain, "Bundle");
        std::string result = path ? path : "";
        std::free(path);
        return result;
    };
    EXPECT_EQ(find("Dom"), (Resources() / "Dom.ASC").string());
    EXPECT_EQ(find("dOM"), (Resources() / "DOM.asc").string());
    std::filesystem::remove(Resources() / "DOM.asc");
    std::filesystem::remove(Resources() / "Dom.ASC");
    EXPECT_EQ(find("DoM"), (Resources() / "dom.txt").string());
    // Without a "Contents" component there is no bundle.
    EXPECT_EQ(find("nothing"), "");
    char* none = Locale_FindBundleCatalogue(Path("elsewhere").c_str(), "dom", nullptr);
    EXPECT_EQ(none, nullptr);
}

TEST_F(LocaleTest, DefaultsFallbackIsStillRecordedAsMissing) {
    WriteResource("tq.asc", "Defaults.Greeting = \"Hi\"\nDefaults.Date.Formats.Short = \"%n\"\n");
    UseResources();
    const std::string missing = Path("missing.asc");
    setenv("LOCALE_MISSING", missing.c_str(), 1);
    EXPECT_EQ(Translate("Greeting"), "Hi");
    EXPECT_EQ(Translate("Absent"), "");
    EXPECT_EQ(Read(missing), "\n\"Greeting\" : \"Greeting\"\n\"Absent\" : \"Absent\"");

    // Keys given as a suffix fall back the same way.
    char* format = Locale_Get(nullptr, nullptr, "Date.Formats.Short");
    ASSERT_NE(format, nullptr);
    EXPECT_STREQ(format, "%n");
    std::free(format);
}

TEST_F(LocaleTest, MissingKeysAreAppendedOnceAndReadBack) {
    WriteResource("tq.asc", "Known = \"known\"\n");
    UseResources();
    const std::string missing = Path("missing.asc");
    setenv("LOCALE_MISSING", missing.c_str(), 1);

    const char* hello = "Hello.";
    EXPECT_EQ(GetLocalizedString(hello), hello);  // the caller's own text comes back
    EXPECT_EQ(Read(missing), "\n\"Hello\\.\" : \"Hello.\"");
    GetLocalizedString(hello);
    EXPECT_EQ(Read(missing), "\n\"Hello\\.\" : \"Hello.\"");

    // Texts with quotes, backslashes and line breaks are written so that they read back.
    const std::string awkward = "Say \"hi\" \\ then\nstop.";
    GetLocalizedString(awkward.c_str());
    const std::string afterAwkward = Read(missing);

    // A later run (the file is read again at initialisation) appends nothing.
    Locale_Shutdown();
    GetLocalizedString(hello);
    GetLocalizedString(awkward.c_str());
    EXPECT_EQ(Read(missing), afterAwkward);

    // The file is a catalogue whose values are the English texts.
    TQRDB* db = TQRDB_Create();
    EXPECT_TRUE(TQRDB_LoadTextFile(db, missing.c_str()));
    char* key = Locale_EscapeKey(awkward.c_str());
    char* value = TQRDB_GetString(db, key);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(std::string(value), awkward);
    std::free(value);
    std::free(key);
    TQRDB_Free(db);
}

// The missing-key file is a catalogue that anyone may edit: a wildcard line in it is one more
// recorded key, not a pattern that takes the place of every key it would match.
TEST_F(LocaleTest, WildcardLinesInTheMissingFileStopNoRecording) {
    WriteResource("tq.asc", "Known = \"known\"\n");
    UseResources();
    const std::string missing = Path("missing.asc");
    const std::string seeded = "\"*\" : \"any\"\nDate.* : \"dates\"\n.. : \"deep\"\n\"Hello\\.\" : \"Hello.\"";
    Write(missing, seeded);
    setenv("LOCALE_MISSING", missing.c_str(), 1);

    GetLocalizedString("Hello.");  // recorded exactly before: nothing appended
    GetLocalizedString("Goodbye.");
    GetLocalizedString("*");       // the text of a star is a key of its own, escaped
    char* name = Locale_Get(nullptr, nullptr, "Date.WeekDays.3");
    std::free(name);
    char* deep = Locale_Get(nullptr, nullptr, "A.B");
    std::free(deep);
    EXPECT_EQ(Read(missing), seeded + "\n\"Goodbye\\.\" : \"Goodbye.\"" + "\n\"\\*\" : \"*\"" +
                                 "\n\"Date.WeekDays.3\" : \"3\"" + "\n\"A.B\" : \"B\"");

    // Each is recorded once, also across runs.
    const std::string once = Read(missing);
    GetLocalizedString("Goodbye.");
    GetLocalizedString("*");
    Locale_Shutdown();
    GetLocalizedString("Goodbye.");
    name = Locale_Get(nullptr, nullptr, "Date.WeekDays.3");
    std::free(name);
    EXPECT_EQ(Read(missing), once);
}

TEST_F(LocaleTest, FormatsUseOnlyTranslationsWithTheSameConversions) {
    WriteResource("tq.asc",
                  "\"%d marks on %s\" = \"%d repères sur %s\"\n"
                  "\"%s of %d\" = \"%d de %s\"\n"
                  "\"Total %d\" = \"Total %d%n\"\n"
                  "\"Width %5\\.2f\" = \"Largeur %.1f\"\n");
    UseResources();
    EXPECT_STREQ(Locale_Format("%d marks on %s", 3, "A1"), "3 repères sur A1");
    EXPECT_STREQ(Locale_Format("%s of %d", "page", 2), "page of 2");  // swapped conversions: English
    EXPECT_STREQ(Locale_Format("Total %d", 7), "Total 7");            // "%n" is never accepted
    EXPECT_STREQ(Locale_Format("Width %5.2f", 1.25), "Largeur 1.2");  // widths may differ, types not
    EXPECT_STREQ(Locale_Format("Untranslated %d", 9), "Untranslated 9");

    const struct {
        const char* original;
        const char* translation;
        bool match;
    } cases[] = {
        {"%s", "%s", true},          {"%d %s", "%i  %s", true},     {"%d", "%u", false},
        {"%d", "%ld", false},        {"%s", "%s %s", false},        {"%%", "100%%", true},
        {"%*d", "%d", false},        {"%s", "%1$s", false},         {"%d", "%", false},
        {"%x", "%X", true},          {"%c", "%s", false},           {"plain", "simple", true},
    };
    for (const auto& c : cases) EXPECT_EQ(Locale_FormatsMatch(c.original, c.translation), c.match) << c.translation;
}

TEST_F(LocaleTest, LongResultsAreCutAtACharacterBoundary) {
    std::string value;
    while (value.size() < kLocaleTextBufferSize + 10) value += "é";
    WriteResource("tq.asc", "Long = \"" + value + "\"\n");
    UseResources();
    const std::string result = Translate("Long");
    EXPECT_LT(result.size(), kLocaleTextBufferSize);
    EXPECT_EQ(result.size() % 2, 0u);  // whole two-byte characters only
    const std::string formatted = Locale_Format("%s", value.c_str());
    EXPECT_LT(formatted.size(), kLocaleTextBufferSize);
    EXPECT_EQ(formatted.size() % 2, 0u);
}

TEST_F(LocaleTest, TranslateFindsTheKeyOfATranslation) {
    WriteResource("tq.asc", "Open = Ouvrir\n\"Save As\\.\\.\\.\" = \"Enregistrer sous...\"\nDefaults.Close = Fermer\n");
    UseResources();
    EXPECT_EQ(Locale_Translate("Ouvrir"), nullptr);  // nothing loaded before the first look-up
    Translate("Open");
    ASSERT_NE(Locale_Translate("Ouvrir"), nullptr);
    EXPECT_STREQ(Locale_Translate("Ouvrir"), "Open");
    EXPECT_STREQ(Locale_Translate("Enregistrer sous..."), "Save As...");
    EXPECT_STREQ(Locale_Translate("Fermer"), "Close");
    EXPECT_EQ(Locale_Translate("Inconnu"), nullptr);
}

}  // namespace
