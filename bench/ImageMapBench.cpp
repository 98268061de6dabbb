// Parsing an image map table of a few hundred entries, and looking ids up in the result.
#include <benchmark/benchmark.h>

#include <string>

#include "wrapper/HXW_ImageMap.h"

namespace {

std::string Table(int entries) {
    std::string text;
    for (int i = 0; i < entries; ++i) {
        text += std::to_string(16000 + i) + ".png icon_" + std::to_string(i) + ".png\r\n";
    }
    return text;
}

void ParseTable(benchmark::State& state) {
    const std::string text = Table(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(HXW_ParseImageMap(text));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ParseTable)->Arg(100)->Arg(1000);

void LookUp(benchmark::State& state) {
    const auto map = HXW_ParseImageMap(Table(1000));
    int32_t id = 16000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(map.find(id));
        id = id == 16999 ? 16000 : id + 1;
    }
}
BENCHMARK(LookUp);

}  // namespace

BENCHMARK_MAIN();
