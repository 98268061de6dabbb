#include "host/PluginLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

namespace dh {

PluginLoader::PluginLoader(const std::string& bundle) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(bundle) / "Contents" / "Linux";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) throw std::runtime_error("not a plug-in bundle: " + bundle);
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".so") {
            fLibrary = entry.path().string();
            break;
        }
    }
    if (fLibrary.empty()) throw std::runtime_error("no plug-in library in " + folder.string());
    fHandle = dlopen(fLibrary.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!fHandle) throw std::runtime_error(std::string("cannot load the plug-in: ") + dlerror());
    fEntry = reinterpret_cast<PluginMainProc>(dlsym(fHandle, "PluginMain"));
    if (!fEntry) {
        dlclose(fHandle);
        throw std::runtime_error("the plug-in has no PluginMain: " + fLibrary);
    }
}

PluginLoader::~PluginLoader() {
    // The plug-in keeps its suites for the life of the process and may have left Qt state behind;
    // like the real host, never unload it.
}

}  // namespace dh
