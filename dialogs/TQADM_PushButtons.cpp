/*
 * Builds the text and picture push buttons and the helpers they share for turning picture ids into
 * icons. A picture button keeps a normal picture and an optional selected picture; the selected
 * one is added as the icon's On state and drawn while the button is held down. Both pictures are
 * reapplied when the reload-icons event arrives. Buttons sitting inside a QLineEdit also keep an
 * active-state icon in widget properties through SetInputFieldIcons. Every button connects
 * clicked() to a dialog slot and gets no keyboard focus on a non-modal dialog.
 */
#include "dialogs/TQADM_PushButtons.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "dialogs/ResourcePictures.h"
#include "dialogs/TQADM_Hooks.h"
#include "qtmanager/QtManager.h"
#include "qtmanager/TQADMShared.h"

namespace qTQADM {

namespace internal {

QIcon PictureIcon(int pictureId) {
    if (pictureId > 0) return CreateResourceIcon(pictureId);
    QIcon icon;
    if (pictureId < 0) {
        // A negative id yields a transparent 16 x 16 pixmap, so FirstIconSize reports 16 x 16
        // rather than the fallback; id 0 yields a null icon.
        QPixmap transparent(16, 16);
        transparent.fill(Qt::transparent);
        icon.addPixmap(transparent, QIcon::Normal, QIcon::Off);
    }
    return icon;
}

QSize FirstIconSize(const QIcon& icon, const QSize& fallback) {
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    return sizes.isEmpty() ? fallback : sizes.first();
}

void SetInputFieldIcons(QWidget* widget, const QIcon& active, QIcon& shown) {
    // A null active icon removes the property by storing an invalid QVariant.
    widget->setProperty(TQADMQtManager::kPropActiveInputIcon, active.isNull() ? QVariant() : QVariant(active));
    const QVariant inactive = widget->property(TQADMQtManager::kPropInactiveInputIcon);
    // The swap happens only when the inactive property already holds a QIcon: the current shown
    // icon is stored as inactive and the caller shows the active one. Otherwise shown is left
    // unchanged.
    if (inactive.canConvert<QIcon>() && inactive.userType() == qMetaTypeId<QIcon>()) {
        widget->setProperty(TQADMQtManager::kPropInactiveInputIcon, QVariant(shown));
        shown = active;
    }
}

void NoFocusOnNonModal(QWidget* widget) {
    if (TQADMQtManager::QtManager::IsOnNonModalDialog(widget)) widget->setFocusPolicy(Qt::NoFocus);
}

}  // namespace internal

TQADM_TextPushButton::TQADM_TextPushButton(TQADM_ItemParent* parent, const char* text)
    : TQADM_QMetaObjectProxy(parent, kTypeTextPushButton) {
    SetFont(0);
    SetText(text, true, true);
    ConnectToDialog("2clicked()", "1OnButtonClicked()", false);
    internal::NoFocusOnNonModal(this);
}

void TQADM_TextPushButton::SetIsModalButton(bool modal) { setProperty(TQADMQtManager::kPropIsModalButton, modal); }

bool TQADM_TextPushButton::event(QEvent* e) {
    if (e->type() == TQADMQtManager::kReloadIconsEventType) {
        // With no picture id nothing is reloaded, but the event is consumed either way.
        if (fPictureID != 0) {
            const QIcon icon = internal::PictureIcon(fPictureID);
            setIcon(icon);
            setIconSize(internal::FirstIconSize(icon, QSize(16, 16)));
        }
        return true;
    }
    return QPushButton::event(e);
}

TQADM_PicturePushButton::TQADM_PicturePushButton(TQADM_ItemParent* parent, int pictureId, int selectedPictureId)
    : TQADM_QMetaObjectProxy(parent, kTypePicturePushButton), fPictureID(pictureId) {
    // fPictureID is already set by the initialiser, so this call applies both the normal and the
    // selected picture.
    SetSelectedPicture(selectedPictureId);
    resize(sizeHint());
    ConnectToDialog("2clicked()", "1OnPictureButtonClicked()", false);
    internal::NoFocusOnNonModal(this);
}

void TQADM_PicturePushButton::SetPicture(int pictureId) {
    // setIcon and setIconSize can change the size hint, so the current geometry is saved here and
    // restored at the end; changing the picture never resizes the button.
    const QSize size = this->size();
    const QIcon icon = internal::PictureIcon(pictureId);
    setIcon(icon);
    setIconSize(internal::FirstIconSize(icon, QSize(16, 16)));
    fPictureID = pictureId;
    // Tools that drive the dialog find the button by the picture it shows.
    setProperty("pictureId", pictureId);
    // The selected picture is dropped along with the old icon; SetSelectedPicture adds it back
    // afterwards.
    fSelectedPictureID = 0;
    UpdateInputFieldIcons();
    resize(size);
}

void TQADM_PicturePushButton::SetSelectedPicture(int selectedPictureId) {
    // The icon is rebuilt from the normal picture first, so any earlier selected pixmap is gone
    // before the new On pixmap is added.
    SetPicture(fPictureID);
    if (selectedPictureId > 0) {
        QIcon current = icon();
        // When no pixmaps can be added, the icon keeps only the normal picture.
        if (AddResourceIconPixmaps(current, selectedPictureId, 0, QIcon::Normal, QIcon::On)) {
            const QSize size = this->size();
            setIcon(current);
            fSelectedPictureID = selectedPictureId;
            UpdateInputFieldIcons();
            resize(size);
        }
    }
    // The id is stored even if adding failed or it is 0 or less, so the reload-icons event tries
    // it again.
    fSelectedPictureID = selectedPictureId;
}

void TQADM_PicturePushButton::UpdateInputFieldIcons() {
    if (!parent() || !parent()->inherits("QLineEdit")) return;
    QIcon active;
    if (fPictureID > 0) AddResourceIconPixmaps(active, fPictureID, 0, QIcon::Active, QIcon::Off);
    if (fSelectedPictureID > 0) AddResourceIconPixmaps(active, fSelectedPictureID, 0, QIcon::Active, QIcon::On);
    QIcon shown = icon();
    internal::SetInputFieldIcons(this, active, shown);
    // SetInputFieldIcons may swap the shown icon, so the result is set back on the button.
    setIcon(shown);
}

void TQADM_PicturePushButton::FitToIcon(bool resizeToIcon) {
    fPictureOnly = true;
    if (resizeToIcon) resize(iconSize());
    update();
}

bool TQADM_PicturePushButton::event(QEvent* e) {
    if (e->type() == TQADMQtManager::kReloadIconsEventType) {
        SetSelectedPicture(fSelectedPictureID);
        return true;
    }
    return QToolButton::event(e);
}

void TQADM_PicturePushButton::mousePressEvent(QMouseEvent* e) {
    const TQADM_Tracker tracker(TQADM_Tracker::kLeftPressed, ModifierBits(e->modifiers()), 0,
                                internal::RoundPoint(e->localPos().x()), internal::RoundPoint(e->localPos().y()));
    // The press reaches QToolButton only when Track agrees; otherwise the button is never pressed
    // and so never emits clicked().
    if (internal::CallTrack(this, tracker)) QToolButton::mousePressEvent(e);
}

void TQADM_PicturePushButton::paintEvent(QPaintEvent*) {
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // A non-checkable button shows its selected picture while held down by being drawn with
    // State_On.
    if (!isCheckable() && fSelectedPictureID > 0 && isDown()) option.state |= QStyle::State_On;
    QPainter painter(this);
    // A picture-only button draws just its icon label, with no button frame.
    if (fPictureOnly) {
        style()->drawControl(QStyle::CE_ToolButtonLabel, &option, &painter, this);
    } else {
        style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
    }
}

}  // namespace qTQADM
