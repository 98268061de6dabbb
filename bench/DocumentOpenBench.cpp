// Opening a document: the host's reader on documents of 1,000 to 100,000 paths saved as JSON,
// beside nlohmann-json parsing the same text into its own tree and nothing more.
//
// BM_OpenDocument reads the file and builds the document, as the `open` command does. Its counters
// give the file's size and the peak memory of the open, measured in a process of its own (this
// program started again with `--open FILE`) less that of the same process that opens nothing:
// `peak_MB` and `peak_per_file` (peak over file size). BM_ParseJson has the same counters for the
// parse alone.
//   bench_document_open --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "host/document/Document.h"
#include "host/document/DocumentJson.h"
#include "tests/support/RegmarkSheet.h"

namespace {

// A 3 m by 1.5 m sheet of small named rectangles in rows, stroked in a spot colour, on two layers.
std::unique_ptr<dh::Document> Sheet(long paths) {
    auto document = std::make_unique<dh::Document>(testsupport::kRegmarkSheetWidth, testsupport::kRegmarkSheetHeight);
    AICustomColor red{};
    red.kind = kCustomThreeColor;
    red.c.rgb = {1, 0, 0};
    red.flag = kCustomSpotColor;
    dh::CustomColor* cut = document->NewCustomColor(red, "Thru-cut");
    AIColor spot{};
    spot.kind = kCustomColor;
    spot.c.color = dh::ToHandle<AICustomColorHandle>(cut);
    document->NewSwatch(document->SwatchGroups().front().get(), spot, -1)->name = "Thru-cut";
    dh::Layer* layers[] = {document->AppendLayer("Artwork"), document->AppendLayer("Die Line")};
    long n = 0;
    for (const AIRealRect& r : testsupport::RegmarkSheetObjects(paths)) {
        dh::Art* art = document->AppendArt(layers[n % 2]->group.get(), kPathArt);
        art->name = "p" + std::to_string(n++);
        for (const AIRealPoint& p : {AIRealPoint{r.left, r.bottom}, AIRealPoint{r.right, r.bottom},
                                     AIRealPoint{r.right, r.top}, AIRealPoint{r.left, r.top}}) {
            art->segments.push_back(AIPathSegment{p, p, p, true});
        }
        art->closed = true;
        art->style.strokePaint = true;
        art->style.stroke.color = spot;
        art->style.stroke.width = 0.25;
    }
    return document;
}

// The saved sheets, made once per size for the whole run.
class SheetFiles {
public:
    ~SheetFiles() {
        for (const auto& [paths, file] : fFiles) std::remove(file.c_str());
        if (!fFolder.empty()) rmdir(fFolder.c_str());
    }
    const std::string& File(long paths) {
        auto it = fFiles.find(paths);
        if (it != fFiles.end()) return it->second;
        if (fFolder.empty()) {
            char folder[] = "/tmp/bench_open_XXXXXX";
            if (!mkdtemp(folder)) throw std::runtime_error("no temporary folder");
            fFolder = folder;
        }
        const std::string file = fFolder + "/sheet-" + std::to_string(paths) + ".json";
        dh::SaveDocument(*Sheet(paths), file);
        return fFiles[paths] = file;
    }

private:
    std::string fFolder;
    std::map<long, std::string> fFiles;
};

SheetFiles& Files() {
    static SheetFiles files;
    return files;
}

std::string ReadText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// This process's peak resident size in bytes (its own, not inherited across the exec that started it).
double OwnPeak() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) * 1024.0;
    }
    return NAN;
}

// The peak resident size, in bytes, of this program started again with the arguments: the child
// prints its own.
double ChildPeak(const std::string& mode, const std::string& file) {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return NAN;
    self[n] = '\0';
    const std::string command = std::string("'") + self + "' " + mode + " '" + file + "'";
    FILE* child = popen(command.c_str(), "r");
    if (!child) return NAN;
    double peak = NAN;
    if (std::fscanf(child, "%lf", &peak) != 1) peak = NAN;
    return pclose(child) == 0 ? peak : NAN;
}

void SetMemoryCounters(benchmark::State& state, const std::string& mode, const std::string& file) {
    struct stat info {};
    stat(file.c_str(), &info);
    const double fileSize = static_cast<double>(info.st_size);
    const double peak = ChildPeak(mode, file) - ChildPeak("--nothing", file);
    state.counters["file_MB"] = fileSize / 1e6;
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["peak_per_file"] = peak / fileSize;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * info.st_size);
}

void BM_ParseJson(benchmark::State& state) {
    const std::string& file = Files().File(state.range(0));
    const std::string text = ReadText(file);
    for (auto _ : state) {
        auto json = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(json.size());
    }
    SetMemoryCounters(state, "--parse", file);
}

void BM_OpenDocument(benchmark::State& state) {
    const std::string& file = Files().File(state.range(0));
    for (auto _ : state) {
        auto document = dh::LoadDocument(file);
        benchmark::DoNotOptimize(document->Layers().size());
    }
    SetMemoryCounters(state, "--open", file);
}

// Each size: the parse and the open one after the other, so that their ratio is taken in one run.
void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_ParseJson)->Apply(Sizes);
BENCHMARK(BM_OpenDocument)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
    // The child processes whose peak memory the benchmarks measure.
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode == "--open" || mode == "--parse" || mode == "--nothing") {
        if (mode == "--open") {
            if (!dh::LoadDocument(argv[2])) return 1;
        } else if (mode == "--parse") {
            if (nlohmann::json::parse(ReadText(argv[2])).empty()) return 1;
        }
        std::printf("%.0f\n", OwnPeak());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
