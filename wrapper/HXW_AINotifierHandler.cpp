/*
 * Keeps notifiers in a list that is not checked for duplicates, and hands each "AI Notifier"
 * message to the first notifier whose host handle matches. The selector is never looked at, and
 * the answer is 0 whatever Notify returns.
 */
#include "wrapper/HXW_AINotifierHandler.h"

#include <algorithm>

#include "SPMessages.h"
#include "wrapper/HXW_AINotifier.h"
#include "wrapper/HXW_ErrorCodes.h"
#include "wrapper/HXW_Strings.h"

HXW_AINotifierHandler::HXW_AINotifierHandler() { fNotifiers.reserve(16); }

HXW_AINotifierHandler::~HXW_AINotifierHandler() {
    // Each notifier's destructor removes it from this registry, so take it out first.
    while (!fNotifiers.empty()) {
        HXW_AINotifier* notifier = fNotifiers.back();
        fNotifiers.pop_back();
        delete notifier;
    }
}

ASErr HXW_AINotifierHandler::Add(HXW_AINotifier* notifier) {
    fNotifiers.push_back(notifier);
    return 0;
}

ASErr HXW_AINotifierHandler::Remove(HXW_AINotifier* notifier) {
    // std::remove drops every copy of the pointer, so a notifier added twice leaves in one call;
    // finding none gives kErrRemoveNotifier.
    auto end = std::remove(fNotifiers.begin(), fNotifiers.end(), notifier);
    if (end == fNotifiers.end()) return kErrRemoveNotifier;
    fNotifiers.erase(end, fNotifiers.end());
    return 0;
}

ASErr HXW_AINotifierHandler::Dispatch(const char* caller, const char*, void* message) {
    if (!HXW_IsEqual(caller, kCallerAINotify)) return 0;
    auto* msg = static_cast<AINotifierMessage*>(message);
    for (HXW_AINotifier* notifier : fNotifiers) {
        // Notifiers whose registration was refused have null handles and are passed over.
        if (notifier && notifier->GetHandle() && notifier->GetHandle() == msg->notifier) {
            // The notifier may delete itself inside Notify: touch nothing afterwards.
            notifier->Notify(msg);
            return 0;
        }
    }
    return 0;
}
