// The host version this build of the plug-in is made for (24, 25 or 26). Shared code asks here
// instead of testing FYRNEL_HOST_VERSION, so that it is compiled once for all builds.
#pragma once

int HXW_HostVersion();
