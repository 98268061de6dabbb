// Automatic register-mark placement: artwork of 10, 1,000 and 100,000 objects on a 3 m by 1.5 m
// sheet with the usual 6 mm mark, and the smallest mark the dialog allows (0.01 pt, no stroke) on
// the same sheet. Each iteration is one whole run: the old marks deleted, the grid hit-tested,
// the marks picked and drawn.
//
// The simulated host's own hit test walks every object for every point. A real host answers from
// a spatial index, so the host here answers hit tests from a bucket index over the same objects
// with the same rule (objects on visible layers whose bounds hold the point, edges included); what
// is measured is the plug-in's work and its host calls, not a linear scan.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "AIHitTest.h"
#include "host/Host.h"
#include "host/document/Document.h"
#include "regmarks/CutOption.h"
#include "regmarks/RegmarkDensity.h"
#include "regmarks/RegmarkPlacement.h"
#include "wrapper/PluginMain.h"

namespace {

constexpr double kSheetWidth = 3000 * 72 / 25.4;
constexpr double kSheetHeight = 1500 * 72 / 25.4;
constexpr double kBucket = 64;

// Top-level art bounds of the visible layers, bucketed by kBucket squares.
class HitIndex {
public:
    void Build(const dh::Document& document) {
        fBuckets.clear();
        for (const auto& layer : document.Layers()) {
            if (!layer->visible) continue;
            for (const auto& child : layer->group->children) {
                const AIRealRect r = dh::Document::Bounds(*child, nullptr, 0);
                if (dh::IsEmptyBounds(r)) continue;
                for (long i = Cell(r.left); i <= Cell(r.right); ++i) {
                    for (long j = Cell(r.bottom); j <= Cell(r.top); ++j) fBuckets[Key(i, j)].push_back(r);
                }
            }
        }
    }
    bool Hit(const AIRealPoint& p) const {
        const auto it = fBuckets.find(Key(Cell(p.h), Cell(p.v)));
        if (it == fBuckets.end()) return false;
        for (const AIRealRect& r : it->second) {
            if (p.h >= r.left && p.h <= r.right && p.v >= r.bottom && p.v <= r.top) return true;
        }
        return false;
    }

private:
    static long Cell(double v) { return static_cast<long>(std::floor(v / kBucket)); }
    static long long Key(long i, long j) { return (static_cast<long long>(i) << 32) ^ (j & 0xffffffffLL); }
    std::unordered_map<long long, std::vector<AIRealRect>> fBuckets;
};

HitIndex sIndex;
int sHitToken = 1;

AIErr HitTest(AIArtHandle, const AIRealPoint* point, int32_t, AIHitRef* hit) {
    *hit = sIndex.Hit(*point) ? reinterpret_cast<AIHitRef>(&sHitToken) : nullptr;
    return 0;
}
AIBoolean IsHit(AIHitRef hit) { return hit != nullptr; }
AIArtHandle GetHitArt(AIHitRef) { return nullptr; }
AIErr Release(AIHitRef) { return 0; }
const AIHitTestSuite kIndexedHitTest = {HitTest, IsHit, GetHitArt, Release};

// A sheet with the objects as small rectangles in rows, a gap around each.
std::unique_ptr<dh::Document> Sheet(long objects) {
    auto document = std::make_unique<dh::Document>(kSheetWidth, kSheetHeight);
    dh::Layer* layer = document->AppendLayer("Artwork");
    const double margin = 150;
    const double areaW = kSheetWidth - 2 * margin, areaH = kSheetHeight - 2 * margin;
    const long columns = std::max(1L, static_cast<long>(std::ceil(std::sqrt(objects * areaW / areaH))));
    const long rows = (objects + columns - 1) / columns;
    const double pitchX = areaW / columns, pitchY = areaH / rows;
    for (long n = 0; n < objects; ++n) {
        const double l = margin + (n % columns) * pitchX, b = margin + (n / columns) * pitchY;
        dh::Art* art = document->AppendArt(layer->group.get(), kPathArt);
        const double r = l + pitchX * 0.6, t = b + pitchY * 0.6;
        for (const AIRealPoint& p : {AIRealPoint{l, b}, AIRealPoint{r, b}, AIRealPoint{r, t}, AIRealPoint{l, t}}) {
            art->segments.push_back(AIPathSegment{p, p, p, true});
        }
        art->closed = true;
    }
    return document;
}

void RunPlacement(benchmark::State& state, long objects, const RegmarkStyle& style, bool indexed = true) {
    dh::HostOptions options;
    options.pluginBundle = "/opt/bundles/fyrnel.aip";
    dh::Host host(options);
    host.UseEntryPoint(PluginMain);
    if (indexed) host.ProvideSuite("AI Hit Test Suite", &kIndexedHitTest);
    host.Startup();
    host.SetDocument(Sheet(objects));
    sIndex.Build(*host.CurrentDocument());
    const int64_t count = RegmarkCountFromSliderValue(0.5);
    size_t marks = 0;
    for (auto _ : state) {
        if (PlaceAutoRegmarks(style, count) != 0) state.SkipWithError("placement failed");
        const dh::Layer* layer = host.CurrentDocument()->FindLayer("Regmark");
        marks = layer ? layer->group->children.size() : 0;
    }
    state.counters["marks"] = static_cast<double>(marks);
    host.Shutdown();
}

void BM_AutoPlacementSixMillimetres(benchmark::State& state) {
    RunPlacement(state, state.range(0),
                 RegmarkStyle{kRegmarkRound, kSixMillimetres, kOneMillimetre, RegmarkBlack(), RegmarkNoColor()});
}
BENCHMARK(BM_AutoPlacementSixMillimetres)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_AutoPlacementSmallestMark(benchmark::State& state) {
    RunPlacement(state, state.range(0), RegmarkStyle{kRegmarkRound, 0.01, 0, RegmarkBlack(), RegmarkNoColor()});
}
BENCHMARK(BM_AutoPlacementSmallestMark)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

// For comparison: the simulated host's own hit test, which walks every object for every point.
void BM_AutoPlacementLinearHostHitTest(benchmark::State& state) {
    RunPlacement(state, state.range(0),
                 RegmarkStyle{kRegmarkRound, kSixMillimetres, kOneMillimetre, RegmarkBlack(), RegmarkNoColor()}, false);
}
BENCHMARK(BM_AutoPlacementLinearHostHitTest)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
