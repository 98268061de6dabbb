/*
 * Bounded JSON reading: ReadJsonFile loads a regular file in chunks and hands the text to
 * ReadJsonText, which checks the size and nesting before the property tree's parser runs.
 */
#include "linetypes/JsonLimits.h"

#include <sys/stat.h>

#include <boost/property_tree/json_parser.hpp>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Counts the brackets open outside strings and throws once more than kMaxLineTypeJsonDepth are
// open. A bracket inside a string and a quote escaped with a backslash are skipped, so "{" adds
// nothing; 33 nested [ throw at the 33rd.
void CheckDepth(const std::string& text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxLineTypeJsonDepth) throw std::runtime_error("JSON nested too deeply");
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
}

}  // namespace

void ReadJsonText(const std::string& text, LineTypeTree& tree) {
    if (text.size() > kMaxLineTypeFileSize) throw std::runtime_error("JSON text too large");
    CheckDepth(text);
    std::istringstream stream(text);
    boost::property_tree::read_json(stream, tree);
}

void ReadJsonFile(const std::string& path, LineTypeTree& tree) {
    // Only a plain file (or a link to one) is opened: a pipe or a device would never end.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) throw std::runtime_error("cannot find " + path);
    if (!S_ISREG(info.st_mode)) throw std::runtime_error("not a file: " + path);
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path);
    std::string text;
    char buffer[65536];
    // read fails on the last, short chunk, but gcount still holds its bytes, so a 70000-byte file
    // is appended as 65536 and then 4464 bytes.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(file.gcount()));
        if (text.size() > kMaxLineTypeFileSize) throw std::runtime_error("file too large: " + path);
    }
    if (file.bad()) throw std::runtime_error("cannot read " + path);
    ReadJsonText(text, tree);
}
