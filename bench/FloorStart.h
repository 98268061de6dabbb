// The floor's work, shared by the floor program and the programs set beside it so that they all do
// exactly the same: load the plug-in bundle's library as dirohost does (which binds the Qt manager
// library and Qt) and create the Qt application on the offscreen platform, with the platform
// plug-ins from the bundle's own folder. Null, with the reason printed, when the library does not
// load.
#pragma once

#include <QApplication>

#include <dlfcn.h>

#include <cstdio>
#include <memory>
#include <string>

inline std::unique_ptr<QApplication> StartLikeTheFloor(const char* program, const std::string& bundle) {
    const std::string library = bundle + "/Contents/Linux/fyrnel.so";
    void* plugin = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!plugin || !dlsym(plugin, "PluginMain")) {
        std::fprintf(stderr, "%s: cannot load %s: %s\n", program, library.c_str(), dlerror());
        return nullptr;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application keeps the arguments it is given for its whole life.
    static std::string name;
    static std::string platforms;
    static char pathOption[] = "-platformpluginpath";
    static int argc = 3;
    static char* argv[4] = {};
    name = program;
    platforms = bundle + "/Contents/Frameworks/platforms";
    argc = 3;
    argv[0] = &name[0];
    argv[1] = pathOption;
    argv[2] = &platforms[0];
    return std::make_unique<QApplication>(argc, argv);
}
