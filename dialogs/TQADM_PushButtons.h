// Push buttons with a text and picture buttons (icon only, or icon with the button body).
#pragma once

#include <QPushButton>
#include <QToolButton>

#include "dialogs/TQADM_Item.h"
#include "dialogs/TQADM_QMetaObjectProxy.h"

namespace qTQADM {

class TQADM_TextPushButton : public TQADM_QMetaObjectProxy<TQADM_Item, QPushButton> {
public:
    TQADM_TextPushButton(TQADM_ItemParent* parent, const char* text);

    // The style draws modal dialog buttons in their own look.
    void SetIsModalButton(bool modal);
    int GetPictureID() const { return fPictureID; }

protected:
    bool event(QEvent* event) override;

private:
    int32_t fPictureID = 0;
};

class TQADM_PicturePushButton : public TQADM_QMetaObjectProxy<TQADM_Item, QToolButton> {
public:
    TQADM_PicturePushButton(TQADM_ItemParent* parent, int pictureId, int selectedPictureId);

    void SetPicture(int pictureId);
    void SetSelectedPicture(int selectedPictureId);
    void FitToIcon(bool resize);
    int GetPictureID() const { return fPictureID; }
    int GetSelectedPictureID() const { return fSelectedPictureID; }
    bool IsPictureOnly() const { return fPictureOnly; }

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateInputFieldIcons();

    int32_t fPictureID;
    int32_t fSelectedPictureID = 0;
    bool fPictureOnly = false;
};

namespace internal {
// The icon of a picture id: the resource icon (> 0), a transparent 16 x 16 picture (< 0) or none.
QIcon PictureIcon(int pictureId);
// The first available size of the icon (Normal, Off), or 16 x 16.
QSize FirstIconSize(const QIcon& icon, const QSize& fallback);
// Keeps the focus look of an icon inside an edit field: the active icon in a widget property.
void SetInputFieldIcons(QWidget* widget, const QIcon& active, QIcon& shown);
// No keyboard focus for controls on a non-modal dialog.
void NoFocusOnNonModal(QWidget* widget);
}  // namespace internal

}  // namespace qTQADM
