// The floor of start-up: the least a host process does before a plug-in's Qt window can exist. It
// loads the plug-in bundle's library as dirohost does and creates the Qt application on the
// offscreen platform (FloorStart.h), then exits. bench_startup sets dirohost's start-up beside it.
//
//   startup_floor BUNDLE
#include <cstdio>

#include "bench/FloorStart.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: startup_floor BUNDLE\n");
        return 2;
    }
    const std::unique_ptr<QApplication> application = StartLikeTheFloor("startup_floor", argv[1]);
    if (!application) return 1;
    return QGuiApplication::platformName() == QLatin1String("offscreen") ? 0 : 1;
}
