// Polish: what a widget gets when it takes on the host look (the palette of its class, the modal
// and default button markers, hover tracking, focus policy, the combo-box popup's delegate, the
// event filter of editable fields and progress bars), and what unpolish takes back. The event
// filter itself hands focus changes to the focus look and progress-bar events to the animation.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSizeGrip>
#include <QTabBar>
#include <QToolButton>

#include <exception>
#include <string>

#include "platform/SystemLog.h"
#include "qtmanager/QAppStyle.h"
#include "qtmanager/QSpectrumComboPopupDelegate.h"
#include "qtmanager/QSpectrumStyle.h"
#include "qtmanager/QSpectrumWidgetKinds.h"
#include "qtmanager/TQADMShared.h"

namespace TQADMQtManager {
namespace {

// Buttons that close a modal dialog are drawn as the dialog's own buttons; help and the like are not.
bool IsModalRole(QDialogButtonBox::ButtonRole role) {
    switch (role) {
        case QDialogButtonBox::AcceptRole:
        case QDialogButtonBox::RejectRole:
        case QDialogButtonBox::DestructiveRole:
        case QDialogButtonBox::YesRole:
        case QDialogButtonBox::NoRole:
        case QDialogButtonBox::ApplyRole: return true;
        default: return false;
    }
}

// The widgets whose looks change under the mouse.
bool TracksHover(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QAbstractSlider*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QTabBar*>(widget);
}

void MarkPushButton(QPushButton* button) {
    if (button->isDefault()) button->setProperty(kPropIsDefault, true);
    if (button->property(kPropIsModalButton).isValid()) return;
    QWidget* parent = button->parentWidget();
    if (auto* box = qobject_cast<QDialogButtonBox*>(parent)) {
        button->setProperty(kPropIsModalButton, IsModalRole(box->buttonRole(button)));
    } else if (qobject_cast<QProgressDialog*>(parent)) {
        button->setProperty(kPropIsModalButton, true);
    }
}

void InstallComboPopupDelegate(QAbstractItemView* view, QStyle* style) {
    if (QAbstractItemDelegate* old = view->itemDelegate()) old->deleteLater();
    view->setItemDelegate(new QSpectrumStyle::ComboPopupDelegate(view));
    QScrollBar* bar = view->verticalScrollBar();
    if (bar && bar->style() != style) bar->setStyle(style);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

}  // namespace

void QSpectrumStyle::polish(QWidget* widget) {
    if (!widget) return;

    // Context menus of text fields and views stay native.
    if (ShouldRetainNativeStyle(widget)) {
        QStyle* appStyle = QApplication::style();
        QStyle* native = qobject_cast<QAppStyle*>(appStyle) ? appStyle : QtManager::CreateNativeStyleInstance(widget);
        if (native) {
            widget->setStyle(native);
            widget->setPalette(native->standardPalette());
            native->polish(widget);
            return;
        }
    }

    if (sColorsInitialized) {
        if (const QPalette* palette = ClassPalette(widget)) widget->setPalette(*palette);
    }
    if (widget->isWindow() || InheritsClass(widget, "TQADM_NonModalDialog")) widget->setAutoFillBackground(true);

    const bool textInput = IsTextInput(widget);
    const bool readOnly = textInput && IsReadOnly(widget);
    const bool editable = IsEditableTextInput(widget);
    if (readOnly) {
        if (sColorsInitialized) widget->setPalette(sViewPalette);
    } else if (editable || widget->style() != this) {
        if (sColorsInitialized && widget->palette().resolve() == 0) widget->setPalette(sStandardPalette);
    }
    if (editable) widget->installEventFilter(this);

    if (auto* button = qobject_cast<QPushButton*>(widget)) MarkPushButton(button);
    if (qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QToolButton*>(widget) &&
        !QtManager::IsOnNonModalDialog(widget)) {
        auto* push = qobject_cast<QPushButton*>(widget);
        if (!push || !push->isFlat()) widget->setFocusPolicy(Qt::StrongFocus);
    }
    if (TracksHover(widget)) widget->setAttribute(Qt::WA_Hover, true);

    if (InheritsClass(widget, "QComboBoxListView")) {
        if (auto* view = qobject_cast<QAbstractItemView*>(widget)) InstallComboPopupDelegate(view, this);
    }
    if (qobject_cast<QProgressBar*>(widget)) widget->installEventFilter(this);
    if (auto* grip = qobject_cast<QSizeGrip*>(widget)) grip->setMinimumSize(grip->sizeHint());
}

void QSpectrumStyle::unpolish(QWidget* widget) {
    if (!widget) return;
    auto* button = qobject_cast<QPushButton*>(widget);
    if (button && button->isDefault()) button->setProperty(kPropIsDefault, QVariant());
    if (TracksHover(widget)) widget->setAttribute(Qt::WA_Hover, false);
    widget->removeEventFilter(this);
    // Without the filter no hide or destroy event would reach the animation: leave it now.
    UnregisterFromAnimation(widget);
}

bool QSpectrumStyle::eventFilter(QObject* watched, QEvent* event) {
    if (!watched || !event) return false;
    // Called from Qt's event delivery: nothing thrown here may travel on to the host.
    try {
        const QEvent::Type type = event->type();
        if ((type == QEvent::FocusIn || type == QEvent::FocusOut) && watched->isWidgetType()) {
            auto* input = static_cast<QWidget*>(watched);
            if (IsEditableTextInput(input)) ApplyFocusLook(input, type == QEvent::FocusIn);
        }
        TrackProgressBar(watched, event);
    } catch (const std::exception& error) {
        platform::WriteSystemLog(std::string("The host look failed on a widget event: ") + error.what());
    } catch (...) {
        platform::WriteSystemLog("The host look failed on a widget event.");
    }
    return false;
}

}  // namespace TQADMQtManager
