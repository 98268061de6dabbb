// The dialog layer's tests run inside the simulated host with the plug-in started, so that the
// host suites (context, user interaction, number conversion) are the host's own; one dialog count
// is held for the whole run so that the Qt application lives from the first test to the last.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/TQADM_Item.h"
#include "dialogs/TQADM_LayoutMetrics.h"
#include "dialogs/TQADM_ModalDialog.h"
#include "host/suites/DialogSuites.h"
#include "tests/support/InProcessHost.h"

namespace dialogtest {

const int kVersion = FYRNEL_TEST_HOST_VERSION;

dh::Host& TheHost();

// A modal dialog whose life-cycle steps are given by the test; it records what reaches it.
class TestDialog : public qTQADM::TQADM_ModalDialog {
public:
    struct Notice {
        qTQADM::TQADM_Item* item;
        int code;
        bool operator==(const Notice& o) const { return item == o.item && code == o.code; }
    };

    explicit TestDialog(bool resizable = false, bool nonModalMetrics = false)
        : TQADM_ModalDialog(resizable), fNonModalMetrics(nonModalMetrics) {}

    std::function<void(TestDialog&)> create;
    std::function<void(TestDialog&)> layout;
    std::function<void(TestDialog&, qTQADM::TQADM_Item*)> onNotify;

    void CreateItems() override {
        ++createCalls;
        if (create) create(*this);
    }
    void LayoutItems() override {
        ++layoutCalls;
        if (layout) layout(*this);
    }
    void CommitItems() override { ++commitCalls; }
    void Notify(qTQADM::TQADM_Item* item) override {
        notified.push_back(item);
        if (onNotify) onNotify(*this, item);
    }
    void NotifyAsync(qTQADM::TQADM_Item* item) override { notifiedAsync.push_back(item); }
    void NotifyItem(qTQADM::TQADM_Item* item, int code) override {
        notices.push_back({item, code});
        TQADM_ModalDialog::NotifyItem(item, code);
    }
    const qTQADM::LayoutMetrics& GetLayoutMetrics() override {
        return fNonModalMetrics ? qTQADM::LayoutMetrics::NonModal() : qTQADM::LayoutMetrics::Modal();
    }
    // Builds and lays out the items without running the dialog.
    void Build() {
        Setup();
    }
    void ClearRecords() {
        notices.clear();
        notified.clear();
        notifiedAsync.clear();
    }

    int createCalls = 0;
    int layoutCalls = 0;
    int commitCalls = 0;
    std::vector<Notice> notices;                      // every handler notification with its code
    std::vector<qTQADM::TQADM_Item*> notified;        // what reached Notify
    std::vector<qTQADM::TQADM_Item*> notifiedAsync;   // what reached NotifyAsync

private:
    bool fNonModalMetrics;
};

// Runs the dialog's Modal while drive acts on it once it is the running modal dialog. A watchdog
// ends a dialog that is still open after timeoutMs (result -1000) so that no test can hang.
struct ModalRun {
    int result = 0;
    bool driven = false;
    bool timedOut = false;
};
ModalRun RunModal(qTQADM::TQADM_ModalDialog& dialog, const std::function<void(QDialog&)>& drive,
                  int timeoutMs = 5000, const char* title = "Test");

// Lets queued events and zero timers run.
void Settle(int ms = 0);

}  // namespace dialogtest
