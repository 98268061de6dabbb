/*
 * POSIX file helpers for the presets: finding or creating the folder "fyrnel" under the shared
 * data folder, naming a file that blocks it, resolving a symbolic link, and replacing a file's
 * contents through a temporary file beside it. The folder helpers report failure as an empty path
 * or false. LinkTarget and ReplaceFileContents throw std::runtime_error carrying the path and the
 * system's error text.
 */
#include "linetypes/PresetsFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "wrapper/HXW_Paths.h"

namespace {

bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string Parent(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // No slash, or only the root slash, gives no parent: "a" and "/a" both give the empty string,
    // and "/a/b" gives "/a".
    if (slash == std::string::npos || slash == 0) return std::string();
    return path.substr(0, slash);
}

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
    throw std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

}  // namespace

bool PathExists(const std::string& path) {
    struct stat info {};
    // lstat does not follow links, so a dangling symbolic link still counts as existing.
    return !path.empty() && ::lstat(path.c_str(), &info) == 0;
}

bool CreateDirectories(const std::string& root, const std::string& path) {
    if (IsFolder(path)) return true;
    // path must lie strictly below an existing root; comparing with root plus "/" keeps "/data2/x"
    // from passing for root "/data".
    if (root.empty() || !IsFolder(root) || path.compare(0, root.size() + 1, root + "/") != 0) return false;
    // The missing folders between root and path, the deepest last.
    std::vector<std::string> missing;
    // Walks up to the first existing path or to root. For root "/r" and path "/r/a/b" with only
    // "/r" present, missing becomes "/r/a/b", "/r/a".
    for (std::string p = path; p.size() > root.size() && !PathExists(p); p = Parent(p)) missing.push_back(p);
    // Created shallowest first, since mkdir makes one level at a time; EEXIST lets a folder made
    // in the meantime pass.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // Group members may share it; others may read it; nobody else may write in it.
        if (::mkdir(it->c_str(), 0775) != 0 && errno != EEXIST) return false;
    }
    // Rechecked because EEXIST can also pass a path that exists but is not a folder.
    return IsFolder(path);
}

std::string GetPresetsFolderIn(const std::string& makerFolder) {
    if (makerFolder.empty()) return std::string();
    const std::string folder = makerFolder + "/fyrnel";
    if (IsFolder(folder)) return folder;
    if (PathExists(folder)) return std::string();  // something else is in the way
    // The root given is the maker folder's parent, so a missing maker folder is created along with
    // "fyrnel".
    return CreateDirectories(Parent(makerFolder), folder) ? folder : std::string();
}

std::string PresetsFolderObstacle(const std::string& makerFolder) {
    if (makerFolder.empty()) return std::string();
    // The maker folder is checked before its subfolder, so a file standing in its place is the one
    // named.
    for (const std::string& folder : {makerFolder, makerFolder + "/fyrnel"}) {
        if (PathExists(folder) && !IsFolder(folder)) return folder;
    }
    return std::string();
}

std::string GetPresetsFolder() { return GetPresetsFolderIn(HXW_GetSharedDataFolder()); }

std::string LinkTarget(const std::string& path) {
    struct stat info {};
    // A path that is not a link, or cannot be examined, comes back unchanged. Resolving a link
    // means the rename replaces the file it points to, not the link itself.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    // With a null buffer, realpath allocates the result, which is freed once copied.
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) Fail("cannot follow the link", path);
    std::string target(resolved);
    std::free(resolved);
    return target;
}

void ReplaceFileContents(const std::string& path, const std::string& text) {
    const std::string folder = Parent(path);
    // The temporary is a hidden file in the same folder, e.g. "/p/.f.json.XXXXXX" for "/p/f.json",
    // so the rename below stays within one file system.
    std::string temporary = (folder.empty() ? std::string(".") : folder) + "/." +
                            path.substr(path.find_last_of('/') + 1) + ".XXXXXX";
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) Fail("cannot create a temporary file beside", path);
    // mkstemp filled in the X's in place; the actual name is needed for unlink and rename.
    temporary = name.data();
    try {
        // The replacement keeps the permissions of the file it replaces; a new file gets 0644.
        struct stat existing {};
        const mode_t mode = ::stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644;
        if (::fchmod(fd, mode) != 0) Fail("cannot set the permissions of", temporary);
        const char* data = text.data();
        size_t left = text.size();
        while (left > 0) {
            const ssize_t written = ::write(fd, data, left);
            // A write interrupted by a signal is retried; a write of zero bytes or a failed one
            // ends with an error.
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) Fail("cannot write", temporary);
            data += written;
            left -= static_cast<size_t>(written);
        }
        // Flushed so the data are on disk before the rename makes them the file.
        if (::fsync(fd) != 0) Fail("cannot flush", temporary);
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        // The temporary is removed and the exception passes on; the target file is untouched until
        // the rename.
        throw;
    }
    if (::close(fd) != 0) {
        ::unlink(temporary.c_str());
        Fail("cannot close", temporary);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        // errno is saved because unlink may change it, and Fail reports errno.
        const int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        Fail("cannot replace", path);
    }
}
