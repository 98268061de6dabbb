// Loads a plug-in bundle folder: its shared library in Contents/Linux, and the entry point PluginMain.
#pragma once

#include <string>

#include "SPMessages.h"

namespace dh {

class PluginLoader {
public:
    explicit PluginLoader(const std::string& bundle);
    ~PluginLoader();

    PluginLoader(const PluginLoader&) = delete;
    PluginLoader& operator=(const PluginLoader&) = delete;

    PluginMainProc EntryPoint() const { return fEntry; }
    const std::string& LibraryPath() const { return fLibrary; }

private:
    std::string fLibrary;
    void* fHandle = nullptr;
    PluginMainProc fEntry = nullptr;
};

}  // namespace dh
