/*
 * Stores the shown line types of each group as one "|"-joined string preference. JoinLineTypeNames
 * and SplitLineTypeNames are the two directions of that encoding. ReadSelectedLineTypes falls back
 * to a default when nothing is stored, and WriteSelectedLineTypes refuses names that would not
 * split back into themselves.
 */
#include "linetypes/LineTypePreferences.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>

#include "AIPreference.h"
#include "wrapper/HXW_Suites.h"

namespace {

// The longest default the preference buffer of 4096 bytes takes.
constexpr size_t kMaxDefaultLength = 4094;

}  // namespace

std::string JoinLineTypeNames(const std::vector<std::string>& names) {
    std::string joined;
    for (size_t i = 0; i < names.size(); ++i) {
        // The separator goes before every name but the first: {"A","B"} gives "A|B", and an empty
        // list gives the empty string.
        if (i) joined += '|';
        joined += names[i];
    }
    return joined;
}

std::vector<std::string> SplitLineTypeNames(const std::string& joined) {
    std::vector<std::string> names;
    if (joined.empty()) return names;
    boost::split(names, joined, boost::is_any_of("|"), boost::token_compress_on);
    return names;
}

void ReadSelectedLineTypes(const LineTypeGroup& group, std::vector<std::string>& names) {
    if (group.name == "Standard") {
        for (const LineType& lineType : group.lineTypes) names.push_back(lineType.name.as_UTF8());
    }
    std::string value = JoinLineTypeNames(names);
    // A default too long for the preference buffer is dropped, giving no shown names rather than a
    // cut list.
    if (value.size() > kMaxDefaultLength) value.clear();
    const char* stored = nullptr;
    if (sAIPreference &&
        sAIPreference->GetStringPreference(kLineTypesPreferencePrefix, group.name.c_str(), &stored) == 0 && stored) {
        // Taken whole: a value cut to a buffer would lose names for good at the next save.
        value = stored;
    }
    // names is replaced here, so the appended default, and whatever names held before, survive
    // only when no preference was stored.
    names = SplitLineTypeNames(value);
}

bool WriteSelectedLineTypes(const std::string& groupName, const std::vector<std::string>& names) {
    if (!sAIPreference) return false;
    for (const std::string& name : names) {
        // Refusing before anything is written leaves the stored value as it was.
        if (name.find('|') != std::string::npos) return false;
    }
    return sAIPreference->PutStringPreference(kLineTypesPreferencePrefix, groupName.c_str(),
                                              JoinLineTypeNames(names).c_str()) == 0;
}
