// The document operations on large selections: converting selected paths to a line type, moving
// them to their line type's layer and finding the line types a selection uses, each beside a bare
// walk over the same art that reads every path's style once through the host.
//   bench_linetypes --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <memory>

#include "AIArt.h"
#include "AILayer.h"
#include "AIPathStyle.h"
#include "bench/BareStyleWalk.h"
#include "host/Host.h"
#include "host/document/Document.h"
#include "linetypes/LineTypeArt.h"
#include "wrapper/HXW_Suites.h"
#include "wrapper/HXW_Swatches.h"

namespace {

// A host with a document of n selected line-type paths on the layer "Through Cut", and the plug-in's
// suite pointers filled from it.
class LineTypeDocument {
public:
    explicit LineTypeDocument(int64_t paths) {
        dh::HostOptions options;
        options.pluginBundle = "/opt/bundles/fyrnel.aip";
        fHost = std::make_unique<dh::Host>(options);
        for (HXW_SuiteEntry* e = HXW_SuiteTable; e->name; ++e) {
            const void* suite = nullptr;
            if (fHost->IsOffered(e->name, e->version) && fHost->AcquireSuite(e->name, e->version, &suite) == 0) {
                *e->pointer = suite;
            }
        }
        fHost->SetDocument(std::make_unique<dh::Document>(612, 792));
        dh::Document& document = *fHost->CurrentDocument();
        dh::Layer* layer = document.AppendLayer("Through Cut");

        fLineType.name = ai::UnicodeString("Through Cut");
        fLineType.isCustomDataModel = true;
        fLineType.colour.custom.kind = kCustomThreeColor;
        fLineType.colour.custom.c.rgb = {1, 0, 0};
        fLineType.colour.custom.flag = kCustomSpotColor;
        bool isCustom = true;
        HXW_ColorArea area;
        area.custom = fLineType.colour.custom;
        HXW_FindOrCreateSpotSwatch(isCustom, fLineType.name, area, "Cut Line Types");

        AIPathStyle style{};
        style.strokePaint = true;
        style.stroke.color = area.color;
        style.stroke.overprint = true;
        style.stroke.width = 1;
        for (int64_t i = 0; i < paths; ++i) {
            dh::Art* art = document.AppendArt(layer->group.get(), kPathArt);
            art->attributes = kArtSelected;
            art->style = style;
        }
    }

    ~LineTypeDocument() {
        for (HXW_SuiteEntry* e = HXW_SuiteTable; e->name; ++e) *e->pointer = nullptr;
    }

    const LineType& GetLineType() const { return fLineType; }

private:
    std::unique_ptr<dh::Host> fHost;
    LineType fLineType;
};

void SetItems(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}

void BM_BareStyleWalk(benchmark::State& state) {
    LineTypeDocument document(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(BareStyleWalk());
    SetItems(state);
}

void BM_GetSelectedLineTypes(benchmark::State& state) {
    LineTypeDocument document(state.range(0));
    std::set<std::string> names;
    for (auto _ : state) {
        GetSelectedLineTypes(names);
        benchmark::DoNotOptimize(names);
    }
    SetItems(state);
}

void BM_ConvertSelectionToLineType(benchmark::State& state) {
    LineTypeDocument document(state.range(0));
    for (auto _ : state) ConvertSelectionToLineType(document.GetLineType());
    SetItems(state);
}

// Moved art goes to the bottom of its layer even when it is there already, so every round does the
// whole work again.
void BM_MoveSelectionToLineTypeLayers(benchmark::State& state) {
    LineTypeDocument document(state.range(0));
    const std::set<std::string> names = {"Through Cut"};
    for (auto _ : state) MoveSelectionToLineTypeLayers(names);
    SetItems(state);
}

#define LINETYPE_BENCHMARK(name) \
    BENCHMARK(name)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity()

LINETYPE_BENCHMARK(BM_BareStyleWalk);
LINETYPE_BENCHMARK(BM_GetSelectedLineTypes);
LINETYPE_BENCHMARK(BM_ConvertSelectionToLineType);
LINETYPE_BENCHMARK(BM_MoveSelectionToLineTypeLayers);

}  // namespace
