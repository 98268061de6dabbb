// The focus look of editable fields: while a field has the focus its edit colours brighten, and
// widgets inside it (a search field's buttons, an icon label) may show another icon. A search
// field is coloured as a whole when its inner line edit takes the focus.
#include <QIcon>
#include <QMetaProperty>
#include <QPalette>
#include <QPixmap>
#include <QVariant>
#include <QWidget>

#include "qtmanager/QSpectrumStyle.h"
#include "qtmanager/TQADMShared.h"

namespace TQADMQtManager {
namespace {

// The widget that shows the field's focus: a search field around the input, else the input.
QWidget* FocusLookTarget(QWidget* input) {
    QWidget* parent = input->parentWidget();
    QWidget* grandparent = parent ? parent->parentWidget() : nullptr;
    return grandparent && InheritsClass(grandparent, "Brindle::SearchField") ? grandparent : input;
}

// The widget's declared property of that name and type, or -1.
int DeclaredProperty(const QWidget* widget, const char* name, int type) {
    const QMetaObject* meta = widget->metaObject();
    const int index = meta->indexOfProperty(name);
    return index >= 0 && meta->property(index).userType() == type ? index : -1;
}

bool HoldsIcon(const QVariant& value) { return value.userType() == QMetaType::QIcon; }

// A descendant that colours its own text or base follows the field's colours in those two roles.
void FollowEditColours(QWidget* child, const QPalette& fieldPalette) {
    constexpr uint kEditRoles = (1u << QPalette::Text) | (1u << QPalette::Base);
    QPalette palette = child->palette();
    if (!(palette.resolve() & kEditRoles)) return;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::Text, fieldPalette.brush(group, QPalette::Text));
        palette.setBrush(group, QPalette::Base, fieldPalette.brush(group, QPalette::Base));
    }
    child->setPalette(palette);
}

// Shows the child's focus icon on focus-in and its own icon again on focus-out. Only a child that
// has a focus icon changes, and a second focus-in keeps the icon remembered by the first.
void SwapInputIcon(QWidget* child, bool focusIn) {
    const QVariant inactive = child->property(kPropInactiveInputIcon);
    if (focusIn && HoldsIcon(inactive)) return;
    const QVariant wanted = focusIn ? child->property(kPropActiveInputIcon) : inactive;
    if (!HoldsIcon(wanted)) return;
    const QIcon icon = wanted.value<QIcon>();
    if (focusIn && icon.isNull()) return;

    QIcon previous;
    if (DeclaredProperty(child, "icon", QMetaType::QIcon) >= 0) {
        previous = child->property("icon").value<QIcon>();
        child->setProperty("icon", icon);
    } else if (DeclaredProperty(child, "pixmap", QMetaType::QPixmap) >= 0) {
        previous = QIcon(child->property("pixmap").value<QPixmap>());
        child->setProperty("pixmap", icon.pixmap(child->size(), QIcon::Normal, QIcon::Off));
    }
    child->setProperty(kPropInactiveInputIcon, focusIn ? QVariant::fromValue(previous) : QVariant());
}

}  // namespace

void QSpectrumStyle::ApplyFocusLook(QWidget* input, bool focusIn) {
    QWidget* target = FocusLookTarget(input);
    QPalette palette = target->palette();
    if (focusIn) {
        palette.setColor(QPalette::Active, QPalette::Base, sEditActiveBgColor);
        palette.setColor(QPalette::Active, QPalette::Text, sEditActiveFgColor);
    } else {
        palette.setBrush(QPalette::Active, QPalette::Base, palette.brush(QPalette::Inactive, QPalette::Base));
        palette.setBrush(QPalette::Active, QPalette::Text, palette.brush(QPalette::Inactive, QPalette::Text));
    }
    target->setPalette(palette);

    for (QWidget* child : target->findChildren<QWidget*>()) {
        FollowEditColours(child, palette);
        SwapInputIcon(child, focusIn);
    }
}

}  // namespace TQADMQtManager
