// Start-up as whole processes: dirohost loading the bundle, starting the plug-in (which creates its
// palette and notifiers when the host reports that it has started), showing the palette from its
// menu item and quitting, beside the floor program startup_floor, which only loads the bundle's
// library and creates the Qt application on the offscreen platform.
//
// Each iteration runs dirohost, then the floor, each as a child process; the time is dirohost's
// wall time. The counters give the medians of both (wall and CPU) and the median of the ratios of
// each pair, so that a machine whose speed drifts still compares like with like. A second
// benchmark sets the program startup_qt_palette (Qt alone showing a plain palette of the same rows
// and buttons) beside the same floor, which tells Qt's share from the plug-in's and the host's:
//   bench_startup --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct ProcessTimes {
    double wall = 0;  // seconds
    double cpu = 0;   // user + system seconds
    bool ok = false;
};

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

// Runs the program with its output thrown away and waits for it.
ProcessTimes Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ProcessTimes times;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) return times;
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return times;
    times.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    times.cpu = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    times.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return times;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Runs the program and the floor in turn, each pair once per iteration, and sets the counters: the
// medians of both (wall and CPU) and the median of the ratios of each pair.
void RunBesideFloor(benchmark::State& state, const std::string& label, const std::vector<std::string>& program,
                    const char* failure) {
    const std::vector<std::string> floor = {FYRNEL_BENCH_FLOOR, FYRNEL_BENCH_BUNDLE};

    // One pair first, not counted, so that both start from files already read.
    Run(program);
    Run(floor);

    std::vector<double> programWall, floorWall, programCpu, floorCpu, wallRatios, cpuRatios;
    for (auto _ : state) {
        const ProcessTimes p = Run(program);
        const ProcessTimes f = Run(floor);
        if (!p.ok || !f.ok) {
            state.SkipWithError(!p.ok ? failure : "the floor program failed");
            break;
        }
        state.SetIterationTime(p.wall);
        programWall.push_back(p.wall);
        floorWall.push_back(f.wall);
        programCpu.push_back(p.cpu);
        floorCpu.push_back(f.cpu);
        wallRatios.push_back(p.wall / f.wall);
        cpuRatios.push_back(p.cpu / f.cpu);
    }
    state.counters[label + "_ms"] = Median(programWall) * 1e3;
    state.counters["floor_ms"] = Median(floorWall) * 1e3;
    state.counters[label + "_cpu_ms"] = Median(programCpu) * 1e3;
    state.counters["floor_cpu_ms"] = Median(floorCpu) * 1e3;
    state.counters["ratio"] = Median(wallRatios);
    state.counters["cpu_ratio"] = Median(cpuRatios);
}

void BM_StartupWithPaletteBesideFloor(benchmark::State& state) {
    namespace fs = std::filesystem;
    char folder[] = "/tmp/bench_startup_XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path scratch(folder);
    fs::create_directories(scratch / "shared");
    const std::string script = (scratch / "palette.dhs").string();
    std::ofstream(script) << "menu \"Create Line Type Layers\"\n"
                             "expect-palette-button \"Create Line Type Layer\" disabled\n";
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    const std::vector<std::string> host = {FYRNEL_BENCH_DIROHOST,     "--plugin",      FYRNEL_BENCH_BUNDLE,
                                           "--script",                script,          "--prefs",
                                           (scratch / "prefs.json").string(), "--shared-data",
                                           (scratch / "shared").string()};
    RunBesideFloor(state, "host", host, "dirohost failed to show the palette");

    std::error_code ignored;
    fs::remove_all(scratch, ignored);
}
BENCHMARK(BM_StartupWithPaletteBesideFloor)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The same pairs for a plain Qt palette of the same rows and buttons, with nothing of the plug-in:
// the part of start-up that is Qt showing a palette at all.
void BM_QtPaletteBesideFloor(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    RunBesideFloor(state, "qt_palette", {FYRNEL_BENCH_QT_PALETTE, FYRNEL_BENCH_BUNDLE}, "the plain Qt palette failed");
}
BENCHMARK(BM_QtPaletteBesideFloor)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
