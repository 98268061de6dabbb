// An invisible widget between a modal dialog and a parent of the other look, or in place of a
// missing parent. It deletes itself when its last dialog goes.
#pragma once

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace TQADMQtManager {

class ModalDialogParent : public QWidget {
    Q_OBJECT

public:
    // Posted to the parent when a dialog is shown, to adjust the dialog's native window later.
    class AsyncUpdateChildEvent : public QEvent {
    public:
        explicit AsyncUpdateChildEvent(QWidget* dialog);
        static QEvent::Type EventType();
        QPointer<QWidget> fDialog;
        static int sEventType;
    };

    using QWidget::QWidget;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    void DialogShown(QWidget* dialog);
};

}  // namespace TQADMQtManager
