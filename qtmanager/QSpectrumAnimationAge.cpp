// How long a widget has been registered for the busy animation, which moves the stripes of a busy
// progress bar.
#include "qtmanager/QSpectrumStyle.h"

namespace TQADMQtManager {

// Milliseconds on the style's animation clock since the widget was registered; 0 while the clock
// is not running or the widget is not registered, so that its stripes stand still.
qint64 QSpectrumStyle::AnimationAge(const QWidget* widget) const {
    if (!IsRegisteredForAnimation(widget)) return 0;
    return static_cast<qint64>(AnimationClockTime()) - AnimationStartTime(widget);
}

}  // namespace TQADMQtManager
