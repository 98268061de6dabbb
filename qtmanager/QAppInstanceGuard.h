// Decreases the dialog count when a registered widget is destroyed.
#pragma once

#include <QObject>

namespace TQADMQtManager {

class QAppInstanceGuard : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void RegisterGuard(QObject* object);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};

}  // namespace TQADMQtManager
