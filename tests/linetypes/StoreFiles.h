// Files for the definition store's tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Binary mode writes the bytes without newline translation. The stream is a temporary that closes
// at the end of the statement, so the file is complete when the function returns.
inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The whole file is read as bytes. If the file cannot be opened, the stream fails and the result
// is an empty string.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The definition file with every form the reader must take.
inline const char* const kDefinitionFixture = R"({
    "Groups": {
        "Standard": [
            {
                "name": "Through Cut",
                "isCustomDataModel": "true",
                "customColor": { "kind": "1", "flag": "1", "rgb": ["1", "0", "0"] }
            },
            {
                "NAME": "Crease",
                "isCustomDataModel": true,
                "customColor": { "kind": 1, "flag": 1, "rgb": [0, 0.5, 0, 99] }
            }
        ],
        "Router": {
            "a": { "name": "Engrave", "isCustomDataModel": "false",
                   "color": { "kind": "1", "cmyk": ["0", "0", "1", "0"] } },
            "b": { "name": "Broken", "isCustomDataModel": "true" }
        },
        "Empty": ""
    },
    "Default": "Standard"
}
)";
