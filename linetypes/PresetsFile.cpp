// The user's presets file "CustomLayerDefinition": reading the group "Custom" for the palette and
// the preferences, and saving it without losing anything else the file holds.
#include <algorithm>
#include <exception>
#include <locale>
#include <sstream>

#include <boost/property_tree/json_parser.hpp>

#include "linetypes/JsonLimits.h"
#include "linetypes/LineTypeDefinitions.h"
#include "linetypes/LineTypeMessages.h"
#include "linetypes/LineTypeNames.h"
#include "linetypes/PresetsFolder.h"
#include "localisation/Locale.h"
#include "localisation/LocalizationClient.h"
#include "wrapper/HXW_Paths.h"

namespace {

std::string Translated(const char* text) { return GetLocalizedString(text); }
// The format is one of the line types' own texts with one or two "%s"; a translation is used only
// when it asks for the same.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string Translated(const char* format, const std::string& first, const std::string& second = std::string()) {
    return Locale_Format(format, first.c_str(), second.c_str());
}
#pragma GCC diagnostic pop

// The write-failure alert, followed by which file and why.
void ShowWriteFailure(const std::string& detail) {
    ShowTranslatedMessage(Translated(LineTypeText::kPresetsNotWritten) + "\n\n" + detail);
}

std::string PresetsPath(const std::string& folder) { return LineTypeFilePath(folder, kCustomLayerDefinition); }

// The file's group "Custom", or null.
const LineTypeTree* CustomGroupOf(const LineTypeTree& root) {
    const auto groups = root.get_child_optional("Groups");
    const auto custom = groups ? groups->get_child_optional("Custom") : boost::none;
    return custom ? &*custom : nullptr;
}

// An entry of "Custom" that cannot stand as a JSON text of its own: a plain value.
bool IsPlainValue(const LineTypeTree& node) { return node.empty() && !node.data().empty(); }

// The presets file at the path: its state, the reason when it could not be read, and the whole
// file when it could.
PresetsFileState LoadPresets(const std::string& path, LineTypeTree& tree, const char** reason) {
    const auto unreadable = [&](const char* why) {
        if (reason) *reason = why;
        tree.clear();
        return PresetsFileState::kIncomplete;
    };
    if (!PathExists(path)) return PresetsFileState::kMissing;
    try {
        ReadJsonFile(path, tree);
    } catch (const boost::property_tree::json_parser_error&) {
        return unreadable(LineTypeText::kPresetsNotJson);
    } catch (const std::exception&) {
        return unreadable(LineTypeText::kPresetsUnreadable);
    }
    const LineTypeTree* custom = CustomGroupOf(tree);
    if (!custom) return unreadable(LineTypeText::kPresetsNoCustomGroup);
    if (IsPlainValue(*custom)) return unreadable(LineTypeText::kPresetsBadEntry);
    for (const auto& child : *custom) {
        if (IsPlainValue(child.second)) return unreadable(LineTypeText::kPresetsBadEntry);
        try {
            ReadColorDefinition(child.second);
        } catch (...) {
            return unreadable(LineTypeText::kPresetsBadEntry);
        }
    }
    return PresetsFileState::kComplete;
}

// One line type's JSON text, compact: two entries with the same text are the same line type.
std::string EntryText(const LineTypeTree& entry) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    boost::property_tree::write_json(text, entry, false);
    return text.str();
}

// An entry of the file as it was read, with the text of the line type the readers made of it (its
// name cut for display): a line type of the group with that text is this entry, left alone.
struct ReadEntry {
    std::string shownText;
    const LineTypeTree* original;
    bool taken;
};

std::vector<ReadEntry> ReadEntriesOf(const LineTypeTree& custom) {
    std::vector<ReadEntry> entries;
    for (const auto& child : custom) {
        try {
            LineType shown = ReadColorDefinition(child.second);
            shown.name = ShortenedLineTypeName(shown.name);
            LineTypeTree written;
            WriteColorDefinition(written, shown);
            entries.push_back({EntryText(written), &child.second, false});
        } catch (const std::exception&) {
        }
    }
    return entries;
}

std::string QuotedNames(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "\"" : ", \"") + name + "\"";
    return list;
}

}  // namespace

bool ReadCustomLayerDefinition(LineTypeGroup& group, bool quiet) {
    return ReadCustomLayerDefinitionIn(GetPresetsFolder(), group, quiet);
}

