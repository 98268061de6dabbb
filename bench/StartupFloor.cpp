// The floor of start-up: the least a host process does before a plug-in's Qt window can exist. It
// loads the plug-in bundle's library as dirohost does (which binds the Qt manager library and Qt)
// and creates the Qt application on the offscreen platform, with the platform plug-ins from the
// bundle's own folder, then exits. bench_startup sets dirohost's start-up beside it.
//
//   startup_floor BUNDLE
#include <QApplication>

#include <dlfcn.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: startup_floor BUNDLE\n");
        return 2;
    }
    const std::string bundle = argv[1];
    const std::string library = bundle + "/Contents/Linux/fyrnel.so";
    void* plugin = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!plugin || !dlsym(plugin, "PluginMain")) {
        std::fprintf(stderr, "startup_floor: cannot load %s: %s\n", library.c_str(), dlerror());
        return 1;
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    static char name[] = "startup_floor";
    static char pathOption[] = "-platformpluginpath";
    std::string platforms = bundle + "/Contents/Frameworks/platforms";
    int qtArgc = 3;
    char* qtArgv[] = {name, pathOption, &platforms[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    return QGuiApplication::platformName() == QLatin1String("offscreen") ? 0 : 1;
}
