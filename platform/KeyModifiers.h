// The keyboard modifiers held right now, in the host platform's bit layout (0x800 is the Option key).
// A shared stand-in for the system call: the simulated host sets what the plug-in reads.
#pragma once

#include <cstdint>

#define FYRNEL_PLATFORM_API __attribute__((visibility("default")))

namespace platform {

constexpr uint32_t kOptionKeyModifier = 0x800;

FYRNEL_PLATFORM_API uint32_t CurrentKeyModifiers();
FYRNEL_PLATFORM_API void SetCurrentKeyModifiers(uint32_t modifiers);

}  // namespace platform
