// The line types' dialogs in the simulated host with the plug-in started from a bundle folder of
// the test's own (the shipped resources, a test translation and the definition file each test
// writes), the user's shared data folder and preferences in a temporary folder, and one dialog
// count held for the whole run so that the Qt application lives from the first test to the last.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/Host.h"

namespace ltdialogs {

namespace fs = std::filesystem;

dh::Host& TheHost();
fs::path Resources();
fs::path SharedFolder();

// What the test catalogue translates: the standard line type "Crease" is shown as "Rillen".
constexpr const char* kTranslatedName = "Crease";
constexpr const char* kTranslation = "Rillen";

// Runs the action on the next modal dialog that becomes the active one, inside its event loop.
// Actions run in the order given; one that opens a nested dialog lets the next action act on it.
void OnNextModal(std::function<void(QDialog&)> action);
size_t PendingModalActions();

// Lets queued events and zero timers run.
void Settle(int ms = 0);

// A row of a list as the user sees it.
struct Row {
    std::string text;
    bool checked;
    bool operator==(const Row& o) const { return text == o.text && checked == o.checked; }
};
std::ostream& operator<<(std::ostream& out, const Row& row);

// The visible rows.
std::vector<Row> Rows(QListWidget* list);
std::vector<std::string> Texts(QListWidget* list);
// The row (visible or not) showing the text, or -1.
int RowOf(QListWidget* list, const std::string& text);
// The user's mouse: a click on the row's text, a double click (after a click, as a user makes it),
// a click on the row's check box, a click with Ctrl held (which deselects a selected row).
void ClickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void DoubleClickRow(QListWidget* list, int row);
void ClickCheckBox(QListWidget* list, int row);
// The push button whose text is the text.
QPushButton* ButtonNamed(QDialog& dialog, const std::string& text);

class LineTypeDialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void WriteDefinition(const std::string& text);
    static void WritePresets(const std::string& text);
    static fs::path PresetsFile();
    static std::optional<std::string> PresetsText();
    // The shown-names preference of the group, if stored.
    static std::optional<std::string> ShownNames(const std::string& group);
    static void PutShownNames(const std::string& group, const std::string& value);
    static std::vector<dh::HostAlert> Alerts();
    // The line types' own messages (a long name read, the presets not written).
    static std::vector<std::string> Messages();
};

// The presets file with the given entries (each a JSON object).
std::string PresetsWith(const std::vector<std::string>& entries);
// A custom line type entry in RGB.
std::string RGBEntry(const std::string& name, double r, double g, double b);

// The definition file most tests open with: "Standard" (Through Cut, Crease), "Router" (Engrave),
// "Default" "Standard".
extern const char* const kDefinition;

}  // namespace ltdialogs
