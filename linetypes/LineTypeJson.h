// The JSON form of a line type and of its colours, on Boost's property tree with keys compared
// without regard to case. Readers throw the tree's exceptions (bad data with the messages below, a
// missing key as a bad path); ParseColorDefinition turns every failure into an empty result.
//
// The writer puts every value out as a string ("kind": "1", "isCustomDataModel": "true", numbers
// with 17 significant digits); the reader takes values quoted or bare, booleans also as "1"/"0".
#pragma once

#include <boost/property_tree/ptree.hpp>
#include <optional>
#include <string>
#include <vector>

#include "AIColor.h"
#include "linetypes/LineType.h"

using LineTypeTree = boost::property_tree::iptree;

void WriteCustomColor(LineTypeTree& node, const AICustomColor& custom);  // "invalid color mode"
// "invalid color values" for a short array, "invalid color kind" for an unknown kind.
AICustomColor ReadCustomColor(const LineTypeTree& node);
// Kind 3 writes the custom colour's definition as "custom" ("can't get custom color"); kinds 2, 4
// and unknown ones throw "color type not supported".
void WriteColor(LineTypeTree& node, const AIColor& color);
// Kinds 0, 1, 5 and 6; anything else, or a short array, throws "invalid color".
AIColor ReadColor(const LineTypeTree& node);

// A host colour of kind custom colour is written as its custom definition, without the tint; a
// failed fetch of the definition throws "runtime error!".
void WriteColorDefinition(LineTypeTree& node, const LineType& lineType);
LineType ReadColorDefinition(const LineTypeTree& node);
// The JSON text of one line type, or nothing when it is not one.
std::optional<LineType> ParseColorDefinition(const std::string& json);

void WriteNumberArray(LineTypeTree& node, const std::vector<double>& numbers);
// Every child's value in order, whatever its key; a value that is no number throws.
std::vector<double> ReadNumberArray(const LineTypeTree& node);

// Number and boolean values as the writer puts them: classic locale, 17 significant digits.
std::string FormatNumber(double value);
