/*
 * Locates the items of a modal dialog and works them through the widgets' own calls or through
 * synthetic mouse and key input. Items lists the dialog's widgets in child order, adding one level
 * of children from group boxes and frames; #N counts in that list, and label and name searches
 * walk it. A label names the field that FieldOf picks by position: the nearest on its row to the
 * right, else the nearest below. List rows are clicked at points computed from the row's
 * rectangle.
 */
#include "host/DialogItems.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QItemDelegate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSlider>

#include <climits>
#include <cmath>

#include "host/PanelWidgets.h"
#include "host/WidgetInput.h"

namespace dh {

namespace {

// The dialog's items: its widgets in creation order, without Qt's own helpers.
QList<QWidget*> Items(QDialog* dialog) {
    QList<QWidget*> items;
    // For example, children label, group box (holding check boxes A and B) and button give label,
    // group box, A, B, button, so #3 is B; items nested deeper are not listed.
    for (QObject* child : dialog->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow() || w->inherits("QSizeGrip")) continue;
        items.push_back(w);
        if (w->inherits("QGroupBox") || w->inherits("QFrame")) {
            for (QObject* inner : w->children()) {
                auto* iw = qobject_cast<QWidget*>(inner);
                // The test is on the container: a frame that is a scroll area, such as a list,
                // adds none of its children, so its viewport and scroll bars are not items.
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
// With anyItem, any item that is not a label counts as a field.
QWidget* FieldOf(QDialog* dialog, QLabel* label, bool anyItem = false) {
    const QRect l(label->mapTo(dialog, QPoint(0, 0)), label->size());
    QWidget* best = nullptr;
    long long bestDistance = LLONG_MAX;
    for (int pass = 0; pass < 2 && !best; ++pass) {
        for (QWidget* w : Items(dialog)) {
            const bool counts = anyItem ? w != label && !qobject_cast<QLabel*>(w) : IsField(w);
            if (!counts || w->isHidden()) continue;
            const QRect r(w->mapTo(dialog, QPoint(0, 0)), w->size());
            long long distance = 0;
            if (pass == 0) {
                // Pass 0 takes items that start at or right of the label's right edge and overlap
                // its rows, ranked by the gap. A 50 by 20 label at 0,0 has its right edge at 49,
                // so a field at 60,5 scores 11.
                if (r.left() < l.right() || r.bottom() < l.top() || r.top() > l.bottom()) continue;
                distance = r.left() - l.right();
            } else {
                if (r.top() < l.top()) continue;
                // Pass 1, run only when pass 0 found nothing, takes items from the label's top
                // down and weighs the vertical gap four times the sideways offset: a field at
                // 10,30 under that label scores (30 - 19) * 4 + 10 = 54.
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

// `#N` or `#NAME`: the item at that position or with that object name.
QWidget* ItemByMark(QDialog* dialog, const QString& mark) {
    const QList<QWidget*> items = Items(dialog);
    bool isNumber = false;
    // The text after # is tried as a number first: #2 is the third item, and a number outside the
    // list, such as #-1, gives null without trying names.
    const int index = mark.mid(1).toInt(&isNumber);
    if (isNumber) return index >= 0 && index < items.size() ? items.at(index) : nullptr;
    for (QWidget* w : items) {
        if (w->objectName() == mark.mid(1)) return w;
    }
    return nullptr;
}

// The line edit a text field is typed into: the field itself, or a spin box's own; null for others.
QLineEdit* LineEditOf(QWidget* field) {
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) return spin->findChild<QLineEdit*>();
    return qobject_cast<QLineEdit*>(field);
}

QAbstractButton* ShownButtonWithText(QDialog* dialog, const QString& text) {
    // Unlike Items, findChildren searches at every depth; the first shown button whose plain text
    // matches wins.
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (PlainText(button->text()) == PlainText(text) && button->isVisible()) return button;
    }
    return nullptr;
}

// Where the list's delegate draws a row's check box, in the list's viewport.
class CheckBoxPlace : public QItemDelegate {
public:
    // As a QItemDelegate subclass, this reaches the protected doCheck and doLayout. The option is
    // filled as a view would fill it for the row, with the icon size falling back to 16 by 16.
    // doCheck gives the box's size, and doLayout places it in the row's rectangle, which is in
    // viewport coordinates.
    QRect Of(const QListWidget& list, QListWidgetItem* row) const {
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.widget = &list;
        option.font = list.font();
        option.rect = list.visualItemRect(row);
        option.decorationSize = list.iconSize().isValid() ? list.iconSize() : QSize(16, 16);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        QRect check = doCheck(option, option.rect, Qt::Checked);
        QRect none;
        doLayout(option, &check, &none, &none, false);
        return check;
    }
};

}  // namespace

// Case matters and any other text is false, so On and off both give false.
bool Truthy(const std::string& value) { return value == "on" || value == "1" || value == "true" || value == "yes"; }

QWidget* FindDialogItem(QDialog* dialog, const std::string& name) {
    const QString wanted = QString::fromStdString(name);
    if (wanted.startsWith(QLatin1Char('#'))) return ItemByMark(dialog, wanted);
    const QList<QWidget*> items = Items(dialog);
    // Button texts are searched before labels, so when a button and a label share a text, the
    // button is returned.
    for (QWidget* w : items) {
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (PlainText(button->text()) == PlainText(wanted)) return button;
        }
    }
    for (QWidget* w : items) {
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // The first matching label decides: if no field lies beside or below it, the result is
            // null even when a later label matches.
            if (PlainText(label->text()) == PlainText(wanted)) return FieldOf(dialog, label);
        }
    }
    return nullptr;
}

bool SetDialogItem(QWidget* w, const std::string& value) {
    const QString text = QString::fromStdString(value);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        // A button that cannot be checked is clicked whatever the value; a checkable one is
        // clicked only when its state differs, so on for a checked box changes nothing.
        if (!button->isCheckable()) {
            button->click();
        } else if (button->isChecked() != Truthy(value)) {
            button->click();
        }
        return true;
    }
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w)) {
        QLineEdit* line = LineEditOf(w);
        if (!line) return false;
        // Focus, text, modified flag, then textEdited: setText alone does not emit textEdited,
        // which handlers listening for a user's edit need before the finishing signal.
        w->setFocus(Qt::OtherFocusReason);
        line->setText(text);
        line->setModified(true);
        emit line->textEdited(text);
        // The field reports the end of the edit: a spin box for its own line edit.
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
            emit spin->editingFinished();
        } else {
            emit line->editingFinished();
        }
        return true;
    }
    if (auto* slider = qobject_cast<QSlider*>(w)) {
        bool ok = false;
        const int position = text.toInt(&ok);
        if (!ok) return false;
        // Holding the slider down makes the move a drag: it reports sliderMoved, and on release a
        // value still behind the position is taken, as with tracking off.
        slider->setSliderDown(true);
        slider->setSliderPosition(position);
        slider->setSliderDown(false);
        return true;
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // findText matches the whole text, case-sensitively by default; activated is emitted by
        // hand because setCurrentIndex does not emit it.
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

QAbstractButton* FindDialogButton(QDialog* dialog, const std::string& name) {
    const QString wanted = QString::fromStdString(name);
    // ok is the shown default push button, else a shown button reading OK; it is never looked up
    // as the text ok.
    if (name == "ok") {
        for (QPushButton* candidate : dialog->findChildren<QPushButton*>()) {
            if (candidate->isDefault() && candidate->isVisible()) return candidate;
        }
        return ShownButtonWithText(dialog, QStringLiteral("OK"));
    }
    if (wanted.startsWith(QLatin1String("picture:"))) {
        bool isNumber = false;
        // mid(8) skips past picture:, so picture:12 looks for a shown button whose pictureId
        // property is 12.
        const int id = wanted.mid(8).toInt(&isNumber);
        if (!isNumber) return nullptr;
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            const QVariant picture = button->property("pictureId");
            if (picture.isValid() && picture.toInt() == id && button->isVisible()) return button;
        }
        return nullptr;
    }
    if (wanted.startsWith(QLatin1Char('#'))) {
        auto* button = qobject_cast<QAbstractButton*>(ItemByMark(dialog, wanted));
        return button && button->isVisible() ? button : nullptr;
    }
    return ShownButtonWithText(dialog, wanted);
}

bool TypeIntoDialogField(QWidget* item, const std::string& text) {
    QLineEdit* edit = LineEditOf(item);
    // A null item, a field with no line edit, or a hidden or disabled one gives false before any
    // key is sent.
    if (!edit || !edit->isVisible() || !edit->isEnabled()) return false;
    edit->setFocus(Qt::OtherFocusReason);
    WidgetKeyClicks(edit, QString::fromStdString(text));
    return true;
}

QWidget* FindDialogClickTarget(QDialog* dialog, const std::string& name) {
    // Buttons come first, so ok and picture IDs work here too; a label's text then names its
    // nearest item of any kind, not only a field.
    if (QAbstractButton* button = FindDialogButton(dialog, name)) return button;
    if (name.empty() || name[0] == '#') return FindDialogItem(dialog, name);
    const QString wanted = PlainText(QString::fromStdString(name));
    for (QWidget* w : Items(dialog)) {
        auto* label = qobject_cast<QLabel*>(w);
        if (label && PlainText(label->text()) == wanted) return FieldOf(dialog, label, true);
    }
    return nullptr;
}

void ClickDialogItem(QWidget* item) {
    if (auto* button = qobject_cast<QAbstractButton*>(item)) {
        // click presses and releases the button without mouse events; other items get a synthetic
        // left click at the middle of their own rectangle.
        button->click();
        return;
    }
    WidgetMouse(WidgetMouseAction::Click, item, Qt::LeftButton, Qt::NoModifier, item->rect().center());
}

QListWidgetItem* FindDialogRow(QDialog* dialog, const std::string& text) {
    // Lists are searched at every depth, skipping hidden lists and hidden rows, and the first row
    // whose RowName equals the text wins.
    for (QListWidget* list : dialog->findChildren<QListWidget*>()) {
        if (!list->isVisible()) continue;
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* row = list->item(i);
            if (!row->isHidden() && RowName(row) == text) return row;
        }
    }
    return nullptr;
}

