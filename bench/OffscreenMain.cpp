// The main of benchmarks whose plug-in start-up creates the Qt application (the palette is made
// when the host reports that it has started): Qt's offscreen platform, so that they run without a
// display, as the tests do.
#include <benchmark/benchmark.h>

#include <QByteArray>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
