/*
 * Starts the in-process host once for the whole run through a gtest global environment, and runs a
 * modal dialog with a polling timer that drives it once and a watchdog that ends it.
 */
#include "tests/dialogs/DialogTestFixture.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

#include "qtmanager/QtManager.h"
#include "wrapper/HXW_AIPlugin.h"

namespace dialogtest {

namespace {

std::unique_ptr<testsupport::InProcessHost> sHost;

class DialogEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        sHost = std::make_unique<testsupport::InProcessHost>(testsupport::OptionsFor(kVersion));
        ASSERT_EQ(sHost->Startup(), 0);
        TQADMQtManager::QtManager::IncreaseDialogCount();
        ASSERT_NE(qApp, nullptr);
    }
    void TearDown() override {
        // Queued events run while the host is still up, before it shuts down.
        Settle();
        sHost->Shutdown();
        TQADMQtManager::QtManager::DecreaseDialogCount();
        sHost.reset();
    }
};

// Registered during static initialisation; gtest owns the environment and runs SetUp before the
// first test.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new DialogEnvironment);

}  // namespace

dh::Host& TheHost() { return *sHost; }

void Settle(int ms) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (ms > 0) QTest::qWait(ms);
    // A second pass delivers events posted by what ran during the wait.
    QCoreApplication::sendPostedEvents();
}

ModalRun RunModal(qTQADM::TQADM_ModalDialog& dialog, const std::function<void(QDialog&)>& drive, int timeoutMs,
                  const char* title) {
    ModalRun run;
    QPointer<QDialog> target(&dialog);
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The QPointer turns null if the dialog is destroyed; drive runs once, only when the
        // dialog is the visible active modal widget.
        if (run.driven || !target || QApplication::activeModalWidget() != target || !target->isVisible()) return;
        run.driven = true;
        if (drive) drive(*target);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        if (target && target->isVisible()) {
            run.timedOut = true;
            // done(-1000) makes Modal return with that result.
            target->done(-1000);
        }
    });
    poll.start();
    watchdog.start(timeoutMs);
    // Modal blocks in its own event loop, where both timers fire; both are locals and stop when
    // this returns.
    run.result = dialog.Modal(title, false);
    return run;
}

}  // namespace dialogtest
