// The user's preferred languages, most preferred first, as the system reports them ("pt-BR",
// "en"). A stand-in the simulated host and tests set; "en" alone until set.
#pragma once

#include <string>
#include <vector>

#include "platform/KeyModifiers.h"  // FYRNEL_PLATFORM_API

namespace platform {

FYRNEL_PLATFORM_API std::vector<std::string> PreferredLanguages();
FYRNEL_PLATFORM_API void SetPreferredLanguages(const std::vector<std::string>& languages);

}  // namespace platform
