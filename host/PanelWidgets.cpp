/*
 * Reads a plug-in's panel widgets as the user sees them and saves widget pictures as PNG files,
 * for the palette and panel script commands. Row and button lookups match the text a user reads,
 * and the waits run the Qt event loop instead of sleeping.
 */
#include "host/PanelWidgets.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QListWidget>
#include <QPixmap>
#include <QWidget>

#include "host/suites/Panels.h"

namespace dh {

namespace {

constexpr int kShowTimeoutMs = 5000;

}  // namespace

QString PlainText(const QString& text) {
    QString plain = text;
    // Every '&' is removed, so a literal "&&" in a label is lost as well. For example, "&Save "
    // becomes "Save".
    plain.remove(QLatin1Char('&'));
    return plain.trimmed();
}

QWidget* PanelWidget(const PanelRecord& panel) { return static_cast<QWidget*>(panel.view.subview); }

bool WaitUntilPanelShown(const PanelRecord& panel) {
    QWidget* widget = PanelWidget(panel);
    if (!panel.shown || !widget) return false;
    QElapsedTimer waited;
    waited.start();
    // Handles events in 20 ms slices so the show can complete, and gives up after kShowTimeoutMs.
    while (!widget->isVisible() && waited.elapsed() < kShowTimeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // One more pass lets events posted by the show itself run before visibility is read.
    QCoreApplication::processEvents();
    return widget->isVisible();
}

std::string RowName(const QListWidgetItem* row) {
    const QString accessible = row->data(Qt::AccessibleTextRole).toString();
    return (accessible.isEmpty() ? row->text() : accessible).toStdString();
}

std::vector<std::string> RowNames(const QListWidget& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.count(); ++i) names.push_back(RowName(list.item(i)));
    return names;
}

QListWidgetItem* FindRow(const QListWidget& list, const std::string& name) {
    for (int i = 0; i < list.count(); ++i) {
        // When several rows share a name, the first one wins.
        if (RowName(list.item(i)) == name) return list.item(i);
    }
    return nullptr;
}

QAbstractButton* FindButton(const QWidget& parent, const std::string& text) {
    const QString wanted = PlainText(QString::fromStdString(text));
    for (QAbstractButton* button : parent.findChildren<QAbstractButton*>()) {
        if (PlainText(button->text()) == wanted) return button;
    }
    return nullptr;
}

bool SavePicture(const QPixmap& picture, const std::string& path, std::string& error) {
    // A null or zero-sized picture is refused before any file is created.
    if (picture.isNull() || picture.width() == 0 || picture.height() == 0) {
        error = "empty picture: " + path;
        return false;
    }
    QImageWriter writer(QString::fromStdString(path), "png");
    if (!writer.write(picture.toImage())) {
        error = "cannot write " + path + ": " + writer.errorString().toStdString();
        return false;
    }
    return true;
}

bool SaveWidgetPicture(QWidget* widget, const std::string& path, std::string& error) {
    if (!widget || !widget->isVisible()) {
        error = "nothing shown to grab for " + path;
        return false;
    }
    // Pending events run before the grab, so the picture shows the widget as it is now.
    QCoreApplication::processEvents();
    return SavePicture(widget->grab(), path, error);
}

}  // namespace dh