bool ReadCustomLayerDefinitionIn(const std::string& presetsFolder, LineTypeGroup& group, bool quiet) {
    if (presetsFolder.empty()) return false;
    group.name = "Custom";
    group.lineTypes.clear();
    const std::string path = PresetsPath(presetsFolder);
    if (!PathExists(path)) return false;
    std::vector<LineType> read;
    try {
        LineTypeTree tree;
        ReadJsonFile(path, tree);
        read = ReadPresetsTree(tree, nullptr);
    } catch (const std::exception&) {
        return false;
    }
    std::vector<std::string> cut;
    for (LineType& lineType : read) {
        if (lineType.name.length() > kMaxLineTypeNameLength) {
            if (quiet) continue;
            cut.push_back(lineType.name.as_UTF8());
            lineType.name = ShortenedLineTypeName(lineType.name);
        }
        group.lineTypes.push_back(std::move(lineType));
    }
    if (!cut.empty()) {
        ShowTranslatedMessage(Translated(LineTypeText::kNameTooLong) + "\n\n" +
                              Translated(LineTypeText::kLongNamesShortened, path, QuotedNames(cut)));
    }
    return true;
}

PresetsFileState CheckPresetsFile(const std::string& path, const char** reason) {
    LineTypeTree tree;
    return LoadPresets(path, tree, reason);
}

void ShowPresetsNotRead(const std::string& path, const char* reason) {
    ShowTranslatedMessage(Translated(LineTypeText::kPresetsNotRead) + "\n\n" +
                          Translated(LineTypeText::kPresetsCannotBeRead, path, Translated(reason)));
}

void ShowPresetsKept(const std::string& path, const char* reason) {
    ShowWriteFailure(Translated(LineTypeText::kPresetsKept, path, Translated(reason)));
}

bool WriteCustomLayerDefinition(const LineTypeGroup& group) {
    const std::string makerFolder = HXW_GetSharedDataFolder();
    const std::string folder = GetPresetsFolderIn(makerFolder);
    if (folder.empty()) {
        const std::string obstacle = PresetsFolderObstacle(makerFolder);
        if (!obstacle.empty()) {
            ShowWriteFailure(Translated(LineTypeText::kPresetsFolderIsFile, obstacle));
            return false;
        }
    }
    return WriteCustomLayerDefinitionIn(folder, group);
}

bool WriteCustomLayerDefinitionIn(const std::string& presetsFolder, const LineTypeGroup& group) {
    if (presetsFolder.empty()) {
        ShowMessage(LineTypeText::kNoPresetsFolder);
        return false;
    }
    const std::string path = PresetsPath(presetsFolder);
    // A file that could not be read may hold line types the group lacks: keep it.
    LineTypeTree root;
    const char* reason = nullptr;
    const PresetsFileState state = LoadPresets(path, root, &reason);
    if (state == PresetsFileState::kIncomplete) {
        ShowPresetsKept(path, reason);
        return false;
    }
    std::vector<ReadEntry> read;
    if (state == PresetsFileState::kComplete) read = ReadEntriesOf(*CustomGroupOf(root));

    // The entries the group holds as they were read go back as the file held them (a long name in
    // full); new and changed ones are written from the group.
    LineTypeTree array;
    for (const LineType& lineType : group.lineTypes) {
        LineTypeTree entry;
        try {
            WriteColorDefinition(entry, lineType);
        } catch (const std::exception&) {
            ShowWriteFailure(Translated(LineTypeText::kPresetsColourNotWritten, lineType.name.as_UTF8()));
            return false;
        }
        const std::string text = EntryText(entry);
        const auto same = std::find_if(read.begin(), read.end(),
                                       [&text](const ReadEntry& e) { return !e.taken && e.shownText == text; });
        if (same != read.end()) {
            same->taken = true;
            array.push_back(LineTypeTree::value_type("", *same->original));
            continue;
        }
        if (const char* problem = CheckLineTypeName(lineType.name)) {
            ShowMessage(problem);
            return false;
        }
        array.push_back(LineTypeTree::value_type("", entry));
    }

    // Everything else of an old file stays as it was: its version, groups and members.
    if (!root.get_child_optional("Version")) root.push_front(LineTypeTree::value_type("Version", LineTypeTree("1")));
    if (!root.get_child_optional("Groups")) root.put_child("Groups", LineTypeTree());
    LineTypeTree& groups = root.get_child("Groups");
    if (auto custom = groups.get_child_optional("Custom")) {
        *custom = array;
    } else {
        groups.put_child("Custom", array);
    }
    try {
        ReplaceFileContents(LinkTarget(path), PresetsText(root));
    } catch (const std::exception& e) {
        ShowWriteFailure(Translated(LineTypeText::kPresetsWriteFailed, path, e.what()));
        return false;
    }
    return true;
}
