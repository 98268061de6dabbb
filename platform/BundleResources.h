// Resources of a bundle folder (<bundle>/Contents/Resources), as the system's bundle look-up finds
// them: for a localisation in "<localisation>.lproj"; without one, the unlocalised resources first,
// then the folder of the first preferred language the bundle has, then the development language
// "en". A type of null means any type: the first entry, in name order, called <name> or <name>.*.
#pragma once

#include <string>
#include <vector>

#include "platform/KeyModifiers.h"  // FYRNEL_PLATFORM_API

namespace platform {

// True when path is a folder that can be opened as a bundle.
FYRNEL_PLATFORM_API bool BundleExists(const std::string& bundle);
// The resource's path, or "" when the bundle has none.
FYRNEL_PLATFORM_API std::string BundleResourcePath(const std::string& bundle, const std::string& name,
                                                   const char* type, const char* localization);
// Every path the look-up found, in order, since the last clear (for tests and the host's checks).
FYRNEL_PLATFORM_API std::vector<std::string> BundleResourcesFound();
FYRNEL_PLATFORM_API void ClearBundleResourcesFound();

}  // namespace platform
