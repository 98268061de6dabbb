#include <boost/property_tree/json_parser.hpp>
#include <locale>
#include <sstream>
#include <stdexcept>

#include "linetypes/LineTypeDefinitions.h"

namespace {

// The line types of a group node, in order, its children's keys ignored. An entry that is no line
// type is skipped (and counted in skipped); a child that is a plain value makes the whole file
// unreadable, as it cannot stand as a JSON text of its own.
std::vector<LineType> ReadEntries(const LineTypeTree& group, size_t* skipped) {
    std::vector<LineType> lineTypes;
    for (const auto& child : group) {
        const LineTypeTree& entry = child.second;
        if (entry.empty() && !entry.data().empty()) throw std::runtime_error("a line type is a plain value");
        try {
            lineTypes.push_back(ReadColorDefinition(entry));
        } catch (...) {
            if (skipped) ++*skipped;
        }
    }
    return lineTypes;
}

}  // namespace

void ReadDefinitionTree(const LineTypeTree& tree, std::vector<LineTypeGroup>& groups, std::string& defaultGroup) {
    for (const auto& member : tree.get_child("Groups")) {
        LineTypeGroup group;
        group.name = member.first;
        group.lineTypes = ReadEntries(member.second, nullptr);
        groups.push_back(std::move(group));
    }
    defaultGroup = tree.get<std::string>("Default");
}

std::vector<LineType> ReadPresetsTree(const LineTypeTree& tree, size_t* skipped) {
    return ReadEntries(tree.get_child("Groups").get_child("Custom"), skipped);
}

std::string CustomLayerDefinitionText(const LineTypeGroup& group) {
    LineTypeTree array;
    for (const LineType& lineType : group.lineTypes) {
        LineTypeTree entry;
        WriteColorDefinition(entry, lineType);
        array.push_back(LineTypeTree::value_type("", entry));
    }
    LineTypeTree groups;
    groups.put_child("Custom", array);
    LineTypeTree root;
    root.put("Version", 1);
    root.put_child("Groups", groups);
    return PresetsText(root);
}

std::string PresetsText(const LineTypeTree& root) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    boost::property_tree::write_json(text, root, true);
    return text.str();
}
