// The methods the library adds to Qt's native view and panel classes, and the walk that adds them
// through the object runtime. The runtime is an interface: the process has one (ProcessRuntime)
// that stands for Qt's native classes on this platform, and tests bring their own.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

class QWindow;

namespace TQADMQtManager {

// A method implementation of any signature, as the runtime keeps it.
using MethodImp = void (*)();

class ObjCRuntime {
public:
    virtual ~ObjCRuntime() = default;
    virtual bool HasClass(const std::string& className) const = 0;
    // The implementation instances of the class answer the selector with (their own or an
    // inherited one); null when they do not respond to it.
    virtual MethodImp InstanceMethod(const std::string& className, const std::string& selector) const = 0;
    // Adds a method to the class itself; false when that fails.
    virtual bool AddMethod(const std::string& className, const std::string& selector, MethodImp imp,
                           const char* typeEncoding) = 0;
    // Writes a line to the system log.
    virtual void Log(const std::string& line) = 0;
};

// A runtime over a table of classes: each with its base class and its own methods.
class ClassTableRuntime : public ObjCRuntime {
public:
    void DefineClass(const std::string& className, const std::string& baseClass = std::string());
    void DefineMethod(const std::string& className, const std::string& selector, MethodImp imp);
    // Adding this selector fails from now on.
    void FailToAdd(const std::string& selector) { fFailingSelectors.push_back(selector); }
    // When set, log lines also go to the system log.
    void ForwardLogToSystem(bool forward) { fForwardLog = forward; }
    // When set, the methods added are also published to the system's runtime, where the window
    // system and the host find them.
    void PublishAddedMethods(bool publish) { fPublish = publish; }
    const std::vector<std::string>& LogLines() const { return fLog; }
    // The methods added so far: (class, selector) in order.
    const std::vector<std::pair<std::string, std::string>>& Added() const { return fAdded; }

    bool HasClass(const std::string& className) const override;
    MethodImp InstanceMethod(const std::string& className, const std::string& selector) const override;
    bool AddMethod(const std::string& className, const std::string& selector, MethodImp imp,
                   const char* typeEncoding) override;
    void Log(const std::string& line) override;

private:
    struct Class {
        std::string base;
        std::map<std::string, MethodImp> methods;
    };
    std::map<std::string, Class> fClasses;
    std::vector<std::string> fFailingSelectors;
    std::vector<std::string> fLog;
    std::vector<std::pair<std::string, std::string>> fAdded;
    bool fForwardLog = false;
    bool fPublish = false;
};

struct MethodToAdd {
    const char* className;
    const char* selector;
    MethodImp imp;
    const char* typeEncoding;
};

// The six methods, in the order they are added.
const std::vector<MethodToAdd>& MethodsToAdd();

// Adds the methods in table order: the first five before system version code 14, all six from 14
// on. A missing class is logged and skipped; a selector the class already answers is logged and
// skipped, except that the first time the panel's "setWorksWhenModal:" and "setLevel:" are
// replaced their implementation is kept; a failed add ends the walk.
void AddMethodsToQtClasses(ObjCRuntime& runtime);

// The runtime standing for Qt's native classes in this process.
ClassTableRuntime& ProcessRuntime();

// The panel implementations the added methods replaced (null when none was kept).
using SetWorksWhenModalImp = void (*)(QWindow* panel, bool worksWhenModal);
using SetLevelImp = void (*)(QWindow* panel, int level);
SetWorksWhenModalImp ReplacedSetWorksWhenModal();
SetLevelImp ReplacedSetLevel();
// Replaces the kept implementations (tests; null forgets them).
void SetReplacedPanelMethods(SetWorksWhenModalImp setWorksWhenModal, SetLevelImp setLevel);

}  // namespace TQADMQtManager
