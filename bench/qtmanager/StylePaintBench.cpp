// How long a repaint takes in the host look against the native look (Fusion here): the dialog
// layer's list box with 100 entries, as the line-type palette shows them, and a form with the
// controls of the register-marks dialog (drop-down list, numeric edits, radio buttons, slider,
// buttons), each rendered into an image. Built inside the simulated host with the plug-in started.
// With --grab it writes pictures of the host look instead, the plug-in's own register-marks dialog
// and line-type palette among them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "dialogs/TQADM_DropDownList.h"
#include "dialogs/TQADM_ListBox.h"
#include "dialogs/TQADM_ListEntry.h"
#include "dialogs/TQADM_ModalDialog.h"
#include "dialogs/TQADM_NumericEdit.h"
#include "dialogs/TQADM_PushButtons.h"
#include "dialogs/TQADM_Radio.h"
#include "dialogs/TQADM_Slider.h"
#include "host/Host.h"
#include "qtmanager/QtManager.h"
#include "tests/support/LookGrabs.h"
#include "wrapper/PluginMain.h"

using TQADMQtManager::QtManager;
using namespace qTQADM;

namespace {

constexpr int kListRows = 100;

class BenchDialog : public TQADM_ModalDialog {
public:
    explicit BenchDialog(bool hostLook) : TQADM_ModalDialog(false) {
        // The dialog layer marks its dialogs for the host look; the native look is the comparison.
        if (!hostLook) QtManager::MakeDVAStyleAware(this, false);
    }
};

std::unique_ptr<BenchDialog> MakeListDialog(bool hostLook) {
    auto dialog = std::make_unique<BenchDialog>(hostLook);
    auto* list = new TQADM_ListBox(dialog.get(), true);
    list->SetBoundsRect({0, 0, 240, 1800});
    for (int row = 0; row < kListRows; ++row) {
        const std::string name = "Line type " + std::to_string(row);
        auto* entry = new TQADM_ListEntry(list, name.c_str(), false);
        entry->SetCheckable();
        entry->SetChecked(row % 3 == 0);
    }
    list->EntryAt(4)->Select(true);
    dialog->resize(260, 1820);
    return dialog;
}

std::unique_ptr<BenchDialog> MakeFormDialog(bool hostLook) {
    auto dialog = std::make_unique<BenchDialog>(hostLook);
    auto* shape = new TQADM_DropDownList(dialog.get());
    shape->SetBoundsRect({10, 10, 200, 32});
    auto* size = new TQADM_NumericEdit(dialog.get(), false, 2, 0, 100, 1);
    size->SetBoundsRect({10, 42, 120, 64});
    auto* weight = new TQADM_NumericEdit(dialog.get(), false, 2, 0, 10, 0.25);
    weight->SetBoundsRect({130, 42, 240, 64});
    const char* actions[] = {"Marks manually", "Corner marks", "Automatic marks"};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new TQADM_Radio(dialog.get(), actions[i]);
        radio->SetBoundsRect({10, 74 + 24 * i, 240, 94 + 24 * i});
    }
    auto* density = new TQADM_Slider(dialog.get(), false, 0, 1, 0.01);
    density->SetBoundsRect({10, 150, 240, 170});
    auto* cancel = new TQADM_TextPushButton(dialog.get(), "Cancel");
    cancel->SetBoundsRect({60, 184, 150, 210});
    auto* ok = new TQADM_TextPushButton(dialog.get(), "OK");
    ok->SetBoundsRect({160, 184, 250, 210});
    dialog->resize(260, 220);
    return dialog;
}

void Paint(benchmark::State& state, std::unique_ptr<BenchDialog> (*make)(bool), bool hostLook) {
    std::unique_ptr<BenchDialog> dialog = make(hostLook);
    dialog->ensurePolished();
    for (QWidget* child : dialog->findChildren<QWidget*>()) child->ensurePolished();
    QCoreApplication::processEvents();
    QImage image(dialog->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        dialog->render(&painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(hostLook ? "host look" : "Fusion");
}

void BM_ListHostLook(benchmark::State& state) { Paint(state, MakeListDialog, true); }
void BM_ListFusion(benchmark::State& state) { Paint(state, MakeListDialog, false); }
void BM_FormHostLook(benchmark::State& state) { Paint(state, MakeFormDialog, true); }
void BM_FormFusion(benchmark::State& state) { Paint(state, MakeFormDialog, false); }

BENCHMARK(BM_ListHostLook)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListFusion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FormHostLook)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FormFusion)->Unit(benchmark::kMicrosecond);

// Pictures in the light and the dark scheme, for a look: the form and the top of the list, the
// register-marks dialog and the line-type palette.
int WriteGrabs(dh::Host& host, const QString& folder) {
    int failures = 0;
    for (const looksupport::LookScheme& scheme : looksupport::LookSchemes()) {
        QtManager::SetupUIColorScheme(scheme.brightness);
        const std::unique_ptr<BenchDialog> form = MakeFormDialog(true);
        const std::unique_ptr<BenchDialog> list = MakeListDialog(true);
        list->resize(260, 260);
        form->show();
        list->show();
        QCoreApplication::processEvents();
        const QString suffix = QStringLiteral("-%1.png").arg(QLatin1String(scheme.name));
        if (!looksupport::SavePicture(form->grab(), folder + QStringLiteral("/form") + suffix)) ++failures;
        if (!looksupport::SavePicture(list->grab(), folder + QStringLiteral("/list") + suffix)) ++failures;
    }
    for (const looksupport::LookGrab& grab : looksupport::GrabPluginWindows(host)) {
        if (!looksupport::SavePicture(grab.picture, folder + QLatin1Char('/') + grab.name + QStringLiteral(".png"))) {
            ++failures;
        }
    }
    QtManager::SetupUIColorScheme(1.0);
    return failures == 0 ? 0 : 1;
}

}  // namespace

// bench_style_paint [benchmark options]   runs the benchmarks
// bench_style_paint --grab FOLDER         writes form-, list-, regmarks-dialog- and palette-light.png
//                                         and -dark.png into the folder instead
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool grab = argc == 3 && std::string(argv[1]) == "--grab";
    dh::HostOptions options;
    options.hostVersion = FYRNEL_BENCH_HOST_VERSION;  // the host the bundle was built for
    options.pluginBundle = FYRNEL_BENCH_BUNDLE;
    // The plug-in keeps its line-type presets in the shared data folder and its options in the
    // preferences: for the grabs both go to a scratch folder, gone at the end.
    QTemporaryDir scratch;
    if (grab && !looksupport::UseScratchFolders(scratch, options)) return 1;
    dh::Host host(options);
    host.UseEntryPoint(PluginMain);
    if (host.Startup() != 0) return 1;
    QtManager::IncreaseDialogCount();

    int result = 0;
    if (grab) {
        result = WriteGrabs(host, QString::fromLocal8Bit(argv[2]));
    } else {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }

    QtManager::DecreaseDialogCount();
    host.Shutdown();
    return result;
}
