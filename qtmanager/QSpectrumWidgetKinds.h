// What kind of widget the host look is drawing or measuring for, where the look differs by place.
#pragma once

#include <QAbstractScrollArea>
#include <QWidget>

namespace TQADMQtManager {

// A scroll area's own bar: its parent is the area's container, whose parent is the area.
inline bool IsScrollAreaBar(const QWidget* widget) {
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    return parent && qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
}

}  // namespace TQADMQtManager
