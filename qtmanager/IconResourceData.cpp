/*
 * Exposes the compiled-in icon resource tree's address through a namespaced function.
 */
#include "qtmanager/IconResourceData.h"

extern "C" const unsigned char tqadm_icon_resource_tree[];

namespace TQADMQtManager {

const unsigned char* IconResourceTree() { return tqadm_icon_resource_tree; }

}  // namespace TQADMQtManager
