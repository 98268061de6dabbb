// The line types' messages to the user: the English text is translated and shown in a critical
// message dialog with an empty title and one "OK" button.
#pragma once

#include <functional>
#include <string>

void ShowMessage(const char* text);
// Shows a text that the caller has translated already (for example one that names a file).
void ShowTranslatedMessage(const std::string& text);

// Where the messages go: the alert by default. A test puts a recorder here to see which message
// appeared without running the alert's event loop; an empty function puts the alert back.
using LineTypeMessageSink = std::function<void(const std::string& shownText)>;
void SetLineTypeMessageSink(LineTypeMessageSink sink);

// The texts the line types show or return, each its own catalogue key.
namespace LineTypeText {
constexpr const char* kDefinitionNotFound =
    "The Line Type Definition file was not found, please re-install the Morvane fyrnel plug-in.";
constexpr const char* kDefinitionCorrupt =
    "The Line Type Definition file seems corrupt and could not be read, please re-install the Morvane fyrnel "
    "plug-in.";
constexpr const char* kNameTooLong = "The name of a line type can not be longer than 31 characters.";
constexpr const char* kNameWithSeparator = "The name of a line type can not contain the character \"|\".";
constexpr const char* kNameEmpty = "The name of a line type can not be empty.";
constexpr const char* kNoPresetsFolder = "The presets folder does not exist.";
constexpr const char* kPresetsNotWritten = "The custom layer file could not be written in the presets folder.";
// Why a save was refused or failed, shown below kPresetsNotWritten: the file's path, then the reason.
constexpr const char* kPresetsKept = "The file \"%s\" was left as it is because it could not be read: %s";
constexpr const char* kPresetsWriteFailed = "The file \"%s\" could not be replaced (%s).";
constexpr const char* kPresetsColourNotWritten = "The colour of the line type \"%s\" could not be written.";
constexpr const char* kPresetsFolderIsFile = "\"%s\" is a file, where the presets folder should be.";
// Shown when the preferences open on a presets file that could not be read, followed by
// kPresetsCannotBeRead.
constexpr const char* kPresetsNotRead =
    "The custom line types could not be read. Changes to them will not be saved, and the file is kept as it is.";
constexpr const char* kPresetsCannotBeRead = "The file \"%s\" could not be read: %s";
// Shown below kNameTooLong when the preferences read names longer than 31 characters: the file, then
// the names as they are stored.
constexpr const char* kLongNamesShortened =
    "The file \"%s\" holds line types with longer names. They are shown shortened, and they are saved with "
    "their full names unless you change them: %s";
// Why a presets file could not be read.
constexpr const char* kPresetsUnreadable = "The file could not be read, or it is too large or too deeply nested.";
constexpr const char* kPresetsNotJson = "The file is not valid JSON.";
constexpr const char* kPresetsNoCustomGroup = "The file has no group \"Custom\" inside \"Groups\".";
constexpr const char* kPresetsBadEntry = "One or more of its entries are not line types this version can read.";
constexpr const char* kNotConverted = "One or more objects could not be converted.";
constexpr const char* kLayersLockedOrHidden =
    "Could not move selection because one or more line type layers are locked or hidden.";
constexpr const char* kNotMoved = "One or more objects could not be moved to a Line Type Layer.";
}  // namespace LineTypeText
