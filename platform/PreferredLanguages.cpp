/*
 * A process-wide list of language tags, starting as {"en"}; readers get a copy.
 */
#include "platform/PreferredLanguages.h"

namespace platform {
namespace {
std::vector<std::string>& Languages() {
    static std::vector<std::string> sLanguages{"en"};
    return sLanguages;
}
}  // namespace

std::vector<std::string> PreferredLanguages() { return Languages(); }
// An empty list is accepted, and the bundle look-up then tries only unlocalised resources and
// en.lproj.
void SetPreferredLanguages(const std::vector<std::string>& languages) { Languages() = languages; }

}  // namespace platform
