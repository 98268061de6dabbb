/*
 * Keeps a process-wide map from bundle identifier to folder, guarded by one mutex. Resource
 * look-ups resolve the identifier through this map and then check the file on disk.
 */
#include "platform/Bundles.h"

#include <map>
#include <mutex>

#include <sys/stat.h>

namespace platform {
namespace {

// Guards every read and write of the map below.
std::mutex sBundlesMutex;

std::map<std::string, std::string>& Bundles() {
    static std::map<std::string, std::string> sBundles;
    return sBundles;
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

// Fixed literal strings, valid for the whole run.
const char* MainBundleIdentifier() { return "org.dirohost.dirozadovur"; }

const char* HostMakerPrefix() { return "org.dirohost"; }

// Registering an identifier again replaces its folder.
void RegisterLoadedBundle(const std::string& identifier, const std::string& folder) {
    std::lock_guard<std::mutex> lock(sBundlesMutex);
    if (folder.empty()) {
        Bundles().erase(identifier);
    } else {
        Bundles()[identifier] = folder;
    }
}

void ClearLoadedBundles() {
    std::lock_guard<std::mutex> lock(sBundlesMutex);
    Bundles().clear();
}

// Returns a copy, so the caller keeps the folder even if it is unregistered later.
std::string LoadedBundleFolder(const std::string& identifier) {
    std::lock_guard<std::mutex> lock(sBundlesMutex);
    auto it = Bundles().find(identifier);
    return it == Bundles().end() ? std::string() : it->second;
}

// Folder "/b", subFolder "img", name "icon" and type "png" give "/b/Resources/img/icon.png". An
// empty type still adds the dot. Unlike the overload that takes a bundle folder, there is no
// Contents level and no language fallback.
std::string BundleResourcePath(const std::string& identifier, const std::string& name, const std::string& type,
                               const std::string& subFolder) {
    const std::string folder = LoadedBundleFolder(identifier);
    if (folder.empty() || name.empty()) return std::string();
    std::string path = folder + "/Resources/";
    if (!subFolder.empty()) path += subFolder + "/";
    path += name + "." + type;
    // stat follows symbolic links, so a link to a regular file counts.
    return IsRegularFile(path) ? path : std::string();
}

}  // namespace platform
