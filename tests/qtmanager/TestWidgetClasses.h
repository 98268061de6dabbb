// Stand-ins for the dialog layer's classes and the native-view widget, named as the library tests
// them by name: the dialog layer's in its C++ namespace, with the dialog base after the Qt base as
// there (the real classes are checked in the dialog layer's tests).
#pragma once

#include <QDialog>
#include <QWidget>

namespace qTQADM {

class TQADM_Dialog {
public:
    virtual ~TQADM_Dialog() = default;
};

class TQADM_ModalDialog : public QDialog, public TQADM_Dialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
};

class TQADM_NonModalDialog : public QDialog, public TQADM_Dialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
};

class TQADM_MessageDialog : public TQADM_ModalDialog {
    Q_OBJECT
public:
    using TQADM_ModalDialog::TQADM_ModalDialog;
};

}  // namespace qTQADM

class QMacNativeWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};
