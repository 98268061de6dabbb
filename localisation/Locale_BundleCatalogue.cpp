// Finds a domain's catalogue among the bundle's resources: the bundle is the folder that holds the
// "Contents" folder of LOCALE_PATH. For a locale, the resource of the domain's name in that
// localisation; otherwise (or when the locale has none) the bundle's own choice. Each search
// tries the name as given, then in upper case, then in lower case, each with the types "asc",
// "ASC" and then any type.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "localisation/Locale_Internal.h"
#include "platform/BundleResources.h"

namespace {

std::string BundleOf(const char* localePath) {
    std::string path(localePath);
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    for (;;) {
        const size_t slash = path.rfind('/');
        const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
        if (last == "Contents") {
            if (slash == std::string::npos) return ".";
            return slash == 0 ? "/" : path.substr(0, slash);
        }
        if (slash == std::string::npos) return {};
        path.erase(slash);
        if (path.empty()) return {};
    }
}

std::string Cased(const char* name, int (*map)(int)) {
    std::string s(name);
    for (char& c : s) c = static_cast<char>(map(static_cast<unsigned char>(c)));
    return s;
}

std::string Search(const std::string& bundle, const char* domain, const char* localization) {
    const std::string names[] = {domain, Cased(domain, ::toupper), Cased(domain, ::tolower)};
    const char* types[] = {"asc", "ASC", nullptr};
    for (const std::string& name : names) {
        for (const char* type : types) {
            std::string found = platform::BundleResourcePath(bundle, name, type, localization);
            if (!found.empty()) return found;
        }
    }
    return {};
}

}  // namespace

char* Locale_FindBundleCatalogue(const char* localePath, const char* domain, const char* locale) {
    if (!localePath || !domain || std::strlen(localePath) < 2) return nullptr;
    const std::string bundle = BundleOf(localePath);
    if (bundle.empty() || !platform::BundleExists(bundle)) return nullptr;
    const bool hasLocale = locale && *locale && std::strcmp(locale, "Bundle") != 0;
    std::string found = hasLocale ? Search(bundle, domain, locale) : std::string();
    if (found.empty()) found = Search(bundle, domain, nullptr);
    if (found.empty()) return nullptr;
    return strdup(found.c_str());
}
