// Look-up speed: a translated text through the whole client path, a missing text (escaping, two
// database look-ups and the fallback), and a raw dotted key in a large database.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "localisation/Locale.h"
#include "localisation/LocalizationClient.h"
#include "localisation/TQRDB.h"

namespace {

// Drops any locale state left by an earlier benchmark, then sets the environment before the domain
// is added, so each benchmark starts from the shipped catalogues alone.
void LoadShippedCatalogues() {
    Locale_Shutdown();
    unsetenv("LOCALE_MISSING");
    setenv("TQLANG", "Bundle", 1);
    setenv("LOCALE_PATH", FYRNEL_RESOURCES, 1);
    Locale_AddDomain("fyrnel");
}

void BM_GetLocalizedStringFound(benchmark::State& state) {
    LoadShippedCatalogues();
    for (auto _ : state) benchmark::DoNotOptimize(GetLocalizedString("Add kelvo Register Marks..."));
    Locale_Shutdown();
}
BENCHMARK(BM_GetLocalizedStringFound);

void BM_GetLocalizedStringMissing(benchmark::State& state) {
    LoadShippedCatalogues();
    for (auto _ : state) benchmark::DoNotOptimize(GetLocalizedString("A text that no catalogue holds."));
    Locale_Shutdown();
}
BENCHMARK(BM_GetLocalizedStringMissing);

// Fills a database of state.range(0) dotted keys, then times the look-up of one of them.
void BM_DottedKeyInLargeDatabase(benchmark::State& state) {
    TQRDB* db = TQRDB_Create();
    for (int i = 0; i < state.range(0); ++i) {
        // Keys spread over 50 groups, so item i sits in group i % 50.
        const std::string key = "Group" + std::to_string(i % 50) + ".Item" + std::to_string(i);
        TQRDB_PutString(db, key.c_str(), "value");
    }
    // Rounds half the size down to a multiple of 50 and adds 7, which lands in group 7: for 1000,
    // 500 + 7 gives "Group7.Item507", a key that exists.
    const std::string probe = "Group7.Item" + std::to_string(state.range(0) / 2 - (state.range(0) / 2) % 50 + 7);
    for (auto _ : state) {
        char* value = TQRDB_GetString(db, probe.c_str());
        benchmark::DoNotOptimize(value);
        // The value is freed each round with std::free.
        std::free(value);
    }
    TQRDB_Free(db);
}
BENCHMARK(BM_DottedKeyInLargeDatabase)->Arg(1000)->Arg(100000);

}  // namespace
