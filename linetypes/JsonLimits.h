// Reading the line-type JSON files within bounds: the text's size and nesting depth are checked
// before the property tree's reader, which recurses once per level, sees it.
#pragma once

#include <cstddef>
#include <string>

#include "linetypes/LineTypeJson.h"

constexpr size_t kMaxLineTypeFileSize = 4 * 1024 * 1024;
constexpr int kMaxLineTypeJsonDepth = 32;

// Parses the text into the tree; throws (a std::exception) on bad JSON, a text larger than the
// size limit or nested deeper than the depth limit.
void ReadJsonText(const std::string& text, LineTypeTree& tree);
// Reads the file (a plain file, at most the size limit) and parses it as above; throws on any failure.
void ReadJsonFile(const std::string& path, LineTypeTree& tree);
