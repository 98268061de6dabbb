// The plug-in's localisation in the simulated host: start-up points the locale layer at the
// bundle's catalogues and loads "fyrnel"; alerts go through the host's user suite only when the
// host allows interaction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "AITool.h"
#include "host/Host.h"
#include "host/Registrations.h"
#include "localisation/Locale.h"
#include "localisation/LocalizationClient.h"
#include "localisation/Text_Utils.h"
#include "platform/BundleResources.h"
#include "platform/PreferredLanguages.h"
#include "wrapper/HXW_AIMenu.h"
#include "wrapper/HXW_AIPlugin.h"
#include "wrapper/HXW_AITool.h"
#include "wrapper/PluginMain.h"

namespace {

const std::string kBundle = FYRNEL_TEST_BUNDLE;
const std::string kResources = kBundle + "/Contents/Resources";

dh::HostOptions Options() {
    dh::HostOptions options;
    options.hostVersion = FYRNEL_TEST_HOST_VERSION;
    options.pluginBundle = kBundle;
    return options;
}

class PluginLocalisation : public testing::Test {
protected:
    // Clears the variables that start-up sets and the locale layer reads, sets English as the only
    // preferred language and empties the record of bundle lookups. Tests in one process therefore
    // never see locale state left by an earlier test.
    void SetUp() override {
        unsetenv("TQLANG");
        unsetenv("LOCALE_PATH");
        unsetenv("LOCALE_MISSING");
        platform::SetPreferredLanguages({"en"});
        platform::ClearBundleResourcesFound();
    }
};

// Load and Startup run the plug-in without UseEntryPoint. The two lookups found in the
// bundle-resource record show that tq.asc and fyrnel.asc were both taken from the loaded bundle's
// Resources folder. With only "en" preferred, TQLANG becomes "Bundle", the value GetUILanguage
// gives for every language other than Brazilian Portuguese.
TEST_F(PluginLocalisation, StartupLoadsTheBundleCataloguesThroughTheLoadedBundle) {
    dh::Host host(Options());
    host.Load();
    ASSERT_EQ(host.Startup(), 0);
    EXPECT_EQ(std::string(std::getenv("LOCALE_PATH")), kResources);
    EXPECT_STREQ(std::getenv("TQLANG"), "Bundle");
    const std::vector<std::string> found = platform::BundleResourcesFound();
    EXPECT_NE(std::find(found.begin(), found.end(), kResources + "/tq.asc"), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), kResources + "/fyrnel.asc"), found.end());
    EXPECT_EQ(host.Shutdown(), 0);
}

TEST_F(PluginLocalisation, TextsTranslateThroughTheBundleCatalogue) {
    dh::Host host(Options());
    host.UseEntryPoint(PluginMain);
    // pt-BR is set before Startup because start-up reads the preferred languages once to choose
    // the locale.
    platform::SetPreferredLanguages({"pt-BR"});
    ASSERT_EQ(host.Startup(), 0);
    EXPECT_STREQ(Locale_GetLocale(), "pt_BR");  // no pt_BR catalogue shipped: the English one is used

    for (const char* text : {"Legal Notices...", "Add kelvo Register Marks...", "Create Line Type Layers", "OK"}) {
        const char* translation = GetLocalizedString(text);
        // A pointer different from the caller's shows the text was found in a catalogue. The equal
        // contents then show that the English catalogue maps each of these texts to itself.
        EXPECT_NE(translation, text) << text;  // found in a catalogue, not the caller's own text
        EXPECT_STREQ(translation, text);
    }
    const char* unknown = "Not a text of this plug-in.";
    // A text in no catalogue comes back as the caller's own pointer, not as a copy.
    EXPECT_EQ(GetLocalizedString(unknown), unknown);

    EXPECT_EQ(host.Shutdown(), 0);
    EXPECT_EQ(Locale_GetLocale(), nullptr);  // the plug-in object shut the locale layer down
}

