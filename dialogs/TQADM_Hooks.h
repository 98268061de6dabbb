// Calls from Qt event handlers into an item's Track and Draw hooks: inside the plug-in's host
// application context, with nothing thrown passed on to Qt.
#pragma once

#include <QPointF>

#include <cmath>
#include <cstdint>

#include "dialogs/IADMDrawer.h"
#include "dialogs/InputStateManaged.h"
#include "dialogs/TQADM_AppContext.h"
#include "dialogs/TQADM_Item.h"
#include "dialogs/TQADM_QtEntry.h"
#include "dialogs/TQADM_Tracker.h"

namespace qTQADM {
namespace internal {

// Qt's rounding (halves up): 2.5 gives 3, -2.5 gives -2.
inline int32_t RoundPoint(qreal v) { return static_cast<int32_t>(std::floor(v + 0.5)); }

// The item's answer to the tracker, false when it threw. The context is pushed when asked.
inline bool CallTrack(TQADM_Item* item, const TQADM_Tracker& tracker, bool inContext = true) {
    return GuardQtEntry("Track", false, [&] {
        if (!inContext) {
            TQADM_Tracker copy(tracker);
            return item->Track(copy);
        }
        AppContextScope context;
        TQADM_Tracker copy(tracker);
        return item->Track(copy);
    });
}

inline void CallDraw(TQADM_Item* item, const IADMDrawer& drawer) {
    GuardQtEntry("Draw", [&] {
        AppContextScope context;
        IADMDrawer copy(drawer);
        item->Draw(copy);
    });
}

}  // namespace internal
}  // namespace qTQADM