bool CheckDialogRow(QListWidgetItem* row, bool checked, std::string& error) {
    QListWidget* list = row->listWidget();
    // Qt's rows are checkable by default; a row shows a check box once it has a check state.
    if (!(row->flags() & Qt::ItemIsUserCheckable) || !(row->flags() & Qt::ItemIsEnabled) ||
        !row->data(Qt::CheckStateRole).isValid()) {
        error = "the row has no check box";
        return false;
    }
    if ((row->checkState() == Qt::Checked) == checked) return true;
    // Scrolling first puts the computed box on the viewport, so the click reaches it.
    list->scrollToItem(row);
    const QPoint box = CheckBoxPlace().Of(*list, row).center();
    WidgetMouse(WidgetMouseAction::Click, list->viewport(), Qt::LeftButton, Qt::NoModifier, box);
    // The state is read again, since only the list's own handling of the click changes it.
    if ((row->checkState() == Qt::Checked) != checked) {
        error = "a click on its check box did not change it";
        return false;
    }
    return true;
}

void DoubleClickDialogRow(QListWidgetItem* row) {
    QListWidget* list = row->listWidget();
    list->scrollToItem(row);
    const QRect rect = list->visualItemRect(row);
    // The text's middle, clear of a check box at the row's start.
    const QPoint point(rect.left() + rect.width() * 2 / 3, rect.center().y());
    QWidget* viewport = list->viewport();
    WidgetMouse(WidgetMouseAction::Press, viewport, Qt::LeftButton, Qt::NoModifier, point);
    WidgetMouse(WidgetMouseAction::Release, viewport, Qt::LeftButton, Qt::NoModifier, point);
    // The double-click may close the dialog and destroy the list, so the last release is sent only
    // while the viewport still exists.
    QPointer<QWidget> alive(viewport);
    WidgetMouse(WidgetMouseAction::DoubleClick, viewport, Qt::LeftButton, Qt::NoModifier, point);
    if (alive) WidgetMouse(WidgetMouseAction::Release, viewport, Qt::LeftButton, Qt::NoModifier, point);
}

}  // namespace dh
