// How long a repaint takes in the host look against the native look (Fusion here): the dialog
// layer's list box with 100 entries, as the line-type palette shows them, and a form with the
// controls of the register-marks dialog (drop-down list, numeric edits, radio buttons, slider,
// buttons), each rendered into an image. Built inside the simulated host with the plug-in started.
// With --grab it writes pictures of the host look instead, the plug-in's own register-marks dialog
// and line-type palette among them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdio>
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
#include "host/DialogDriver.h"
#include "host/Host.h"
#include "host/PanelWidgets.h"
#include "host/document/Document.h"
#include "host/suites/Panels.h"
#include "linetypes/CutLayerDialog.h"
#include "linetypes/CutPlugin.h"
#include "qtmanager/QtManager.h"
#include "regmarks/CutOption.h"
#include "regmarks/CutOptionDialog.h"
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

// Saves a picture; false, with a note on stderr, when it is empty or cannot be written.
bool Save(const QPixmap& picture, const QString& path) {
    std::string error;
    if (dh::SavePicture(picture, path.toStdString(), error)) return true;
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
}

// Runs the register-marks dialog as the plug-in does; the host's dialog driver writes its picture
// once it is the running modal dialog, then cancels it. False when the dialog never came up.
bool GrabRegmarkDialog(const QString& path) {
    CutOption options;
    options.action = kRegmarksAutomatic;  // the density slider enabled, every control in use
    CutOptionDialog dialog(&options);
    dh::DialogDriver& driver = dh::DialogDriver::Instance();
    driver.Reset();
    dh::DialogAnswer answer;
    answer.grabs.push_back(path.toStdString());
    answer.press = "cancel";
    driver.Queue(answer);
    dialog.Modal(CutOptionDialog::kTitle, false);
    const bool grabbed = driver.AnsweredDialogs() == 1 && driver.Failures().empty();
    for (const std::string& failure : driver.Failures()) std::fprintf(stderr, "%s\n", failure.c_str());
    if (driver.AnsweredDialogs() != 1) std::fprintf(stderr, "the register-marks dialog did not come up\n");
    driver.Reset();
    return grabbed;
}

// Shows the line-type palette in its host panel, grabs it and hides it again.
QPixmap GrabPalette() {
    CutPlugin* plugin = CutPlugin::GetInstance();
    CutLayerDialog* palette = plugin ? plugin->GetLayerDialog() : nullptr;
    dh::PanelRecord* panel = palette ? dh::FindPanel(palette->GetPanel()) : nullptr;
    if (!panel || !dh::PanelWidget(*panel)) {
        std::fprintf(stderr, "the line-type palette has no panel\n");
        return {};
    }
    dh::UserShowPanel(*panel, true);
    const QPixmap picture = dh::WaitUntilPanelShown(*panel) ? dh::PanelWidget(*panel)->grab() : QPixmap();
    dh::UserShowPanel(*panel, false);
    QCoreApplication::processEvents();
    return picture;
}

// Pictures in the light and the dark scheme, for a look: the form and the top of the list, the
// register-marks dialog and the line-type palette. The dialog and the palette need a document.
int WriteGrabs(dh::Host& host, const QString& folder) {
    struct Scheme {
        double brightness;
        const char* name;
    };
    host.SetDocument(std::make_unique<dh::Document>(612, 792));
    host.FlushDeferred();
    int failures = 0;
    for (const Scheme& scheme : {Scheme{1.0, "light"}, Scheme{0.0, "dark"}}) {
        QtManager::SetupUIColorScheme(scheme.brightness);
        const std::unique_ptr<BenchDialog> form = MakeFormDialog(true);
        const std::unique_ptr<BenchDialog> list = MakeListDialog(true);
        list->resize(260, 260);
        form->show();
        list->show();
        QCoreApplication::processEvents();
        const QString suffix = QStringLiteral("-%1.png").arg(QLatin1String(scheme.name));
        if (!Save(form->grab(), folder + QStringLiteral("/form") + suffix)) ++failures;
        if (!Save(list->grab(), folder + QStringLiteral("/list") + suffix)) ++failures;
        if (!GrabRegmarkDialog(folder + QStringLiteral("/regmarks-dialog") + suffix)) ++failures;
        if (!Save(GrabPalette(), folder + QStringLiteral("/palette") + suffix)) ++failures;
    }
    QtManager::SetupUIColorScheme(1.0);
    host.SetDocument(nullptr);
    host.FlushDeferred();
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
    options.pluginBundle = FYRNEL_BENCH_BUNDLE;
    // The plug-in keeps its line-type presets in the shared data folder and its options in the
    // preferences: for the grabs both go to a scratch folder, gone at the end.
    QTemporaryDir scratch;
    if (grab) {
        if (!scratch.isValid()) return 1;
        options.sharedDataFolder = scratch.filePath(QStringLiteral("shared")).toStdString();
        options.prefsFile = scratch.filePath(QStringLiteral("prefs.json")).toStdString();
        QDir(scratch.path()).mkpath(QStringLiteral("shared"));
    }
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
