// How long a built-in picture takes to serve: every call looks in the host's bundles and then in
// the library's own copies, nothing is cached.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

#include "platform/Bundles.h"
#include "qtmanager/QtManager.h"
#include "qtmanager/SharedResources.h"

using TQADMQtManager::QtManager;
using TQADMQtManager::SharedResources;

namespace {

void Serve(benchmark::State& state, int id, int flags) {
    for (auto _ : state) {
        // Each iteration starts from a fresh copy of the flags, so a change the call makes to its
        // argument cannot carry into the next one.
        int asked = flags;
        char* data = nullptr;
        const int size = SharedResources::GetBuiltinResource(id, asked, data);
        benchmark::DoNotOptimize(size);
        // The buffer is released every round so that repeated calls do not pile up memory.
        std::free(data);
    }
}

void BM_LibraryCopy(benchmark::State& state) { Serve(state, 16041, 0); }
void BM_LibraryCopyDarkDouble(benchmark::State& state) { Serve(state, 16041, 3); }
void BM_HostBundle(benchmark::State& state) { Serve(state, 16000, 0); }
void BM_UnknownId(benchmark::State& state) { Serve(state, 16015, 0); }

BENCHMARK(BM_LibraryCopy);
BENCHMARK(BM_LibraryCopyDarkDouble);
BENCHMARK(BM_HostBundle);
BENCHMARK(BM_UnknownId);

}  // namespace

int main(int argc, char** argv) {
    // Set before anything creates the Qt application, since the platform is chosen then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QtManager::IncreaseDialogCount();
    QTemporaryDir folder;
    // Builds a bundle folder holding one 18 by 18 grey PNG and registers it as the host's dvaui
    // framework, so a lookup in the host's bundles finds a file on disk.
    QDir(folder.path()).mkpath("Resources/png");
    QImage picture(18, 18, QImage::Format_ARGB32);
    picture.fill(Qt::gray);
    picture.save(folder.path() + "/Resources/png/SP_Info_Sm_N.png", "PNG");
    platform::RegisterLoadedBundle(std::string(platform::HostMakerPrefix()) + ".dvaui.framework",
                                   folder.path().toStdString());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // Cleared while the temporary folder still exists; it is removed when folder goes out of scope
    // at the end of main.
    platform::ClearLoadedBundles();
    QtManager::DecreaseDialogCount();
    return 0;
}
