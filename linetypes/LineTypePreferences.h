// Which line types of each group the palette shows: host preference "Fyrnel/Line Types" with the
// group's name, the names joined by "|".
#pragma once

#include <string>
#include <vector>

#include "linetypes/LineType.h"

constexpr const char* kLineTypesPreferencePrefix = "Fyrnel/Line Types";

std::string JoinLineTypeNames(const std::vector<std::string>& names);
// Split at "|", runs of separators counting as one; the empty text gives no names.
std::vector<std::string> SplitLineTypeNames(const std::string& joined);

// The shown names of the group: the stored preference, else the default ("Standard": all its line
// types, any other group none), appended to what names holds when it is the default.
void ReadSelectedLineTypes(const LineTypeGroup& group, std::vector<std::string>& names);
// Stores the names; false when the host did not, or when a name holds the separator "|" (it could
// not be read back).
bool WriteSelectedLineTypes(const std::string& groupName, const std::vector<std::string>& names);
