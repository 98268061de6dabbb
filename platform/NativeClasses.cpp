/*
 * Maps (class name, selector) pairs to function pointers under one mutex, for other code to look
 * up.
 */
#include "platform/NativeClasses.h"

#include <map>
#include <mutex>
#include <utility>

namespace platform {

namespace {

std::mutex sMutex;

// The key pairs class and selector, so the same selector on two classes is kept separately.
std::map<std::pair<std::string, std::string>, NativeMethodImp>& Methods() {
    static std::map<std::pair<std::string, std::string>, NativeMethodImp> sMethods;
    return sMethods;
}

}  // namespace

void AddNativeClassMethod(const std::string& className, const std::string& selector, NativeMethodImp imp) {
    const std::lock_guard<std::mutex> lock(sMutex);
    // operator[] inserts or overwrites, so the last registration wins.
    Methods()[{className, selector}] = imp;
}

NativeMethodImp NativeClassMethod(const std::string& className, const std::string& selector) {
    const std::lock_guard<std::mutex> lock(sMutex);
    const auto found = Methods().find({className, selector});
    // Null when nothing was added for that pair.
    return found != Methods().end() ? found->second : nullptr;
}

}  // namespace platform
