/*
 * Keeps the plug-in's menu items in registration order and hands each "AI Menu" message to the
 * first item whose host handle equals the message's item. The go selector reaches Go, the update
 * selector reaches Update, and any other selector is answered with 0 without a call.
 */
#include "wrapper/HXW_AIMenuHandler.h"

#include <algorithm>

#include "SPMessages.h"
#include "wrapper/HXW_AIMenu.h"
#include "wrapper/HXW_ErrorCodes.h"
#include "wrapper/HXW_Strings.h"

HXW_AIMenuHandler::~HXW_AIMenuHandler() {
    // Last registered first; the entry is nulled first so the menu's destructor finds nothing to remove.
    for (auto it = fMenus.rbegin(); it != fMenus.rend(); ++it) {
        HXW_AIMenu* menu = *it;
        *it = nullptr;
        delete menu;
    }
}

// Attach runs on every call, even for a menu already listed, but the list itself holds each
// pointer only once.
ASErr HXW_AIMenuHandler::Add(HXW_AIMenu* menu) {
    if (!menu) return kErrParameter;
    menu->Attach();
    if (std::find(fMenus.begin(), fMenus.end(), menu) == fMenus.end()) fMenus.push_back(menu);
    return 0;
}

ASErr HXW_AIMenuHandler::Remove(HXW_AIMenu* menu) {
    auto it = std::find(fMenus.begin(), fMenus.end(), menu);
    if (it == fMenus.end() || !menu) return kErrRemoveMenu;
    fMenus.erase(it);
    return 0;
}

ASErr HXW_AIMenuHandler::Dispatch(const char* caller, const char* selector, void* message) {
    if (!HXW_IsEqual(caller, kCallerAIMenu)) return 0;
    auto* msg = static_cast<AIMenuMessage*>(message);
    for (HXW_AIMenu* menu : fMenus) {
        // Items the host did not add have a null handle, so they are skipped even for a message
        // whose item is null.
        if (!menu || !menu->GetHandle() || menu->GetHandle() != msg->menuItem) continue;
        if (HXW_IsEqual(selector, kSelectorAIGoMenuItem)) return menu->Go(msg);
        if (HXW_IsEqual(selector, kSelectorAIUpdateMenuItem)) return menu->Update(msg);
        return 0;
    }
    return 0;
}
