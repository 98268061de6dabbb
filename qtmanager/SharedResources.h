// Built-in pictures by resource id (from the host's own bundles, else the library's copy), panel
// icons that follow the colour scheme, and reload callbacks for pictures of the caller's own.
#pragma once

#include <QIcon>
#include <QPixmap>

#include "qtmanager/TQADMExport.h"

class QWidget;
typedef struct _opaque_AIPanel* AIPanelRef;

namespace TQADMQtManager {

// Variant flags of GetBuiltinResource.
constexpr int kBuiltinDarkVariant = 0x1;          // "_D"
constexpr int kBuiltinDoubleResolution = 0x2;     // "@2x"
constexpr int kBuiltinFromLibraryCopy = 0x10000000;  // set on return: the host had no such picture

class SharedResources {
public:
    SharedResources() = delete;

    // The PNG bytes of the picture in a buffer from malloc that the caller frees; 0 when there is
    // none (data untouched). Variants the host and the library both lack are given up, dark last,
    // and their bits cleared in flags.
    TQADM_API static int GetBuiltinResource(int id, int& flags, char*& data);
    TQADM_API static QIcon GetBuiltinIcon(int id, const QWidget* widget);
    TQADM_API static bool AddBuiltinIcon(QIcon& icon, int id, const QWidget* widget, QIcon::Mode mode,
                                         QIcon::State state);
    TQADM_API static QPixmap GetBuiltinPixmap(int id, const QWidget* widget);

    TQADM_API static void RegisterDynamicIcon(void* key, void (*reload)(void*));
    TQADM_API static void UnregisterDynamicIcon(void* key);

    TQADM_API static void RegisterPanelIcon(AIPanelRef panel, unsigned int lightId, unsigned int darkId);
    TQADM_API static void UnregisterPanelIcon(AIPanelRef panel);

    // Library-internal: the colour scheme switched between light and dark.
    static void ReloadDynamicIcons();
};

}  // namespace TQADMQtManager
