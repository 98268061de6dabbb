/*
 * Holds the current modifier bits in one atomic value for the host to set and the plug-in to read.
 */
#include "platform/KeyModifiers.h"

#include <atomic>

namespace platform {
namespace {
std::atomic<uint32_t> sModifiers{0};
}

uint32_t CurrentKeyModifiers() { return sModifiers.load(); }
void SetCurrentKeyModifiers(uint32_t modifiers) { sModifiers.store(modifiers); }

}  // namespace platform