// A copy of the bundle's resources with a Brazilian Portuguese catalogue beside them, in a folder
// of the test's own, and the plug-in started on it for a user whose first language is pt-BR.
class TranslatedRegistrations : public PluginLocalisation {
protected:
    void SetUp() override {
        PluginLocalisation::SetUp();
        // The folder name carries the process id and the host version, so parallel processes and
        // the runs for different host versions each get their own copy. remove_all first clears
        // whatever an interrupted earlier run left at this path.
        fBundle = std::filesystem::path(testing::TempDir()) /
                  ("fyrnel-translated-" + std::to_string(::getpid()) + "-" + std::to_string(FYRNEL_TEST_HOST_VERSION)) /
                  "fyrnel.aip";
        std::filesystem::remove_all(fBundle);
        std::filesystem::create_directories(fBundle / "Contents");
        // The whole Resources folder is copied so that tq.asc and fyrnel.asc are still found; only
        // the pt_BR.lproj catalogue is new.
        std::filesystem::copy(kResources, fBundle / "Contents/Resources", std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(fBundle / "Contents/Resources/pt_BR.lproj");
        // In each line the key escapes '.' with a backslash and the translation does not, as in
        // the other catalogues these tests write. The keys are the exact menu, group and tool
        // texts registered below.
        std::ofstream(fBundle / "Contents/Resources/pt_BR.lproj/fyrnel.asc")
            << "\"Add kelvo Register Marks\\.\\.\\.\" = \"Adicionar marcas de registro kelvo...\"\n"
               "\"Cut/Crease\" = \"Corte/Vinco\"\n"
               "\"-Separator\" = \"-Separador\"\n"
               "\"kelvo Register Round Mark Tool\" = \"Ferramenta de marca redonda kelvo\"\n"
               "\"Morvane\" = \"Morvane BR\"\n";
    }
    // Removes the per-process parent folder, not only fyrnel.aip, so nothing of the copy outlives
    // the test.
    void TearDown() override { std::filesystem::remove_all(fBundle.parent_path()); }

    dh::HostOptions TranslatedOptions() const {
        dh::HostOptions options = Options();
        options.pluginBundle = fBundle.string();
        return options;
    }

    std::filesystem::path fBundle;
};

TEST_F(TranslatedRegistrations, MenuTitlesAndToolTipsReachTheHostTranslated) {
    // pt-BR comes first, so the UI language is pt_BR and the pt_BR.lproj catalogue beside the
    // bundle is loaded at start-up.
    platform::SetPreferredLanguages({"pt-BR", "en"});
    dh::Host host(TranslatedOptions());
    host.UseEntryPoint(PluginMain);
    ASSERT_EQ(host.Startup(), 0);
    // The plug-in object that PluginMain's start-up created. The menus and tools below are
    // registered through it after start-up, and each text is translated when it reaches the host.
    HXW_AIPlugin* plugin = HXW_CurrentPlugin();
    ASSERT_NE(plugin, nullptr);

    auto* marks = new HXW_AIMenu(plugin, "Window Utilities", "Add kelvo Register Marks...", 0);
    plugin->AddMenu(marks);
    auto* slashed = new HXW_AIMenu(plugin, "Window Utilities", "Cut/Crease", 0);
    plugin->AddMenu(slashed);
    auto* separator = new HXW_AIMenu(plugin, "Window Utilities", "-Separator", 0);
    plugin->AddMenu(separator);
    auto* untranslated = new HXW_AIMenu(plugin, "Window Utilities", "Legal Notices...", 0);
    plugin->AddMenu(untranslated);
    // Registers a menu group hung from an item titled "Morvane". The group's item is translated
    // like any other menu title.
    ASSERT_EQ(HXW_AddMenuGroupSimple(plugin->GetPluginRef(), "Morvane", nullptr, 1), 0);
    AIAddToolData data;
    // data.title is given, yet the tool's title below stays the caller's text; only the tooltip is
    // translated.
    data.title = ai::UnicodeString("kelvo Register Round Mark Tool");
    plugin->AddTool(new HXW_AITool(plugin, "kelvo Round Mark", "kelvo Register Round Mark Tool", 1, 16201, &data));

    const dh::Registrations& ui = host.UI();
    // Returns a marker text naming the key when no item has that key, so a failure shows which
    // item is missing instead of an empty string.
    const auto title = [&](const std::string& key) -> std::string {
        for (const auto& item : ui.menuItems) {
            if (item->key == key) return item->title;
        }
        return "(no item " + key + ")";
    };
    EXPECT_EQ(title("Add kelvo Register Marks..."), "Adicionar marcas de registro kelvo...");
    EXPECT_EQ(title("Cut-Crease"), "Corte/Vinco");      // the key loses its '/', the title is translated
    EXPECT_EQ(title("-Separator"), "-Separator");       // shown as it is
    EXPECT_EQ(title("Legal Notices..."), "Legal Notices...");  // no translation: the English text
    EXPECT_EQ(title("Morvane"), "Morvane BR");          // the item a menu group hangs from
    // FindToolByText matches the tool's first text, "kelvo Round Mark", not its tooltip.
    const dh::ToolRecord* tool = ui.FindToolByText("kelvo Round Mark");
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->tooltip, "Ferramenta de marca redonda kelvo");
    EXPECT_EQ(tool->title, "kelvo Register Round Mark Tool");  // the caller's title, as given
    EXPECT_EQ(host.Shutdown(), 0);
}

