// The line types' messages to the user: the English text is translated and shown in an alert with
// one "OK" button.
#pragma once

void ShowMessage(const char* text);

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
constexpr const char* kNotConverted = "One or more objects could not be converted.";
constexpr const char* kLayersLockedOrHidden =
    "Could not move selection because one or more line type layers are locked or hidden.";
constexpr const char* kNotMoved = "One or more objects could not be moved to a Line Type Layer.";
}  // namespace LineTypeText
