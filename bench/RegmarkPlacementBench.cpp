// Automatic register-mark placement: artwork of 10 to 100,000 objects on a 3 m by 1.5 m sheet with
// the usual 6 mm mark, and the smallest mark the dialog allows (0.01 pt, no stroke) on the same
// sheet. Each iteration is one whole run: the old marks deleted, the grid hit-tested, the marks
// picked and drawn, all through the simulated host's own suites.
//
// BM_ArtworkBoundsWalk is one walk over the bounds of the whole artwork, as the command asks for
// them, with nothing the host kept from an earlier walk.
//
// BM_DirohostAutoPlacement is the user's road on the 100,000-object sheet: a dirohost script opens
// the document from its JSON file, then each iteration chooses "Add kelvo Register Marks..." with the
// dialog answered for the smallest mark and automatic marks, as a scripted job would.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "host/Host.h"
#include "host/Script.h"
#include "host/document/Document.h"
#include "host/document/DocumentJson.h"
#include "regmarks/ArtworkBounds.h"
#include "regmarks/CutOption.h"
#include "regmarks/RegmarkDensity.h"
#include "regmarks/RegmarkPlacement.h"
#include "tests/support/RegmarkSheet.h"
#include "wrapper/PluginMain.h"

namespace {

// A sheet with the objects as small rectangles in rows, a gap around each.
std::unique_ptr<dh::Document> Sheet(long objects) {
    auto document = std::make_unique<dh::Document>(testsupport::kRegmarkSheetWidth, testsupport::kRegmarkSheetHeight);
    dh::Layer* layer = document->AppendLayer("Artwork");
    for (const AIRealRect& r : testsupport::RegmarkSheetObjects(objects)) {
        dh::Art* art = document->AppendArt(layer->group.get(), kPathArt);
        for (const AIRealPoint& p : {AIRealPoint{r.left, r.bottom}, AIRealPoint{r.right, r.bottom},
                                     AIRealPoint{r.right, r.top}, AIRealPoint{r.left, r.top}}) {
            art->segments.push_back(AIPathSegment{p, p, p, true});
        }
        art->closed = true;
    }
    return document;
}

RegmarkStyle SixMillimetres() {
    return RegmarkStyle{kRegmarkRound, kSixMillimetres, kOneMillimetre, RegmarkBlack(), RegmarkNoColor()};
}
RegmarkStyle SmallestMark() { return RegmarkStyle{kRegmarkRound, 0.01, 0, RegmarkBlack(), RegmarkNoColor()}; }

// Runs the placement once per iteration on the host's current document.
void Place(benchmark::State& state, dh::Host& host, const RegmarkStyle& style) {
    const int64_t count = RegmarkCountFromSliderValue(0.5);
    size_t marks = 0;
    for (auto _ : state) {
        if (PlaceAutoRegmarks(style, count) != 0) state.SkipWithError("placement failed");
        const dh::Layer* layer = host.CurrentDocument()->FindLayer("Regmark");
        marks = layer ? layer->group->children.size() : 0;
    }
    state.counters["marks"] = static_cast<double>(marks);
    state.SetComplexityN(state.range(0));
}

// Starts the plug-in in a host whose document is the sheet of state.range(0) objects, runs the body,
// and shuts the host down.
template <class Body>
void WithSheet(benchmark::State& state, Body&& body) {
    dh::HostOptions options;
    options.pluginBundle = "/opt/bundles/fyrnel.aip";
    dh::Host host(options);
    host.UseEntryPoint(PluginMain);
    host.Startup();
    host.SetDocument(Sheet(state.range(0)));
    body(host);
    host.Shutdown();
}

void RunPlacement(benchmark::State& state, const RegmarkStyle& style) {
    WithSheet(state, [&](dh::Host& host) { Place(state, host, style); });
}

void BM_AutoPlacementSixMillimetres(benchmark::State& state) { RunPlacement(state, SixMillimetres()); }
BENCHMARK(BM_AutoPlacementSixMillimetres)->Arg(10)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_AutoPlacementSmallestMark(benchmark::State& state) { RunPlacement(state, SmallestMark()); }
BENCHMARK(BM_AutoPlacementSmallestMark)->Arg(10)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ArtworkBoundsWalk(benchmark::State& state) {
    WithSheet(state, [&](dh::Host& host) {
        dh::Document& document = *host.CurrentDocument();
        for (auto _ : state) {
            state.PauseTiming();
            for (const auto& layer : document.Layers()) {
                for (const auto& art : layer->group->children) document.Changed(art.get());
            }
            state.ResumeTiming();
            AIRealRect bounds{};
            if (GetArtworkBounds(&bounds) != 0) state.SkipWithError("no artwork bounds");
            benchmark::DoNotOptimize(bounds);
        }
    });
}
BENCHMARK(BM_ArtworkBoundsWalk)->Arg(100000)->Unit(benchmark::kMillisecond);

// The document saved as JSON, opened by a dirohost script; each iteration chooses the register-marks
// command with its dialog answered.
void BM_DirohostAutoPlacement(benchmark::State& state) {
    char folder[] = "/tmp/bench_regmarks_XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string file = std::string(folder) + "/sheet.json";
    dh::SaveDocument(*Sheet(state.range(0)), file);

    dh::HostOptions options;
    options.pluginBundle = "/opt/bundles/fyrnel.aip";
    options.prefsFile = std::string(folder) + "/prefs.json";
    dh::Host host(options);
    host.UseEntryPoint(PluginMain);
    host.Startup();
    std::istringstream open("open \"" + file + "\"\n");
    dh::RunScript(host, open, "bench");
    size_t marks = 0;
    for (auto _ : state) {
        std::istringstream command(
            "dialog-set \"Size:\" \"0.01 pt\"\n"
            "dialog-set \"Stroke Weight:\" \"0 pt\"\n"
            "dialog-set \"Auto Marks\" on\n"
            "dialog-press ok\n"
            "menu \"Add kelvo Register Marks...\"\n");
        try {
            dh::RunScript(host, command, "bench");
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        const dh::Layer* layer = host.CurrentDocument()->FindLayer("Regmark");
        marks = layer ? layer->group->children.size() : 0;
    }
    state.counters["marks"] = static_cast<double>(marks);
    host.Shutdown();
    std::remove(file.c_str());
    std::remove(options.prefsFile.c_str());
    rmdir(folder);
}
BENCHMARK(BM_DirohostAutoPlacement)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
