// The common root of items and item parents (a frame is both, with one root).
#pragma once

class QObject;
class QWidget;

namespace qTQADM {

class TQADM_Dialog;

namespace internal {

class TQADM_ItemBase {
public:
    virtual ~TQADM_ItemBase() = default;
    // The dialog at the top of the chain of parents.
    virtual TQADM_Dialog* GetDialog() = 0;
    // The Qt widget that represents this object.
    virtual QWidget* GetWidget() = 0;
    // The object that receives signals for this object.
    virtual QObject* GetObject();
};

}  // namespace internal
}  // namespace qTQADM
