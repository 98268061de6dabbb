// The plug-in base object: owns the message registries, registers the lifecycle notifiers, keeps
// the list of top-level dialogs to tear down at shut-down, runs queued start-up actions once the
// host has finished starting, and knows the bundle's resources folder.
#pragma once

#include <utility>
#include <vector>

#include "SPTypes.h"

class QWidget;
namespace ai {
class FilePath;
}
class HXW_AIMenu;
class HXW_AINotifier;
class HXW_AITool;
class HXW_AIMenuHandler;
class HXW_AINotifierHandler;
class HXW_AITimerHandler;
class HXW_AIToolHandler;
class HXW_AISuiteManager;
struct SPMessageData;
struct SPBasicSuite;
typedef struct _t_AIResourceManagerOpaque* AIResourceManagerHandle;

// How the dialog layer commits and keeps the Qt application alive while dialogs are torn down.
// Installed by the concrete plug-in; without them dialogs are only deleted.
struct HXW_DialogTeardownHooks {
    void (*commitItems)(QWidget* dialog) = nullptr;
    void (*increaseDialogCount)() = nullptr;
    void (*decreaseDialogCount)() = nullptr;
};

class HXW_AIPlugin {
public:
    typedef void (*StartupAction)(void* argument);

    explicit HXW_AIPlugin(SPMessageData* message);
    virtual ~HXW_AIPlugin();

    HXW_AIPlugin(const HXW_AIPlugin&) = delete;
    HXW_AIPlugin& operator=(const HXW_AIPlugin&) = delete;

    virtual ASErr ApplicationStarted();
    virtual ASErr ApplicationShutdown();
    // Commits every listed dialog (hosts 25 and 26 send the save-user-data notification).
    virtual void SaveUserData();
    // The host's folder of kind 1 (and 24) as a POSIX path or as a host file path.
    virtual ASErr GetFolderPath(char* buffer, int32_t size);
    virtual ASErr GetFolderFilePath(ai::FilePath* filePath);
    virtual ASErr GetFolderPath24(char* buffer, int32_t size);
    virtual ASErr GetFolderFilePath24(ai::FilePath* filePath);

    SPPluginRef GetPluginRef() const { return fPluginRef; }
    ASErr GetStartupError() const { return fStartupError; }
    void SetStartupError(ASErr error) { fStartupError = error; }
    bool IsStarted() const { return fStarted; }

    ASErr UseSuite(const char* name);
    ASErr UseSuiteVersion(const char* name, int32_t version);
    ASErr UsePanelSuites();
    ASErr AcquireSuites();

    ASErr AddMenu(HXW_AIMenu* menu);
    ASErr RemoveMenu(HXW_AIMenu* menu);
    ASErr AddNotifier(HXW_AINotifier* notifier);
    ASErr RemoveNotifier(HXW_AINotifier* notifier);
    ASErr AddTool(HXW_AITool* tool);
    ASErr RemoveTool(HXW_AITool* tool);

    ASErr AddDialog(QWidget* dialog);
    void SetDialogTeardownHooks(const HXW_DialogTeardownHooks& hooks) { fDialogHooks = hooks; }
    void AddStartupAction(StartupAction action, void* argument);

    ASErr InitResourcesPath();
    const char* GetResourcesPath() const { return fResourcesPath; }

    ASErr SetCursor(int32_t resourceId);

    // The maker's help menu group "Morvane  " below the host's help menu and, for
    // "MorvaneHelpCustom", that group inside it.
    ASErr AddHelpMenu(const char* itemGroupName);

    ASErr Dispatch(const char* caller, const char* selector, void* message);

    HXW_AIMenuHandler* MenuHandler() const { return fMenuHandler; }
    HXW_AINotifierHandler* NotifierHandler() const { return fNotifierHandler; }
    HXW_AITimerHandler* TimerHandler() const { return fTimerHandler; }
    HXW_AIToolHandler* ToolHandler() const { return fToolHandler; }

private:
    friend class AppStartupNotifier;
    friend class AppShutdownNotifier;
    friend class HXW_StartupActionNotifier;

    void TearDownDialogs();
    void RunStartupActions();
    void DeleteRegistries();

    std::vector<std::pair<StartupAction, void*>> fStartupActions;
    HXW_AIMenuHandler* fMenuHandler = nullptr;
    HXW_AINotifierHandler* fNotifierHandler = nullptr;
    HXW_AITimerHandler* fTimerHandler = nullptr;
    HXW_AIToolHandler* fToolHandler = nullptr;
    bool fStarted = false;
    HXW_AINotifier* fStartupNotifier = nullptr;
    HXW_AINotifier* fShutdownNotifier = nullptr;
    HXW_AINotifier* fSaveUserDataNotifier = nullptr;  // stays null on host 24
    AIResourceManagerHandle fCursorHandle = nullptr;
    HXW_AISuiteManager* fSuiteManager = nullptr;
    SPAccessRef fAccess = nullptr;
    SPPluginRef fPluginRef = nullptr;
    std::vector<QWidget*> fDialogs;
    ASErr fStartupError = 0;
    char fResourcesPath[2048] = {};
    HXW_DialogTeardownHooks fDialogHooks;
};

// The concrete plug-in's factory and name (defined by the concrete plug-in).
HXW_AIPlugin* NewCutPlugin(SPMessageData* message);
const char* PluginName();
