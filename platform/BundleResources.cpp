/*
 * Finds resource files under <bundle>/Contents/Resources on the real file system, in the search
 * order the header gives. BundleResourcePath calls FindIn on the unlocalised folder and on
 * candidate .lproj folders, and FoldersFor turns each preferred language into those folder names.
 * Every hit is appended to a process-wide list, which BundleResourcesFound copies out and
 * ClearBundleResourcesFound empties.
 */
#include "platform/BundleResources.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/PreferredLanguages.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A function-local static, so the list is built on first use; it keeps every hit, duplicates
// included, until cleared.
std::vector<std::string>& Found() {
    static std::vector<std::string> sFound;
    return sFound;
}

// Returns "" when the folder is missing or holds no match. A given type needs the exact file
// <name>.<type>. A null type scans the folder instead.
std::string FindIn(const fs::path& folder, const std::string& name, const char* type) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return {};
    if (type) {
        const fs::path candidate = folder / (name + "." + type);
        return fs::is_regular_file(candidate, ec) ? candidate.string() : std::string();
    }
    std::vector<std::string> matches;
    // A directory error ends the scan quietly with whatever matched so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        // Only "Icon" or names starting with "Icon." match name "Icon"; "IconBig" does not.
        if ((entry == name || entry.rfind(name + ".", 0) == 0) && fs::is_regular_file(it->path(), ec)) {
            matches.push_back(it->path().string());
        }
    }
    if (matches.empty()) return {};
    // All matches share one folder, so the smallest path is the smallest file name: "Icon" comes
    // before "Icon.png", which comes before "Icon.tiff".
    return *std::min_element(matches.begin(), matches.end());
}

// The localisation folders a language can have: "pt-BR" is found as pt-BR, pt_BR or pt.
std::vector<std::string> FoldersFor(const std::string& language) {
    // "zh_Hant_TW" gives {"zh_Hant_TW", "zh"}: the underscored form is added only when it differs,
    // and the cut is at the first underscore.
    std::vector<std::string> folders{language};
    std::string underscored = language;
    std::replace(underscored.begin(), underscored.end(), '-', '_');
    if (underscored != language) folders.push_back(underscored);
    const size_t cut = underscored.find('_');
    if (cut != std::string::npos) folders.push_back(underscored.substr(0, cut));
    return folders;
}

}  // namespace

bool BundleExists(const std::string& bundle) {
    std::error_code ec;
    return !bundle.empty() && fs::is_directory(bundle, ec);
}

std::string BundleResourcePath(const std::string& bundle, const std::string& name, const char* type,
                               const char* localization) {
    const fs::path resources = fs::path(bundle) / "Contents" / "Resources";
    std::string found;
    // An explicit localisation searches that one .lproj only, with no fallback.
    if (localization) {
        found = FindIn(resources / (std::string(localization) + ".lproj"), name, type);
    } else {
        found = FindIn(resources, name, type);
        for (const std::string& language : PreferredLanguages()) {
            // Checked before each language, so an unlocalised hit, or a hit for an earlier
            // language, skips the rest.
            if (!found.empty()) break;
            for (const std::string& folder : FoldersFor(language)) {
                found = FindIn(resources / (folder + ".lproj"), name, type);
                if (!found.empty()) break;
            }
        }
        // en.lproj is tried last, whatever the preferred list holds.
        if (found.empty()) found = FindIn(resources / "en.lproj", name, type);
    }
    // Only successful look-ups are recorded.
    if (!found.empty()) Found().push_back(found);
    return found;
}

std::vector<std::string> BundleResourcesFound() { return Found(); }
void ClearBundleResourcesFound() { Found().clear(); }

}  // namespace platform
