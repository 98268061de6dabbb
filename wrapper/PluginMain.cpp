/*
 * Routes every host message through one plug-in object held in a file-static pointer. The object
 * is created only on a valid interface start-up message, and is deleted when start-up reports an
 * error or after it has handled shut-down. Every other message goes to its Dispatch, and
 * exceptions become error codes. sSPBasic is set back to the message's basic suite after each
 * step.
 */
#include "wrapper/PluginMain.h"

#include <exception>

#include "SPBasic.h"
#include "SPErrors.h"
#include "SPMessages.h"
#include "platform/KeyModifiers.h"
#include "wrapper/HXW_AIPlugin.h"
#include "wrapper/HXW_Suites.h"

namespace {

HXW_AIPlugin* sPlugin = nullptr;

constexpr uint32_t kOptionKeyBit = 0x800;

bool IsInterface(SPBasicSuite* basic, const char* caller, const char* selector, const char* wanted) {
    return caller && selector && basic->IsEqual(caller, kSPInterfaceCaller) && basic->IsEqual(selector, wanted);
}

// The pointer is cleared before deletion, so HXW_CurrentPlugin returns null while the destructor
// runs.
void DeletePlugin() {
    HXW_AIPlugin* plugin = sPlugin;
    sPlugin = nullptr;
    delete plugin;
}

}  // namespace

HXW_AIPlugin* HXW_CurrentPlugin() { return sPlugin; }

extern "C" ASErr PluginMain(const char* caller, const char* selector, void* message) {
    auto* msg = static_cast<SPMessageData*>(message);
    // A message without a basic suite cannot even be compared: answer as to any early message.
    if (!msg || !msg->basic) return sPlugin ? kSPBadParameterError : 0;
    SPBasicSuite* basic = msg->basic;
    sSPBasic = basic;

    // Nothing thrown inside the plug-in may reach the host.
    try {
        if (!sPlugin) {
            if (msg->SPCheck != kSPValidSPMessageData ||
                !IsInterface(basic, caller, selector, kSPInterfaceStartupSelector)) {
                // Before start-up, any message is answered 0 and otherwise ignored.
                return 0;
            }
            // With this modifier bit held, start-up is refused with -1 and no object is made, so
            // later messages also get 0.
            if (platform::CurrentKeyModifiers() & kOptionKeyBit) return -1;
            sPlugin = NewCutPlugin(msg);
            const ASErr error = sPlugin->GetStartupError();
            if (error) {
                DeletePlugin();
                sSPBasic = basic;
                return error;
            }
        }

        const ASErr result = sPlugin->Dispatch(caller, selector, message);
        sSPBasic = basic;
        // Shut-down is dispatched to the object first and only then deleted.
        if (sPlugin && IsInterface(basic, caller, selector, kSPInterfaceShutdownSelector)) DeletePlugin();
        sSPBasic = basic;
        return result;
    } catch (const std::bad_alloc&) {
        sSPBasic = basic;
        return kSPOutOfMemoryError;
    } catch (...) {
        sSPBasic = basic;
        return kSPBadParameterError;
    }
}
