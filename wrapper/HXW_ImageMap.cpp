/*
 * Loads the bundle's id-to-file table once, parses it into relative resource paths, and reads
 * resource files through the host's data-filter suite into heap buffers. Map builds the table
 * lazily into one static map. Later calls reuse that map, even when reading failed and it stayed
 * empty, until HXW_ResetImageMapForTesting drops it. HXW_GetResourceData looks an id up, builds
 * the full path below Contents/Resources, opens and links a read filter, and reads the file in
 * kReadStep chunks.
 */
#include "wrapper/HXW_ImageMap.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

#include "AIDataFilter.h"
#include "SPPlugins.h"
#include "wrapper/HXW_Paths.h"
#include "wrapper/HXW_Suites.h"

namespace {

constexpr int32_t kDoubleResolutionOffset = 4000;
// 0x4000 is 16384 bytes, both the size of each read and the amount the buffer grows by.
constexpr size_t kReadStep = 0x4000;

// The function-local static gives one map per process, and the unique_ptr lets the reset function
// drop it.
std::unique_ptr<std::map<int32_t, std::string>>& TheMap() {
    static std::unique_ptr<std::map<int32_t, std::string>> sMap;
    return sMap;
}

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Reads one line as the pattern "%d.%9s %127s" would: an integer (blanks before it allowed), a
// '.', a word of at most 9 characters, and a word of at most 127 (blanks before each allowed; a
// longer word goes on into the next field). An id outside int32 fails the line.
bool ParseLine(const std::string& line, int32_t& id, std::string& type, std::string& file) {
    size_t i = 0;
    while (i < line.size() && IsBlank(line[i])) ++i;
    size_t start = i;
    // start stays before the sign, so strtoll sees "-12" and not just "12".
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) ++i;
    const size_t digits = i;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
    // A sign with no digit after it, or no digit at all, fails the line.
    if (i == digits) return false;
    errno = 0;
    const long long value = std::strtoll(line.substr(start, i - start).c_str(), nullptr, 10);
    // ERANGE covers values beyond long long, and the bounds cover the rest. "3000000000.png a.png"
    // fails.
    if (errno == ERANGE || value < INT32_MIN || value > INT32_MAX) return false;
    // The '.' must follow the digits directly, so "12 .png a.png" fails.
    if (i >= line.size() || line[i] != '.') return false;
    ++i;
    auto word = [&](size_t limit, std::string& out) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        const size_t from = i;
        while (i < line.size() && !IsBlank(line[i]) && i - from < limit) ++i;
        out = line.substr(from, i - from);
        return !out.empty();
    };
    // Both words must be non-empty. Text after the file word is ignored.
    if (!word(9, type) || !word(127, file)) return false;
    id = static_cast<int32_t>(value);
    return true;
}

std::string DoubleResolution(const std::string& path) {
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos) return path + "@2x";
    return path.substr(0, dot) + "@2x" + path.substr(dot);
}

// True when the relative path has no ".." component, so that it cannot lead out of the resources
// folder.
bool StaysInside(const std::string& relative) {
    size_t start = 0;
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string::npos) end = relative.size();
        // Only a component that is exactly ".." fails, so "png/../x" fails while "png/..x" passes.
        // The loop's <= also checks the empty component after a trailing '/'.
        if (relative.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

std::string BundlePath(SPPluginRef plugin) {
    if (!sSPPlugins) return std::string();
    SPPlatformFileSpecification spec{};
    if (sSPPlugins->GetPluginFileSpecification(plugin, &spec) != 0) return std::string();
    // A path with no NUL inside the array gives an empty string instead of a read past its end.
    const size_t length = strnlen(spec.path, sizeof(spec.path));
    return length < sizeof(spec.path) ? std::string(spec.path, length) : std::string();
}

const std::map<int32_t, std::string>& Map(SPPluginRef plugin) {
    auto& map = TheMap();
    if (!map) {
        // The map is made before reading, so a bundle or table that cannot be read is not tried
        // again on later calls.
        map = std::make_unique<std::map<int32_t, std::string>>();
        const std::string bundle = BundlePath(plugin);
        if (!bundle.empty()) {
            std::ifstream in(bundle + "/Contents/Resources/txt/IDToFile.txt", std::ios::binary);
            if (in) {
                std::string text;
                char chunk[4096];
                // The last short chunk still counts, because gcount gives its length even when
                // read fails at end of file.
                while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
                    text.append(chunk, static_cast<size_t>(in.gcount()));
                    if (text.size() > kHXW_MaxImageMapSize) break;
                }
                // A table over the limit is not parsed at all, and the map stays empty.
                if (text.size() <= kHXW_MaxImageMapSize) *map = HXW_ParseImageMap(text);
            }
        }
    }
    return *map;
}

}  // namespace

