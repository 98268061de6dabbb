/*
 * Builds the palette's list. CollectPaletteLineTypes reads the definition groups, adds the presets
 * group "Custom" after them when it can be read, and hands them all to CollectShownLineTypes. That
 * function filters each group by its shown-names preference and drops names already taken.
 */
#include "linetypes/PaletteLineTypes.h"

#include <set>

#include "linetypes/LineTypeDefinitions.h"
#include "linetypes/LineTypePreferences.h"
#include "localisation/LocalizationClient.h"

bool CollectPaletteLineTypes(std::vector<LineType>& lineTypes) {
    std::vector<LineTypeGroup> groups;
    std::string defaultGroup;
    std::string error;
    if (!ReadCurveLayerDefinition(groups, defaultGroup, error)) return false;
    LineTypeGroup custom;
    // A presets file that cannot be read only leaves "Custom" out; it does not make the call fail.
    if (ReadCustomLayerDefinition(custom, true)) groups.push_back(std::move(custom));
    CollectShownLineTypes(groups, lineTypes);
    return true;
}

void CollectShownLineTypes(const std::vector<LineTypeGroup>& groups, std::vector<LineType>& lineTypes) {
    std::set<std::string> taken;
    for (const LineTypeGroup& group : groups) {
        std::vector<std::string> shownList;
        ReadSelectedLineTypes(group, shownList);
        const std::set<std::string> shown(shownList.begin(), shownList.end());
        for (const LineType& lineType : group.lineTypes) {
            // The preference holds untranslated names, so the check runs before names of
            // "Standard" are translated.
            if (!shown.count(lineType.name.as_UTF8())) continue;
            LineType entry = lineType;
            if (group.name == "Standard") {
                entry.name = ai::UnicodeString::FromUTF8(GetLocalizedString(lineType.name.as_UTF8().c_str()));
            }
            // Length and uniqueness go by the translated name, so when two groups show the same
            // displayed name, only the first group's entry is kept.
            if (entry.name.length() > kMaxLineTypeNameLength || !taken.insert(entry.name.as_UTF8()).second) continue;
            lineTypes.push_back(std::move(entry));
        }
    }
}
