#include "qtmanager/CocoaHookTable.h"

#include <algorithm>
#include <cstring>

#include "platform/NativeClasses.h"
#include "platform/SystemLog.h"
#include "platform/SystemVersion.h"
#include "qtmanager/CocoaViewHooks.h"
#include "qtmanager/NativeWindows.h"

namespace TQADMQtManager {
namespace {

// "setLevel:" is added from this system version code on.
constexpr int kSetLevelSystemVersionCode = 14;

constexpr const char* kViewClass = "QNSView__fyrnel";
constexpr const char* kPanelClass = "QNSPanel__fyrnel";
constexpr const char* kSetWorksWhenModal = "setWorksWhenModal:";
constexpr const char* kSetLevel = "setLevel:";

// Null until the walk first finds an existing implementation of the matching selector. Once set,
// later walks log the selector instead of overwriting it, so the kept pointer stays the one
// replaced first.
SetWorksWhenModalImp sOldSetWorksWhenModal = nullptr;
SetLevelImp sOldSetLevel = nullptr;

template <typename Function>
MethodImp Imp(Function function) {
    // Every table entry is stored under the single MethodImp signature, so callers cast back to
    // the real signature before calling, as AddMethodsToQtClasses does for the panel setters.
    return reinterpret_cast<MethodImp>(function);
}

// The window's own implementations, which the panel class inherits.
void NSWindowSetWorksWhenModal(QWindow* window, bool worksWhenModal) { SetWindowWorksWhenModal(window, worksWhenModal); }
// Defined on NSWindow in ProcessRuntime, so InstanceMethod on the panel class finds these through
// NSPanel and they become the kept implementations.
void NSWindowSetLevel(QWindow* window, int level) { SetWindowLevel(window, level); }

// Substitutes only the first "%s", and a format without one comes back unchanged; e.g. "Not able
// to find class %s." with "X" gives "Not able to find class X.".
std::string Format(const char* format, const std::string& value) {
    std::string text = format;
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}

}  // namespace

void ClassTableRuntime::DefineClass(const std::string& className, const std::string& baseClass) {
    // operator[] creates the class when needed, so redefining an existing class keeps its methods
    // and changes only its base.
    fClasses[className].base = baseClass;
}

void ClassTableRuntime::DefineMethod(const std::string& className, const std::string& selector, MethodImp imp) {
    // Unlike AddMethod, this overwrites an existing selector, records nothing in Added and never
    // publishes. A class not yet defined is created with an empty base.
    fClasses[className].methods[selector] = imp;
}

bool ClassTableRuntime::HasClass(const std::string& className) const { return fClasses.count(className) != 0; }

MethodImp ClassTableRuntime::InstanceMethod(const std::string& className, const std::string& selector) const {
    std::string current = className;
    // Walks from the class up its base chain. An empty base ends the walk, and the 32-step cap
    // stops a cyclic chain; e.g. the panel class, then NSPanel, then NSWindow, where setLevel: is
    // found.
    for (int depth = 0; !current.empty() && depth < 32; ++depth) {
        const auto found = fClasses.find(current);
        // A base name that was never defined ends the search as if nothing answered the selector.
        if (found == fClasses.end()) return nullptr;
        const auto method = found->second.methods.find(selector);
        if (method != found->second.methods.end()) return method->second;
        current = found->second.base;
    }
    return nullptr;
}

bool ClassTableRuntime::AddMethod(const std::string& className, const std::string& selector, MethodImp imp,
                                  const char*) {
    const auto found = fClasses.find(className);
    // Only the class's own methods count here, so a selector inherited from a base can still be
    // added and overrides it for this class, while a duplicate of its own is refused.
    if (found == fClasses.end() || found->second.methods.count(selector)) return false;
    // Selectors registered through FailToAdd are refused before anything is recorded.
    if (std::find(fFailingSelectors.begin(), fFailingSelectors.end(), selector) != fFailingSelectors.end()) return false;
    found->second.methods[selector] = imp;
    fAdded.emplace_back(className, selector);
    // Published only after the local table and Added are updated; the platform call does not
    // change the true result.
    if (fPublish) platform::AddNativeClassMethod(className, selector, imp);
    return true;
}

void ClassTableRuntime::Log(const std::string& line) {
    fLog.push_back(line);
    // Lines are always kept in fLog, whether or not they are also forwarded.
    if (fForwardLog) platform::WriteSystemLog(line);
}

const std::vector<MethodToAdd>& MethodsToAdd() {
    // Order matters: AddMethodsToQtClasses drops the last entry on older systems, so setLevel:
    // must stay last.
    static const std::vector<MethodToAdd> kMethodsToAdd = {
        {kViewClass, "undo:", Imp(QNSView_undo__fyrnel), "v@:@"},
        {kViewClass, "redo:", Imp(QNSView_redo__fyrnel), "v@:@"},
        {kViewClass, "cancel:", Imp(QNSView_cancel__fyrnel), "v@:@"},
        {kViewClass, "qt_shouldPerformKeyEquivalent:keyModifiers:", Imp(QNSView_qt_shouldPerformKeyEquivalent__fyrnel),
         "B@:iI"},
        {kPanelClass, kSetWorksWhenModal, Imp(QNSPanel_setWorksWhenModal__fyrnel), "v@:B"},
        {kPanelClass, kSetLevel, Imp(QNSPanel_setLevel__fyrnel), "v@:i"},
    };
    return kMethodsToAdd;
}

void AddMethodsToQtClasses(ObjCRuntime& runtime) {
    const std::vector<MethodToAdd>& methods = MethodsToAdd();
    // E.g. with version code 13 the count is 5 and setLevel: is skipped; with 14 or higher all 6
    // entries are walked.
    const size_t count = platform::MacOSVersionCode() >= kSetLevelSystemVersionCode ? methods.size() : methods.size() - 1;
    for (size_t index = 0; index < count; ++index) {
        const MethodToAdd& entry = methods[index];
        if (!runtime.HasClass(entry.className)) {
            runtime.Log(Format("Not able to find class %s.", entry.className));
            continue;
        }
        // InstanceMethod also sees inherited methods, so the panel setters found here are normally
        // NSWindow's.
        if (const MethodImp existing = runtime.InstanceMethod(entry.className, entry.selector)) {
            const bool setWorksWhenModal = std::strcmp(entry.selector, kSetWorksWhenModal) == 0;
            const bool setLevel = std::strcmp(entry.selector, kSetLevel) == 0;
            // A setter is kept only while nothing is kept yet, so a second walk finds the
            // library's own method and logs it rather than keeping it as the replaced one.
            if (setWorksWhenModal && !sOldSetWorksWhenModal) {
                sOldSetWorksWhenModal = reinterpret_cast<SetWorksWhenModalImp>(existing);
            } else if (setLevel && !sOldSetLevel) {
                sOldSetLevel = reinterpret_cast<SetLevelImp>(existing);
            } else {
                runtime.Log("selector '" + std::string(entry.selector) + "' of class " + entry.className +
                            " already exists.");
                continue;
            }
        }
        // A failed add ends the walk, so no later entry is added; a missing class or an existing
        // selector only skips its own entry.
        if (!runtime.AddMethod(entry.className, entry.selector, entry.imp, entry.typeEncoding)) break;
    }
}

ClassTableRuntime& ProcessRuntime() {
    // Built once during static initialisation and never deleted, so the returned reference stays
    // valid for the life of the process.
    static ClassTableRuntime* sRuntime = [] {
        auto* runtime = new ClassTableRuntime();
        runtime->DefineClass("NSResponder");
        runtime->DefineClass("NSView", "NSResponder");
        runtime->DefineClass("NSWindow", "NSResponder");
        runtime->DefineMethod("NSWindow", kSetWorksWhenModal, Imp(NSWindowSetWorksWhenModal));
        runtime->DefineMethod("NSWindow", kSetLevel, Imp(NSWindowSetLevel));
        runtime->DefineClass("NSPanel", "NSWindow");
        runtime->DefineClass(kViewClass, "NSView");
        runtime->DefineClass(kPanelClass, "NSPanel");
        // Forwarding and publishing are switched on only here; any other ClassTableRuntime keeps
        // both off by default.
        runtime->ForwardLogToSystem(true);
        runtime->PublishAddedMethods(true);
        return runtime;
    }();
    return *sRuntime;
}

SetWorksWhenModalImp ReplacedSetWorksWhenModal() { return sOldSetWorksWhenModal; }

SetLevelImp ReplacedSetLevel() { return sOldSetLevel; }

void SetReplacedPanelMethods(SetWorksWhenModalImp setWorksWhenModal, SetLevelImp setLevel) {
    // Overwrites both kept pointers together; passing null lets the next AddMethodsToQtClasses
    // keep a new implementation.
    sOldSetWorksWhenModal = setWorksWhenModal;
    sOldSetLevel = setLevel;
}

}  // namespace TQADMQtManager
