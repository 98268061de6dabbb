/*
 * A single driver answers modal dialogs from a queue of answers, each built from settings and
 * grabs that a press closes. Whenever an application object starts, a 10 ms timer begins calling
 * Poll. Poll gives the active modal dialog the front answer through a zero-delay call on the event
 * loop, and marks the dialog as being answered until that call ends. Apply runs the answer's
 * settings in order, then its grabs, then its press. A dialog left with no answer is timed from
 * when Poll first sees it and rejected by the watchdog. Failures gather until Reset.
 */
#include "host/DialogDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QListWidget>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "host/DialogItems.h"
#include "host/Host.h"
#include "host/PanelWidgets.h"
#include "host/WindowServer.h"

namespace dh {

namespace {

// Poll interval: a dialog is noticed, and the watchdog checked, within about this time.
constexpr int kPollMs = 10;

std::string Title(QDialog* dialog) { return dialog->windowTitle().trimmed().toStdString(); }

}  // namespace

DialogDriver& DialogDriver::Instance() {
    static DialogDriver sDriver;
    return sDriver;
}

// Qt runs the registered routine as each application object is built, so every application gets
// its own polling timer.
DialogDriver::DialogDriver() { qAddPreRoutine(&DialogDriver::StartPolling); }

void DialogDriver::StartPolling() {
    // Runs whenever an application object is made; the timer dies with it.
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [] { Instance().Poll(); });
    timer->start(kPollMs);
    WatchQtWindowLevels();
}

void DialogDriver::Queue(DialogAnswer answer) { fAnswers.push_back(std::move(answer)); }

void DialogDriver::QueuePress(const std::string& press) {
    fPending.press = press;
    // The pending answer moves into the queue and is then reset, so the next setting starts an
    // empty answer that presses ok unless told otherwise.
    fAnswers.push_back(std::move(fPending));
    fPending = DialogAnswer();
}

void DialogDriver::Reset() {
    fAnswers.clear();
    fPending = DialogAnswer();
    fFailures.clear();
    fAnswered = 0;
    fAnswering.clear();
    fSeen = nullptr;
}

// True when the setting took effect; on false, error holds the reason, which Apply records with
// the dialog's title.
bool DialogDriver::ApplySetting(QDialog* dialog, const DialogSetting& setting, std::string& error) {
    using Action = DialogSetting::Action;
    switch (setting.action) {
        case Action::kSet: {
            QWidget* item = FindDialogItem(dialog, setting.item);
            if (item && SetDialogItem(item, setting.value)) return true;
            error = "cannot set \"" + setting.item + "\" to \"" + setting.value + "\"";
            return false;
        }
        case Action::kClick: {
            QWidget* item = FindDialogClickTarget(dialog, setting.item);
            // A missing target and a hidden target give the same message; a disabled one is
            // reported apart and is not clicked.
            if (!item || !item->isVisible()) {
                error = "nothing \"" + setting.item + "\" to click";
                return false;
            }
            if (!item->isEnabled()) {
                error = "\"" + setting.item + "\" is disabled";
                return false;
            }
            ClickDialogItem(item);
            return true;
        }
        case Action::kType: {
            // A missing item reaches TypeIntoDialogField as null, which yields false and this
            // message.
            if (TypeIntoDialogField(FindDialogItem(dialog, setting.item), setting.value)) return true;
            error = "no text field \"" + setting.item + "\" to type into";
            return false;
        }
        case Action::kEditMenu: {
            Host* host = Host::Current();
            if (!host) {
                error = "no host to choose \"" + setting.item + "\" in";
                return false;
            }
            // The edit action counts as done once it is chosen; nothing here checks what it
            // changed.
            UserEditMenu(*host, dialog->windowHandle(), setting.item);
            return true;
        }
        case Action::kCheckRow:
        case Action::kDoubleClick: {
            QListWidgetItem* row = FindDialogRow(dialog, setting.item);
            if (!row) {
                error = "no list row \"" + setting.item + "\"";
                return false;
            }
            if (setting.action == Action::kDoubleClick) {
                DoubleClickDialogRow(row);
                return true;
            }
            std::string why;
            // Truthy decides the direction, so off unchecks; a failure reads like: cannot uncheck
            // the row "Notes": the row has no check box.
            if (CheckDialogRow(row, Truthy(setting.value), why)) return true;
            error = "cannot " + std::string(Truthy(setting.value) ? "check" : "uncheck") + " the row \"" +
                    setting.item + "\": " + why;
            return false;
        }
    }
    return false;
}

