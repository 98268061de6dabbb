// The translated side of an item's text: with a catalogue that has the text, the widget shows the
// translation while the item keeps the English text it was given, and either side set back again
// shows the same.
#include <QLabel>
#include <QListWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

#include "dialogs/TQADM_Label.h"
#include "dialogs/TQADM_ListBox.h"
#include "dialogs/TQADM_ListEntry.h"
#include "dialogs/TQADM_PushButtons.h"
#include "localisation/Locale.h"
#include "localisation/LocalizationClient.h"
#include "tests/dialogs/DialogTestFixture.h"

namespace dialogtest {
namespace {

using namespace qTQADM;
namespace fs = std::filesystem;

// Loads a Brazilian Portuguese catalogue of the plug-in's domain for the test's duration and gives
// the plug-in back its own catalogues after it.
class TranslatedCatalogue {
public:
    explicit TranslatedCatalogue(const std::string& entries) {
        fFolder = fs::temp_directory_path() / ("fyrnel-item-text-" + std::to_string(::getpid()));
        const fs::path resources = fFolder / "fyrnel.aip/Contents/Resources";
        fs::create_directories(resources / "pt_BR.lproj");
        std::ofstream(resources / "fyrnel.asc") << "";
        std::ofstream(resources / "pt_BR.lproj/fyrnel.asc") << entries;
        fLanguage = Saved("TQLANG");
        fPath = Saved("LOCALE_PATH");
        Locale_Shutdown();
        setenv("TQLANG", "pt_BR", 1);
        setenv("LOCALE_PATH", resources.string().c_str(), 1);
        Locale_AddDomain("fyrnel");
    }
    ~TranslatedCatalogue() {
        Locale_Shutdown();
        Restore("TQLANG", fLanguage);
        Restore("LOCALE_PATH", fPath);
        LoadLocalization("fyrnel");
        fs::remove_all(fFolder);
    }

private:
    static std::optional<std::string> Saved(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    fs::path fFolder;
    std::optional<std::string> fLanguage;
    std::optional<std::string> fPath;
};

constexpr const char* kEnglish = "Save changes";
constexpr const char* kTranslated = "Salvar alterações";

TEST(ItemText, TheWidgetShowsTheTranslationAndTheItemKeepsTheEnglishText) {
    const TranslatedCatalogue catalogue("\"Save changes\" = \"Salvar alterações\"\n");
    ASSERT_STREQ(GetLocalizedString(kEnglish), kTranslated);

    TestDialog dialog;
    auto* button = new TQADM_TextPushButton(&dialog, "");
    auto* label = new TQADM_Label(&dialog, kEnglish, true);
    auto* list = new TQADM_ListBox(&dialog, false);
    auto* entry = new TQADM_ListEntry(list, kEnglish, true);
    button->SetText(kEnglish, true, false);
    button->SetTipString(kEnglish, true, false);

    EXPECT_EQ(button->text(), QString::fromUtf8(kTranslated));
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(kTranslated));
    EXPECT_EQ(label->text(), QString::fromUtf8(kTranslated));
    EXPECT_EQ(entry->text(), QString::fromUtf8(kTranslated));

    char buffer[64];
    for (TQADM_Item* item : {static_cast<TQADM_Item*>(button), static_cast<TQADM_Item*>(label)}) {
        item->GetText(buffer, sizeof buffer, false);
        EXPECT_STREQ(buffer, kEnglish) << "the text as given";
        item->GetText(buffer, sizeof buffer, true);
        EXPECT_STREQ(buffer, kTranslated) << "the text as shown";
    }
    entry->GetText(buffer, sizeof buffer, false);
    EXPECT_STREQ(buffer, kEnglish);
    entry->GetText(buffer, sizeof buffer, true);
    EXPECT_STREQ(buffer, kTranslated);

    char16_t wide[32];
    button->GetText(wide, 32, true);
    EXPECT_EQ(std::u16string(wide), u"Salvar alterações");

    // A buffer that ends inside a character of the translation keeps only whole characters.
    char cut[15];  // "Salvar altera" is 13 bytes and "ç" two more
    button->GetText(cut, sizeof cut, true);
    EXPECT_STREQ(cut, "Salvar altera");

    // Round trips: the text as given, set again translated, and the text as shown, set again as it
    // is, both show the translation once more and never the English text or a second translation.
    button->GetText(buffer, sizeof buffer, false);
    button->SetText(buffer, true, false);
    EXPECT_EQ(button->text(), QString::fromUtf8(kTranslated));
    button->GetText(buffer, sizeof buffer, true);
    button->SetText(buffer, false, false);
    EXPECT_EQ(button->text(), QString::fromUtf8(kTranslated));
    button->GetText(buffer, sizeof buffer, false);
    EXPECT_STREQ(buffer, kTranslated) << "now kept as given";

    // A text the catalogue does not have is shown as it is.
    button->SetText("Discard", true, false);
    EXPECT_EQ(button->text(), QStringLiteral("Discard"));
}

}  // namespace
}  // namespace dialogtest