// The same plug-in for an English user: the catalogue beside it is not used.
TEST_F(TranslatedRegistrations, AnotherLanguageKeepsTheEnglishTexts) {
    // Neither de nor en gives pt_BR, so the language is "Bundle" and the pt_BR.lproj catalogue in
    // the copy is left unused.
    platform::SetPreferredLanguages({"de", "en"});
    dh::Host host(TranslatedOptions());
    host.UseEntryPoint(PluginMain);
    ASSERT_EQ(host.Startup(), 0);
    HXW_AIPlugin* plugin = HXW_CurrentPlugin();
    ASSERT_NE(plugin, nullptr);
    auto* marks = new HXW_AIMenu(plugin, "Window Utilities", "Add kelvo Register Marks...", 0);
    plugin->AddMenu(marks);
    // Null tool data here; the tooltip still comes from the second text and stays English.
    plugin->AddTool(new HXW_AITool(plugin, "kelvo Round Mark", "kelvo Register Round Mark Tool", 1, 16201, nullptr));
    ASSERT_FALSE(host.UI().menuItems.empty());
    // back() is the most recently registered item, the one added on the line above.
    EXPECT_EQ(host.UI().menuItems.back()->title, "Add kelvo Register Marks...");
    const dh::ToolRecord* tool = host.UI().FindToolByText("kelvo Round Mark");
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->tooltip, "kelvo Register Round Mark Tool");
    EXPECT_EQ(host.Shutdown(), 0);
}

