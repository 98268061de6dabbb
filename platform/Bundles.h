// The bundles loaded in the process, found by bundle identifier (the host application, its
// frameworks and its plug-ins). A shared stand-in for the system's bundle look-up: the simulated
// host registers the folders it stands for, the Qt manager library looks pictures up in them.
#pragma once

#include <string>

#include "platform/KeyModifiers.h"

namespace platform {

// The host application's own bundle identifier and the host maker's reverse-domain prefix, which
// the identifiers of its frameworks and plug-ins are made of.
FYRNEL_PLATFORM_API const char* MainBundleIdentifier();
FYRNEL_PLATFORM_API const char* HostMakerPrefix();

// Registers (or with an empty folder removes) a loaded bundle. Its resources lie in
// <folder>/Resources.
FYRNEL_PLATFORM_API void RegisterLoadedBundle(const std::string& identifier, const std::string& folder);
FYRNEL_PLATFORM_API void ClearLoadedBundles();

// The folder of a loaded bundle; empty when no bundle of that identifier is loaded.
FYRNEL_PLATFORM_API std::string LoadedBundleFolder(const std::string& identifier);

// The path of a resource "<name>.<type>" in a sub-folder of the bundle's resources; empty when the
// bundle is not loaded or has no such file.
FYRNEL_PLATFORM_API std::string BundleResourcePath(const std::string& identifier, const std::string& name,
                                                   const std::string& type, const std::string& subFolder);

}  // namespace platform
