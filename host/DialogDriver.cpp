#include "host/DialogDriver.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <climits>
#include <cmath>

#include "host/PanelWidgets.h"

namespace dh {

namespace {

constexpr int kPollMs = 10;

QString Title(QDialog* dialog) { return dialog->windowTitle().trimmed(); }

// The dialog's items: its widgets in creation order, without Qt's own helpers.
QList<QWidget*> Items(QDialog* dialog) {
    QList<QWidget*> items;
    for (QObject* child : dialog->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow() || w->inherits("QSizeGrip")) continue;
        items.push_back(w);
        if (w->inherits("QGroupBox") || w->inherits("QFrame")) {
            for (QObject* inner : w->children()) {
                auto* iw = qobject_cast<QWidget*>(inner);
                if (iw && !iw->isWindow() && !w->inherits("QAbstractScrollArea")) items.push_back(iw);
            }
        }
    }
    return items;
}

bool IsField(QWidget* w) {
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QSlider*>(w) ||
           qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w);
}

// The field a label names: the nearest field on its row to its right, else the nearest below it.
QWidget* FieldOf(QDialog* dialog, QLabel* label) {
    const QRect l(label->mapTo(dialog, QPoint(0, 0)), label->size());
    QWidget* best = nullptr;
    long long bestDistance = LLONG_MAX;
    for (int pass = 0; pass < 2 && !best; ++pass) {
        for (QWidget* w : Items(dialog)) {
            if (!IsField(w) || w->isHidden()) continue;
            const QRect r(w->mapTo(dialog, QPoint(0, 0)), w->size());
            long long distance = 0;
            if (pass == 0) {
                if (r.left() < l.right() || r.bottom() < l.top() || r.top() > l.bottom()) continue;
                distance = r.left() - l.right();
            } else {
                if (r.top() < l.top()) continue;
                distance = static_cast<long long>(r.top() - l.bottom()) * 4 + std::abs(r.left() - l.left());
            }
            if (distance < bestDistance) {
                bestDistance = distance;
                best = w;
            }
        }
    }
    return best;
}

QWidget* FindItem(QDialog* dialog, const std::string& name) {
    const QString wanted = QString::fromStdString(name);
    const QList<QWidget*> items = Items(dialog);
    if (wanted.startsWith(QLatin1Char('#'))) {
        bool isNumber = false;
        const int index = wanted.mid(1).toInt(&isNumber);
        if (isNumber) return index >= 0 && index < items.size() ? items.at(index) : nullptr;
        for (QWidget* w : items) {
            if (w->objectName() == wanted.mid(1)) return w;
        }
        return nullptr;
    }
    for (QWidget* w : items) {
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (PlainText(button->text()) == PlainText(wanted)) return button;
        }
    }
    for (QWidget* w : items) {
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (PlainText(label->text()) == PlainText(wanted)) return FieldOf(dialog, label);
        }
    }
    return nullptr;
}

bool Truthy(const std::string& value) { return value == "on" || value == "1" || value == "true" || value == "yes"; }

// Sets the item as the user would, so that the item's signals report it.
bool SetItem(QWidget* w, const std::string& value) {
    const QString text = QString::fromStdString(value);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (!button->isCheckable()) {
            button->click();
        } else if (button->isChecked() != Truthy(value)) {
            button->click();
        }
        return true;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->setText(text);
        edit->setModified(true);
        emit edit->textEdited(text);
        emit edit->editingFinished();
        return true;
    }
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
        auto* line = spin->findChild<QLineEdit*>();
        if (!line) return false;
        spin->setFocus(Qt::OtherFocusReason);
        line->setText(text);
        line->setModified(true);
        emit line->textEdited(text);
        emit spin->editingFinished();
        return true;
    }
    if (auto* slider = qobject_cast<QSlider*>(w)) {
        bool ok = false;
        const int position = text.toInt(&ok);
        if (!ok) return false;
        slider->setSliderDown(true);
        slider->setSliderPosition(position);
        slider->setSliderDown(false);
        return true;
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        const int index = combo->findText(text);
        if (index < 0) return false;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        return true;
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->text() == text) {
                list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
                return true;
            }
        }
        return false;
    }
    return false;
}

QAbstractButton* ButtonNamed(QDialog* dialog, const QString& text) {
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (PlainText(button->text()) == PlainText(text) && button->isVisible()) return button;
    }
    return nullptr;
}

}  // namespace

DialogDriver& DialogDriver::Instance() {
    static DialogDriver sDriver;
    return sDriver;
}

DialogDriver::DialogDriver() { qAddPreRoutine(&DialogDriver::StartPolling); }

void DialogDriver::StartPolling() {
    // Runs whenever an application object is made; the timer dies with it.
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [] { Instance().Poll(); });
    timer->start(kPollMs);
}

void DialogDriver::Queue(DialogAnswer answer) { fAnswers.push_back(std::move(answer)); }

void DialogDriver::QueuePress(const std::string& press) {
    fPending.press = press;
    fAnswers.push_back(std::move(fPending));
    fPending = DialogAnswer();
}

void DialogDriver::Reset() {
    fAnswers.clear();
    fPending = DialogAnswer();
    fFailures.clear();
    fAnswered = 0;
    fSeen = nullptr;
}

bool DialogDriver::Apply(QDialog* dialog, const DialogAnswer& answer) {
    const std::string title = Title(dialog).toStdString();
    for (const DialogSetting& setting : answer.settings) {
        QWidget* item = FindItem(dialog, setting.item);
        if (!item || !SetItem(item, setting.value)) {
            fFailures.push_back("dialog \"" + title + "\": cannot set \"" + setting.item + "\" to \"" +
                                setting.value + "\"");
            dialog->reject();
            return false;
        }
    }
    for (const std::string& file : answer.grabs) {
        std::string error;
        if (!SaveWidgetPicture(dialog, file, error)) fFailures.push_back("dialog \"" + title + "\": " + error);
    }
    QPointer<QDialog> alive(dialog);
    if (answer.press == "cancel") {
        dialog->reject();
        return true;
    }
    QAbstractButton* button = nullptr;
    if (answer.press == "ok") {
        for (QPushButton* candidate : dialog->findChildren<QPushButton*>()) {
            if (candidate->isDefault() && candidate->isVisible()) button = candidate;
        }
        if (!button) button = ButtonNamed(dialog, QStringLiteral("OK"));
    } else {
        button = ButtonNamed(dialog, QString::fromStdString(answer.press));
    }
    if (!button) {
        fFailures.push_back("dialog \"" + title + "\": no button \"" + answer.press + "\"");
        dialog->reject();
        return false;
    }
    button->click();
    return true;
}

void DialogDriver::Poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) {
        fSeen = nullptr;
        return;
    }
    const long long now = QDateTime::currentMSecsSinceEpoch();
    if (dialog != fSeen) {
        fSeen = dialog;
        fSeenSince = now;
    }
    if (!fAnswers.empty()) {
        DialogAnswer answer = std::move(fAnswers.front());
        fAnswers.erase(fAnswers.begin());
        ++fAnswered;
        fSeen = nullptr;
        Apply(dialog, answer);
        return;
    }
    if (fWatchdogMs > 0 && now - fSeenSince >= fWatchdogMs) {
        fFailures.push_back("dialog \"" + Title(dialog).toStdString() + "\" was not answered within " +
                            std::to_string(fWatchdogMs) + " ms and was cancelled");
        fSeen = nullptr;
        dialog->reject();
    }
}

}  // namespace dh
