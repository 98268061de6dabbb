// Answers the plug-in's modal dialogs while they run: sets items by their label or position, checks
// and double-clicks list rows, clicks and presses buttons, the way a user would. A dialog that opens
// while another is being answered (from a button of that one) takes the next answer, and the first
// answer goes on when it has closed. A dialog that stays open with no answer for the watchdog time
// is cancelled and reported, at any depth, so that no run can hang.
#pragma once

#include <QDialog>
#include <QPointer>

#include <string>
#include <vector>

class QWidget;

namespace dh {

struct DialogSetting {
    enum class Action {
        kSet,          // set the item to the value
        kCheckRow,     // check (value "on") or uncheck the list row whose text is item
        kDoubleClick,  // double-click the list row whose text is item
        kClick,        // click item: a button (its text, #N, #name or picture:ID) or any item (#N, #name, its label)
        kType,         // type value into the text field item, key by key
        kEditMenu,     // choose the Edit menu's action (item: "undo:", "copy:", ...) while the dialog is key
    };
    std::string item;   // the text of a label next to the item, the item's own text, or #N / #name
    std::string value;  // text, number, "on"/"off" for radio buttons and check boxes, a row's text for lists
    Action action = Action::kSet;
};

struct DialogAnswer {
    std::vector<DialogSetting> settings;
    std::string press = "ok";  // "ok", "cancel" (Esc), or a button: its text, #N, #name or picture:ID
    std::vector<std::string> grabs;  // PNG files to write with the dialog as it shows after the settings
};

class DialogDriver {
public:
    static DialogDriver& Instance();

    // The answer for the next modal dialog that opens; answers are used in the order given.
    void Queue(DialogAnswer answer);
    // Adds a setting to the answer being put together (the next press queues it).
    void AddSetting(DialogSetting setting) { fPending.settings.push_back(std::move(setting)); }
    // Adds a picture of the dialog, taken after the settings and before the press, to that answer.
    void AddGrab(std::string file) { fPending.grabs.push_back(std::move(file)); }
    void QueuePress(const std::string& press);
    void SetWatchdog(int milliseconds) { fWatchdogMs = milliseconds; }
    int Watchdog() const { return fWatchdogMs; }
    // Forgets queued answers and failures.
    void Reset();

    size_t QueuedAnswers() const { return fAnswers.size(); }
    int AnsweredDialogs() const { return fAnswered; }
    // What went wrong: items not found, dialogs cancelled by the watchdog.
    const std::vector<std::string>& Failures() const { return fFailures; }

    // Applies an answer to a dialog now; false (with a failure recorded) when an item is missing.
    bool Apply(QDialog* dialog, const DialogAnswer& answer);
    // Called by the polling timer: hands the active modal dialog its answer (applied from the event
    // loop, outside the timer, so that the timer goes on watching the dialogs the answer opens) or
    // cancels it when the watchdog time is over.
    void Poll();

private:
    DialogDriver();
    static void StartPolling();
    bool BeingAnswered(QDialog* dialog);
    bool ApplySetting(QDialog* dialog, const DialogSetting& setting, std::string& error);

    std::vector<DialogAnswer> fAnswers;
    DialogAnswer fPending;
    std::vector<std::string> fFailures;
    int fAnswered = 0;
    int fWatchdogMs = 5000;
    std::vector<QPointer<QDialog>> fAnswering;  // dialogs whose answers are under way, outermost first
    QWidget* fSeen = nullptr;
    long long fSeenSince = 0;
};

}  // namespace dh
