// Methods added at run time to the native classes of the window system (the view and panel classes
// of Qt's platform plug-in), as the system's object runtime holds them: whoever sends a message to
// such a view or panel (the host's Edit menu along the responder chain, the window system setting a
// window's level) finds the added method here.
#pragma once

#include <string>

#include "platform/KeyModifiers.h"

namespace platform {

// An implementation of any signature; the first argument of the ones added here is the Qt window
// that stands for the view or panel.
using NativeMethodImp = void (*)();

// Records the method of the class (a later one for the same selector replaces it).
FYRNEL_PLATFORM_API void AddNativeClassMethod(const std::string& className, const std::string& selector,
                                              NativeMethodImp imp);
// The method added for the selector, null when none was.
FYRNEL_PLATFORM_API NativeMethodImp NativeClassMethod(const std::string& className, const std::string& selector);

}  // namespace platform
