/*
 * Paints a resource picture or any icon centred in the label, scaled down in proportion when the
 * widget is smaller than the pixmap. paintEvent wraps the label in an IADMDrawer with a default
 * painter and hands it to the item's Draw hook. The default painter ends the hook's painter so
 * that PaintIcon can open its own, then restarts it. Mouse events go to the Track hook first and
 * reach QWidget only when it returns true. A release inside the bounds also calls the dialog's
 * OnPictureLabelClicked slot, and a reload-icons event rebuilds the icon from its picture id.
 */
#include "dialogs/TQADM_PictureLabel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

#include "dialogs/ResourcePictures.h"
#include "dialogs/TQADM_Hooks.h"
#include "dialogs/TQADM_PushButtons.h"
#include "qtmanager/TQADMShared.h"

namespace qTQADM {

TQADM_PictureLabel::TQADM_PictureLabel(TQADM_ItemParent* parent, int pictureId)
    : TQADM_QMetaObjectProxy(parent, kTypePictureLabel) {
    SetPictureID(pictureId);
}

void TQADM_PictureLabel::SetPictureID(int pictureId) {
    fIcon = CreateResourceIcon(pictureId);
    fPictureID = pictureId;
    // The label takes the first available size of the new icon, or 0 x 0 when the icon has no
    // sizes.
    resize(internal::FirstIconSize(fIcon, QSize(0, 0)));
    UpdateInputFieldIcons();
    update();
}

void TQADM_PictureLabel::SetIcon(const QIcon& icon) {
    fIcon = icon;
    update();
}

void TQADM_PictureLabel::UpdateInputFieldIcons() {
    // Only a label placed inside a QLineEdit carries input-field icon properties; in any other
    // parent there is nothing to update.
    if (!parent() || !parent()->inherits("QLineEdit")) return;
    QIcon active;
    // Active-state pixmaps are added only for a resource picture; with id 0 the active icon stays
    // null, and SetInputFieldIcons then clears its property.
    if (fPictureID != 0) AddResourceIconPixmaps(active, fPictureID, 0, QIcon::Active, QIcon::Off);
    internal::SetInputFieldIcons(this, active, fIcon);
}

bool TQADM_PictureLabel::event(QEvent* e) {
    if (e->type() == TQADMQtManager::kReloadIconsEventType) {
        // With picture id 0 there is no resource to reload, but the event is consumed either way.
        if (fPictureID != 0) SetPictureID(fPictureID);
        return true;
    }
    return QWidget::event(e);
}

void TQADM_PictureLabel::PaintIcon() {
    const QList<QSize> sizes = fIcon.availableSizes(QIcon::Normal, QIcon::Off);
    if (sizes.isEmpty()) return;
    QPainter painter(this);
    const QPixmap pixmap =
        fIcon.pixmap(window()->windowHandle(), sizes.first(), isEnabled() ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
    if (pixmap.isNull()) return;
    const qreal pixmapRatio = pixmap.devicePixelRatio();
    // Smoothing is needed when the screen's ratio exceeds the pixmap's, because the pixmap will be
    // drawn enlarged.
    bool smooth = qApp->devicePixelRatio() > pixmapRatio;
    // Sizes are in device-independent pixels: a 64 x 64 pixmap with ratio 2 gives w = h = 32.
    int w = static_cast<int>(std::round(pixmap.width() / pixmapRatio));
    int h = static_cast<int>(std::round(pixmap.height() / pixmapRatio));
    const int W = width();
    const int H = height();
    // The icon is only ever shrunk, never enlarged; for example a 32 x 32 icon in a 20 x 40 widget
    // gives s = min(0.625, 1.25) = 0.625 and is drawn 20 x 20 at (0, 10).
    if ((W < w || H < h) && w > 0 && h > 0) {
        const double s = std::min(static_cast<double>(W) / w, static_cast<double>(H) / h);
        w = static_cast<int>(std::round(w * s));
        h = static_cast<int>(std::round(h * s));
        smooth = true;
    }
    // The smooth-transform hint is applied only for icons without a picture id; resource pictures
    // are drawn without it even when scaled.
    const bool saved = smooth && fPictureID == 0;
    if (saved) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    }
    painter.drawPixmap(QRect((W - w) / 2, (H - h) / 2, w, h), pixmap, QRect(0, 0, pixmap.width(), pixmap.height()));
    if (saved) painter.restore();
}

void IADMDrawer::ItemDefaultPainter<TQADM_PictureLabel>::Paint(QPainter* painter) {
    // A null or inactive painter is left alone and PaintIcon simply paints.
    QPaintDevice* device = painter && painter->isActive() ? painter->device() : nullptr;
    const bool antialiased = device && painter->testRenderHint(QPainter::Antialiasing);
    // A widget can have one active QPainter at a time, so the caller's painter is ended before
    // PaintIcon opens its own. begin() resets painter settings, so only the antialias hint is
    // restored afterwards.
    if (device) painter->end();
    fLabel->PaintIcon();
    if (device) {
        painter->begin(device);
        painter->setRenderHint(QPainter::Antialiasing, antialiased);
    }
}

void TQADM_PictureLabel::paintEvent(QPaintEvent* e) {
    IADMDrawer::ItemDefaultPainter<TQADM_PictureLabel> defaultPainter(this);
    const IADMDrawer drawer(this, e->rect(), &defaultPainter);
    internal::CallDraw(this, drawer);
}

namespace {
// The position is the event's local position rounded by RoundPoint, and the key is 0.
TQADM_Tracker MouseTracker(int action, int modifiers, const QMouseEvent* e) {
    return TQADM_Tracker(action, modifiers, 0, internal::RoundPoint(e->localPos().x()),
                         internal::RoundPoint(e->localPos().y()));
}
}  // namespace

void TQADM_PictureLabel::mousePressEvent(QMouseEvent* e) {
    if (internal::CallTrack(this, MouseTracker(TQADM_Tracker::kLeftPressed, ModifierBits(e->modifiers()), e))) {
        QWidget::mousePressEvent(e);
    }
}

void TQADM_PictureLabel::mouseReleaseEvent(QMouseEvent* e) {
    const int action = e->button() == Qt::LeftButton    ? TQADM_Tracker::kLeftReleased
                       : e->button() == Qt::RightButton ? TQADM_Tracker::kRightReleased
                                                        : TQADM_Tracker::kOtherReleased;
    const TQADM_Tracker tracker = MouseTracker(action, ModifierBits(e->modifiers()), e);
    if (!internal::CallTrack(this, tracker)) return;
    const ADMPoint p = tracker.GetPoint();
    // The bounds test is inclusive, so a release at exactly x == width() still counts as a click.
    if (p.x >= 0 && p.x <= width() && p.y >= 0 && p.y <= height()) {
        // An exception thrown by the slot is caught and reported by GuardQtEntry instead of
        // unwinding through Qt.
        internal::GuardQtEntry("OnPictureLabelClicked", [this] { InvokeDialogSlot("OnPictureLabelClicked"); });
    }
    QWidget::mouseReleaseEvent(e);
}

void TQADM_PictureLabel::mouseMoveEvent(QMouseEvent* e) {
    // Moves pass the pressed mouse buttons in place of the keyboard modifiers.
    if (internal::CallTrack(this, MouseTracker(TQADM_Tracker::kMouseMovedDown, MouseButtonBits(e->buttons()), e))) {
        QWidget::mouseMoveEvent(e);
    }
}

}  // namespace qTQADM