std::map<int32_t, std::string> HXW_ParseImageMap(const std::string& text) {
    std::map<int32_t, std::string> map;
    size_t pos = 0;
    while (pos < text.size()) {
        // CR and LF each end a line. "\r\n" yields an empty line between them, which the empty
        // check skips.
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        // A NUL ends the line as it would a C string.
        const std::string cLine = line.substr(0, line.find('\0'));
        int32_t id = 0;
        std::string type, file;
        if (cLine.empty() || !ParseLine(cLine, id, type, file) || type == "xml") continue;
        const size_t dot = file.rfind('.');
        // The extension becomes a folder: "icon.png" maps to "png/icon.png", and a file without a
        // '.' stays as written.
        const std::string relative = dot == std::string::npos ? file : file.substr(dot + 1) + "/" + file;
        // A file outside the resources folder is no resource of the bundle.
        if (!StaysInside(relative)) continue;
        map[id] = relative;
        // A later line with the same id, or with an earlier id + 4000, replaces that entry. The
        // guard keeps id + 4000 from overflowing.
        if (id <= INT32_MAX - kDoubleResolutionOffset) map[id + kDoubleResolutionOffset] = DoubleResolution(relative);
    }
    return map;
}

void HXW_ResetImageMapForTesting() { TheMap().reset(); }

size_t HXW_GetResourceData(SPPluginRef plugin, int32_t id, char** data) {
    // Set first so that every failing return leaves *data null.
    if (data) *data = nullptr;
    const auto& map = Map(plugin);
    auto it = map.find(id);
    if (it == map.end() || !sAIDataFilter) return 0;

    ai::FilePath path;
    if (HXW_MakeFilePath(ai::UnicodeString(BundlePath(plugin) + "/Contents/Resources/" + it->second,
                                           kAIUTF8CharacterEncoding),
                         &path) != 0) {
        return 0;
    }
    AIDataFilter* filter = nullptr;
    if (sAIDataFilter->NewFileDataFilter(path, "read", 0, 0, &filter) != 0 || !filter) return 0;
    if (sAIDataFilter->LinkDataFilter(nullptr, filter) != 0) {
        sAIDataFilter->UnlinkDataFilter(filter, nullptr);
        return 0;
    }
    // A filter that opened and linked is taken as proof that the file exists. It is unlinked
    // before the answer.
    if (!data) {
        sAIDataFilter->UnlinkDataFilter(filter, nullptr);
        return 1;
    }

    char* buffer = nullptr;
    size_t total = 0;
    for (;;) {
        // Each turn makes room for one more chunk past what has been read.
        char* grown = static_cast<char*>(std::realloc(buffer, total + kReadStep));
        if (!grown) {
            std::free(buffer);
            sAIDataFilter->UnlinkDataFilter(filter, nullptr);
            return 0;
        }
        buffer = grown;
        size_t count = kReadStep;
        // A failing read ends the loop but keeps the bytes read before it.
        if (sAIDataFilter->ReadDataFilter(filter, buffer + total, &count) != 0) break;
        if (count > kReadStep) count = kReadStep;
        total += count;
        // A short read marks the end. A file of exactly 16384 bytes needs a second read that
        // returns 0 bytes.
        if (count < kReadStep) break;
    }
    sAIDataFilter->UnlinkDataFilter(filter, nullptr);
    // An empty file counts as unreadable: 0, with the buffer freed and *data null.
    if (total == 0) {
        std::free(buffer);
        return 0;
    }
    *data = buffer;
    return total;
}

size_t HXW_GetResource(SPPluginRef plugin, int32_t id, char** data) { return HXW_GetResourceData(plugin, id, data); }

bool HXW_HasIconVariants(SPPluginRef plugin, int32_t id) {
    // The guard keeps id + 2000 from overflowing. Each probe opens and closes a filter.
    if (id > INT32_MAX - 2000) return false;
    return HXW_GetResourceData(plugin, id + 1000, nullptr) != 0 && HXW_GetResourceData(plugin, id + 2000, nullptr) != 0;
}