class PluginAlerts : public PluginLocalisation {
protected:
    // Start-up runs first so the plug-in's own catalogues are loaded before the test domain. An
    // ASSERT failing in this helper only returns from the helper, and the calling test goes on.
    void StartWithCatalogue(dh::Host& host) {
        host.UseEntryPoint(PluginMain);
        ASSERT_EQ(host.Startup(), 0);
        // A domain of test texts, loaded next to the plug-in's own; a folder of this process's own,
        // since the programs of every host version run side by side.
        const std::filesystem::path folder =
            std::filesystem::path(testing::TempDir()) / ("alert-texts-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // Three entries: one with two conversions, one whose translation asks for %d where the
        // source has %s, and one with no conversions.
        std::ofstream(folder / "alerts.asc")
            << "\"Could not place %d marks on %s\\.\" = \"Impossible de placer %d repères sur %s.\"\n"
               "\"Layer %s is locked\\.\" = \"Le calque %d est verrouillé.\"\n"
               "\"Plain text\\.\" = \"Texte simple.\"\n";
        // LOCALE_PATH is changed just before Locale_AddDomain so that the "alerts" domain is found
        // in the test folder, not in the bundle.
        setenv("LOCALE_PATH", folder.string().c_str(), 1);
        Locale_AddDomain("alerts");
    }
};

// Each alert's text is translated, then formatted with the caller's arguments. host.Alerts() keeps
// the kind and the final text of every alert in the order shown.
TEST_F(PluginAlerts, AllowedInteractionShowsTranslatedFormattedText) {
    dh::Host host(Options());
    StartWithCatalogue(host);
    ShowErrorAlert("Could not place %d marks on %s.", 3, "Artboard 1");
    ShowWarningAlert("Plain text.");
    ShowWarningAlert("Layer %s is locked.", "Cut");  // the translation asks for a number: English
    ASSERT_EQ(host.Alerts().size(), 3u);
    EXPECT_EQ(host.Alerts()[0].kind, "error");
    EXPECT_EQ(host.Alerts()[0].text, "Impossible de placer 3 repères sur Artboard 1.");
    EXPECT_EQ(host.Alerts()[1].kind, "warning");
    EXPECT_EQ(host.Alerts()[1].text, "Texte simple.");
    // The translation's conversions do not match the source's, so the English text is formatted
    // instead.
    EXPECT_EQ(host.Alerts()[2].text, "Layer Cut is locked.");
    host.Shutdown();
}

TEST_F(PluginAlerts, FormattedMessagesAreCutAt511Bytes) {
    dh::Host host(Options());
    StartWithCatalogue(host);
    std::string name;
    while (name.size() < 600) name += "\xC3\xA9";  // two-byte characters
    ShowErrorAlert("Could not place %d marks on %s.", 1, name.c_str());
    ASSERT_EQ(host.Alerts().size(), 1u);
    const std::string& text = host.Alerts()[0].text;
    // The formatted text is well over 511 bytes. The cut lands on a character boundary, so at most
    // one byte more than the limit is dropped, which gives 510 or 511 bytes.
    EXPECT_LE(text.size(), 511u);
    EXPECT_GE(text.size(), 510u);
    char copy[600];
    // A writable copy, terminator included, since Text_TruncateInvalidUTF8 cuts its argument in
    // place. The 600-byte buffer holds any text of up to 511 bytes.
    std::memcpy(copy, text.c_str(), text.size() + 1);
    EXPECT_TRUE(Text_TruncateInvalidUTF8(copy));  // not cut inside a character
    // Without '%' the text is not formatted, so it is not cut either.
    host.Shutdown();
}

TEST_F(PluginAlerts, RefusedInteractionShowsNothing) {
    dh::HostOptions options = Options();
    // refuseInteraction makes the host deny interaction, so both alerts, formatted or not, are
    // dropped without reaching the host.
    options.refuseInteraction = true;
    dh::Host host(options);
    StartWithCatalogue(host);
    EXPECT_FALSE(IsUserInteractionAllowed());
    ShowErrorAlert("Plain text.");
    ShowWarningAlert("Could not place %d marks on %s.", 1, "x");
    EXPECT_TRUE(host.Alerts().empty());
    host.Shutdown();
}

TEST_F(PluginAlerts, MissingInteractionSuiteAllowsAlertsAndIsAskedForAgain) {
    dh::HostOptions options = Options();
    // The host refuses to hand out the interaction suite. Without it, interaction counts as
    // allowed, and the alert is still shown translated.
    options.refusedSuites.insert("AS User Interaction Suite");
    dh::Host host(options);
    StartWithCatalogue(host);
    ShowErrorAlert("Plain text.");
    ASSERT_EQ(host.Alerts().size(), 1u);
    EXPECT_EQ(host.Alerts()[0].text, "Texte simple.");
    const auto attempts = [&] {
        return std::count_if(host.Log().Lines().begin(), host.Log().Lines().end(), [](const std::string& line) {
            // rfind at position 0 is a prefix test: only lines starting with the acquire message
            // are counted.
            return line.rfind("acquire AS User Interaction Suite", 0) == 0;
        });
    };
    const auto before = attempts();
    EXPECT_TRUE(IsUserInteractionAllowed());
    // Exactly one more acquire attempt shows the missing suite is not remembered: each call asks
    // the host again.
    EXPECT_EQ(attempts(), before + 1);
    host.Shutdown();
}

}  // namespace