bool DialogDriver::Apply(QDialog* dialog, const DialogAnswer& answer) {
    const std::string title = Title(dialog);
    // A setting may open another dialog and run it to its end; this one may be gone by then.
    QPointer<QDialog> alive(dialog);
    // The first setting that fails stops the answer: its grabs and press are skipped, and the
    // dialog is rejected at once rather than left for the watchdog.
    for (const DialogSetting& setting : answer.settings) {
        std::string error;
        const bool set = ApplySetting(dialog, setting, error);
        // Checked after every setting, before the dialog is touched again; when the dialog is
        // gone, this message takes the place of the setting's own error.
        if (!alive) {
            fFailures.push_back("dialog \"" + title + "\" closed before its answer was complete");
            return false;
        }
        if (!set) {
            fFailures.push_back("dialog \"" + title + "\": " + error);
            dialog->reject();
            return false;
        }
    }
    for (const std::string& file : answer.grabs) {
        std::string error;
        if (!SaveWidgetPicture(dialog, file, error)) fFailures.push_back("dialog \"" + title + "\": " + error);
    }
    // cancel needs no button: the dialog is rejected as Esc would, and this counts as success.
    if (answer.press == "cancel") {
        dialog->reject();
        return true;
    }
    QAbstractButton* button = FindDialogButton(dialog, answer.press);
    if (!button) {
        fFailures.push_back("dialog \"" + title + "\": no button \"" + answer.press + "\"");
        dialog->reject();
        return false;
    }
    // The click may close or destroy the dialog, so nothing uses it afterwards.
    button->click();
    return true;
}

bool DialogDriver::BeingAnswered(QDialog* dialog) {
    // Entries whose dialog was destroyed have turned null and are dropped first; a call with
    // nullptr therefore only does this clean-up, since no null entry is left to find.
    fAnswering.erase(std::remove(fAnswering.begin(), fAnswering.end(), nullptr), fAnswering.end());
    return std::find(fAnswering.begin(), fAnswering.end(), dialog) != fAnswering.end();
}

void DialogDriver::Poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // A non-dialog modal widget, a hidden dialog, or one whose answer is under way is not timed;
    // clearing fSeen restarts the watchdog for whatever dialog shows next.
    if (!dialog || !dialog->isVisible() || BeingAnswered(dialog)) {
        fSeen = nullptr;
        return;
    }
    const long long now = QDateTime::currentMSecsSinceEpoch();
    if (dialog != fSeen) {
        fSeen = dialog;
        fSeenSince = now;
    }
    if (!fAnswers.empty()) {
        // Answers leave from the front, in the order they were queued; through the shared pointer,
        // every copy of the lambda below shares this one answer.
        auto answer = std::make_shared<DialogAnswer>(std::move(fAnswers.front()));
        fAnswers.erase(fAnswers.begin());
        ++fAnswered;
        fSeen = nullptr;
        // Marked before the call runs, so polls in between do not hand this dialog a second
        // answer.
        fAnswering.emplace_back(dialog);
        // The answer runs from the event loop rather than inside this timer's call: Qt does not
        // fire a timer again while its call runs, and a dialog the answer opens must be watched.
        QPointer<QDialog> target(dialog);
        // With the dialog as context, Qt drops the call if the dialog is destroyed first; its
        // entry then turns null and is purged later.
        QTimer::singleShot(0, dialog, [this, target, answer] {
            if (target) Apply(target, *answer);
            const auto entry = std::find(fAnswering.begin(), fAnswering.end(), target);
            if (target && entry != fAnswering.end()) fAnswering.erase(entry);
            BeingAnswered(nullptr);  // forgets the dialogs that are gone
        });
        return;
    }
    // Reached only with the queue empty. With the default 5000 ms, a dialog first seen at time t
    // is rejected by the first poll at or after t + 5000; at zero the watchdog is off.
    if (fWatchdogMs > 0 && now - fSeenSince >= fWatchdogMs) {
        fFailures.push_back("dialog \"" + Title(dialog) + "\" was not answered within " +
                            std::to_string(fWatchdogMs) + " ms and was cancelled");
        // Clearing fSeen gives one failure per timing: a dialog that stays shown starts a new
        // count instead of being reported every 10 ms.
        fSeen = nullptr;
        dialog->reject();
    }
}

}  // namespace dh
