// The cost of one host call into the plug-in once it has started: the suite manager's nesting and
// the walk over the four registries.
#include <benchmark/benchmark.h>

#include "host/Host.h"
#include "wrapper/PluginMain.h"

namespace {

void BM_NotifierMessageWithNoMatch(benchmark::State& state) {
    dh::HostOptions options;
    options.pluginBundle = "/opt/bundles/fyrnel.aip";
    dh::Host host(options);
    host.UseEntryPoint(PluginMain);
    host.Startup();
    AINotifierMessage message{};
    message.d = host.CommonMessage();
    message.type = "AI Document Changed Notifier";
    for (auto _ : state) {
        benchmark::DoNotOptimize(PluginMain("AI Notifier", "AI Notify", &message));
    }
    host.Shutdown();
}
BENCHMARK(BM_NotifierMessageWithNoMatch);

}  // namespace
