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

#include "host/Host.h"
#include "localisation/Locale.h"
#include "localisation/LocalizationClient.h"
#include "localisation/Text_Utils.h"
#include "platform/BundleResources.h"
#include "platform/PreferredLanguages.h"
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
    void SetUp() override {
        unsetenv("TQLANG");
        unsetenv("LOCALE_PATH");
        unsetenv("LOCALE_MISSING");
        platform::SetPreferredLanguages({"en"});
        platform::ClearBundleResourcesFound();
    }
};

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
    platform::SetPreferredLanguages({"pt-BR"});
    ASSERT_EQ(host.Startup(), 0);
    EXPECT_STREQ(Locale_GetLocale(), "pt_BR");  // no pt_BR catalogue shipped: the English one is used

    for (const char* text : {"Legal Notices...", "Add kelvo Register Marks...", "Create Line Type Layers", "OK"}) {
        const char* translation = GetLocalizedString(text);
        EXPECT_NE(translation, text) << text;  // found in a catalogue, not the caller's own text
        EXPECT_STREQ(translation, text);
    }
    const char* unknown = "Not a text of this plug-in.";
    EXPECT_EQ(GetLocalizedString(unknown), unknown);

    EXPECT_EQ(host.Shutdown(), 0);
    EXPECT_EQ(Locale_GetLocale(), nullptr);  // the plug-in object shut the locale layer down
}

TEST_F(PluginLocalisation, DirohostTakesTheInteractionAndLanguageOptions) {
    const std::string command = std::string(FYRNEL_DIROHOST) + " --plugin " + kBundle + " --host-version " +
                                std::to_string(FYRNEL_TEST_HOST_VERSION) +
                                " --no-interaction --preferred-languages pt-BR,en > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

class PluginAlerts : public PluginLocalisation {
protected:
    void StartWithCatalogue(dh::Host& host) {
        host.UseEntryPoint(PluginMain);
        ASSERT_EQ(host.Startup(), 0);
        // A domain of test texts, loaded next to the plug-in's own.
        const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "alert-texts";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "alerts.asc")
            << "\"Could not place %d marks on %s\\.\" = \"Impossible de placer %d repères sur %s.\"\n"
               "\"Layer %s is locked\\.\" = \"Le calque %d est verrouillé.\"\n"
               "\"Plain text\\.\" = \"Texte simple.\"\n";
        setenv("LOCALE_PATH", folder.string().c_str(), 1);
        Locale_AddDomain("alerts");
    }
};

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
    EXPECT_LE(text.size(), 511u);
    EXPECT_GE(text.size(), 510u);
    char copy[600];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    EXPECT_TRUE(Text_TruncateInvalidUTF8(copy));  // not cut inside a character
    // Without '%' the text is not formatted, so it is not cut either.
    host.Shutdown();
}

TEST_F(PluginAlerts, RefusedInteractionShowsNothing) {
    dh::HostOptions options = Options();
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
    options.refusedSuites.insert("AS User Interaction Suite");
    dh::Host host(options);
    StartWithCatalogue(host);
    ShowErrorAlert("Plain text.");
    ASSERT_EQ(host.Alerts().size(), 1u);
    EXPECT_EQ(host.Alerts()[0].text, "Texte simple.");
    const auto attempts = [&] {
        return std::count_if(host.Log().Lines().begin(), host.Log().Lines().end(), [](const std::string& line) {
            return line.rfind("acquire AS User Interaction Suite", 0) == 0;
        });
    };
    const auto before = attempts();
    EXPECT_TRUE(IsUserInteractionAllowed());
    EXPECT_EQ(attempts(), before + 1);
    host.Shutdown();
}

}  // namespace
