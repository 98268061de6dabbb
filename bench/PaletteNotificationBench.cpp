// The line-type palette follows the selection: the whole path from the host's notification that art
// changed to the palette's rows selected, on a document of n selected paths of one line type, beside
// the bare art walk over the same document. The real plug-in runs in the simulated host with its
// palette shown in its panel (offscreen).
//   bench_palette_notification --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "AIArt.h"
#include "AIPathStyle.h"
#include "bench/BareStyleWalk.h"
#include "host/Host.h"
#include "host/document/Document.h"
#include "host/suites/Panels.h"
#include "linetypes/CutLayerDialog.h"
#include "linetypes/CutLayerList.h"
#include "linetypes/CutPlugin.h"
#include "qtmanager/QtManager.h"
#include "wrapper/HXW_Swatches.h"
#include "wrapper/PluginMain.h"

namespace {

const std::string kLineType = "Through Cut";
const std::string kArtPropertiesChanged = "AI Art Properties Changed Notifier";

dh::Host* sHost = nullptr;

CutLayerDialog* Palette() {
    CutPlugin* plugin = CutPlugin::GetInstance();
    return plugin ? plugin->GetLayerDialog() : nullptr;
}

// The palette's row of the line type; null when it has none.
CutLayerEntry* Row(CutLayerList& list, const std::string& name) {
    for (int i = 0; i < list.CountEntries(); ++i) {
        auto* entry = dynamic_cast<CutLayerEntry*>(list.EntryAt(i));
        if (entry && entry->GetName() == name) return entry;
    }
    return nullptr;
}

// A new document of n selected paths stroked as line-type art of the palette's "Through Cut", on
// one layer, made the host's current document; the palette has heard of it. False (and an error
// on the state) when the palette or its row is missing.
bool OpenLineTypeDocument(benchmark::State& state, int64_t paths) {
    CutLayerDialog* palette = Palette();
    CutLayerEntry* row = palette && palette->GetList() ? Row(*palette->GetList(), kLineType) : nullptr;
    if (!row) {
        state.SkipWithError("the palette has no row \"Through Cut\"");
        return false;
    }
    sHost->SetDocument(std::make_unique<dh::Document>(612, 792));
    sHost->FlushDeferred();
    dh::Document& document = *sHost->CurrentDocument();
    dh::Layer* layer = document.AppendLayer("Artwork");

    LineType lineType = row->GetLineType();
    HXW_ColorArea colour;
    colour.custom = lineType.colour.custom;
    if (!lineType.isCustomDataModel) colour.color = lineType.colour.color;
    if (!HXW_FindOrCreateSpotSwatch(lineType.isCustomDataModel, lineType.name, colour, "Cut Line Types")) {
        state.SkipWithError("no swatch for the line type");
        return false;
    }
    AIPathStyle style{};
    style.strokePaint = true;
    style.stroke.color = colour.color;
    style.stroke.overprint = true;
    style.stroke.width = 1;
    style.stroke.miterLimit = 4;
    for (int64_t i = 0; i < paths; ++i) {
        dh::Art* art = document.AppendArt(layer->group.get(), kPathArt);
        art->attributes = kArtSelected;
        art->style = style;
    }
    return true;
}

void SetItems(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}

void BM_BareStyleWalk(benchmark::State& state) {
    if (!OpenLineTypeDocument(state, state.range(0))) return;
    for (auto _ : state) benchmark::DoNotOptimize(BareStyleWalk());
    SetItems(state);
}

// Every round sends the notification through the host and the palette selects the rows of the
// selected line types again. Qt's repaint of the rows waits for the event loop, outside the count.
void BM_PaletteFollowsSelection(benchmark::State& state) {
    if (!OpenLineTypeDocument(state, state.range(0))) return;
    CutLayerList& list = *Palette()->GetList();
    list.DeselectAll();
    sHost->Notify(kArtPropertiesChanged);
    if (list.SelectedNames() != std::vector<std::string>{kLineType}) {
        state.SkipWithError("the palette did not select the row of the selected line type");
        return;
    }
    for (auto _ : state) {
        sHost->Notify(kArtPropertiesChanged);
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (list.SelectedNames() != std::vector<std::string>{kLineType}) {
        state.SkipWithError("the palette lost the row of the selected line type");
    }
    SetItems(state);
}

#define PALETTE_BENCHMARK(name) \
    BENCHMARK(name)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity()

PALETTE_BENCHMARK(BM_BareStyleWalk);
PALETTE_BENCHMARK(BM_PaletteFollowsSelection);

// Shows the palette in its panel; false when it has none or it does not appear.
bool ShowPalette() {
    CutLayerDialog* palette = Palette();
    dh::PanelRecord* panel = palette ? dh::FindPanel(palette->GetPanel()) : nullptr;
    if (!panel || !palette->GetPaletteWidget()) return false;
    dh::UserShowPanel(*panel, true);
    QWidget* widget = palette->GetPaletteWidget();
    QElapsedTimer waited;
    waited.start();
    while (!widget->isVisible() && waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
    return widget->isVisible() && palette->IsPanelShown();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The plug-in keeps its line-type presets in the shared data folder and its options in the
    // preferences: both go to a scratch folder, gone at the end.
    QTemporaryDir scratch;
    if (!scratch.isValid() || !QDir(scratch.path()).mkpath(QStringLiteral("shared"))) return 1;
    dh::HostOptions options;
    options.pluginBundle = FYRNEL_BENCH_BUNDLE;
    options.sharedDataFolder = scratch.filePath(QStringLiteral("shared")).toStdString();
    options.prefsFile = scratch.filePath(QStringLiteral("prefs.json")).toStdString();
    dh::Host host(options);
    sHost = &host;
    host.UseEntryPoint(PluginMain);
    if (host.Startup() != 0) return 1;
    TQADMQtManager::QtManager::IncreaseDialogCount();

    int result = 0;
    if (!ShowPalette()) {
        std::fprintf(stderr, "the line-type palette could not be shown\n");
        result = 1;
    } else {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }

    host.SetDocument(nullptr);
    host.FlushDeferred();
    TQADMQtManager::QtManager::DecreaseDialogCount();
    host.Shutdown();
    sHost = nullptr;
    return result;
}
