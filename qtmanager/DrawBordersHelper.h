// Debug aid: outlines every visible child widget of a painted widget.
#pragma once

#include <QObject>

class QWidget;

namespace TQADMQtManager {

class DrawBordersHelper : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Installs the helper on the widget and all its descendant widgets.
    void Trace(QWidget* widget);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void PaintBorders(QWidget* widget);
};

}  // namespace TQADMQtManager
