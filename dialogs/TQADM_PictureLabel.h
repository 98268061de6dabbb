// A picture from the image resources (or any icon), painted centred and scaled down to fit. A
// click inside it notifies the dialog (OnPictureLabelClicked) once its Track agrees.
#pragma once

#include <QIcon>
#include <QWidget>

#include "dialogs/IADMDrawer.h"
#include "dialogs/TQADM_Item.h"
#include "dialogs/TQADM_QMetaObjectProxy.h"

namespace qTQADM {

class TQADM_PictureLabel : public TQADM_QMetaObjectProxy<TQADM_Item, QWidget> {
    Q_OBJECT
    Q_PROPERTY(QIcon icon READ GetIcon WRITE SetIcon)

public:
    TQADM_PictureLabel(TQADM_ItemParent* parent, int pictureId);

    void SetPictureID(int pictureId);
    int GetPictureID() const { return fPictureID; }
    const QIcon& GetIcon() const { return fIcon; }
    void SetIcon(const QIcon& icon);
    virtual void PaintIcon();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateInputFieldIcons();

    QIcon fIcon;
    int32_t fPictureID = 0;
};

template <>
class IADMDrawer::ItemDefaultPainter<TQADM_PictureLabel> : public IADMDrawer::DefaultPainter {
public:
    explicit ItemDefaultPainter(TQADM_PictureLabel* label) : fLabel(label) {}
    void Paint(QPainter* painter) override;

private:
    TQADM_PictureLabel* fLabel;
};

}  // namespace qTQADM
