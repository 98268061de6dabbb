// What the user sees of a plug-in's panels and dialogs: the Qt widget a shown panel holds, its list
// rows and buttons by their text, and pictures of widgets saved as PNG files.
#pragma once

#include <QString>

#include <string>
#include <vector>

class QAbstractButton;
class QListWidget;
class QListWidgetItem;
class QPixmap;
class QWidget;

namespace dh {

struct PanelRecord;

// A button's text as the user reads it: without the mnemonic '&' and outer blanks.
QString PlainText(const QString& text);

// The widget the plug-in attached to the panel; null when none is attached.
QWidget* PanelWidget(const PanelRecord& panel);
// Waits (handling events, at most five seconds) until the panel's widget is on screen; false when
// the panel is hidden or its widget does not come up.
bool WaitUntilPanelShown(const PanelRecord& panel);

// The row's name as the user reads it: its accessible text, else its text.
std::string RowName(const QListWidgetItem* row);
std::vector<std::string> RowNames(const QListWidget& list);
QListWidgetItem* FindRow(const QListWidget& list, const std::string& name);
// The first button under the widget with that text, shown or not; null when there is none.
QAbstractButton* FindButton(const QWidget& parent, const std::string& text);

// Writes the picture as a PNG file; false with the reason in error when it is empty or cannot be
// written.
bool SavePicture(const QPixmap& picture, const std::string& path, std::string& error);
// Paints the widget as it is shown now (handling pending events first) and writes it as a PNG file.
bool SaveWidgetPicture(QWidget* widget, const std::string& path, std::string& error);

}  // namespace dh
