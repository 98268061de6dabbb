// The items of a running modal dialog as the user sees them, found by their label, text, position,
// object name or picture, and operated the way a user operates them.
#pragma once

#include <string>

class QAbstractButton;
class QDialog;
class QListWidgetItem;
class QWidget;

namespace dh {

// The item a setting names: the field right of (else below) the label with that text, the button
// with that text, `#N` (the N-th item in creation order) or `#NAME` (its object name); null when
// there is none.
QWidget* FindDialogItem(QDialog* dialog, const std::string& name);
// Sets the item as the user would (typing, clicking, dragging, choosing a row), so that the item's
// signals report it; false when the item cannot take the value.
bool SetDialogItem(QWidget* item, const std::string& value);

// The shown button that a press or click names: "ok" (the default button, else "OK"), its text,
// `#N`, `#NAME` or `picture:ID` (a picture button showing that picture); null when there is none.
QAbstractButton* FindDialogButton(QDialog* dialog, const std::string& name);

// Gives the text field (or the field of a spin box) the keyboard and types the text key by key, so
// that the typing can be undone; false when the item is no text field.
bool TypeIntoDialogField(QWidget* item, const std::string& text);

// What a click names: a button as above, else `#N`, `#NAME`, or the text of a label for the item
// nearest to its right (else below it), of any kind.
QWidget* FindDialogClickTarget(QDialog* dialog, const std::string& name);
// Clicks the item: a button is pressed and released, any other item gets a mouse click in its middle.
void ClickDialogItem(QWidget* item);

// The shown row with that text in any of the dialog's lists; null when there is none.
QListWidgetItem* FindDialogRow(QDialog* dialog, const std::string& text);
// Clicks the row's check box when its check mark differs from the one wanted; false with the reason
// when the row has no check box or the click did not change it.
bool CheckDialogRow(QListWidgetItem* row, bool checked, std::string& error);
// Double-clicks the row's text, scrolled into view.
void DoubleClickDialogRow(QListWidgetItem* row);

// "on", "1", "true" and "yes" turn a check box or check mark on.
bool Truthy(const std::string& value);

}  // namespace dh
