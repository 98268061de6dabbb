// Compiled once per host version.
#include "wrapper/HXW_HostVersion.h"

int HXW_HostVersion() { return FYRNEL_HOST_VERSION; }
