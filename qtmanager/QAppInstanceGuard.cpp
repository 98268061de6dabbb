#include "qtmanager/QAppInstanceGuard.h"

#include <QEvent>

#include "qtmanager/QtManagerInternal.h"

namespace TQADMQtManager {

void QAppInstanceGuard::RegisterGuard(QObject* object) {
    if (object) object->installEventFilter(this);
}

bool QAppInstanceGuard::eventFilter(QObject* object, QEvent* event) {
    if (event->type() != QEvent::Destroy) return false;
    // The decrease may delete this guard and the application: nothing of this object is touched
    // after it.
    DecreaseDialogCountFor(object);
    return true;
}

}  // namespace TQADMQtManager
