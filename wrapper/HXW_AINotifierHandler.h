// Owns the plug-in's notifiers and routes "AI Notifier" messages to them by handle.
#pragma once

#include <vector>

#include "SPTypes.h"

class HXW_AINotifier;
struct SPMessageData;

class HXW_AINotifierHandler {
public:
    HXW_AINotifierHandler();
    virtual ~HXW_AINotifierHandler();

    HXW_AINotifierHandler(const HXW_AINotifierHandler&) = delete;
    HXW_AINotifierHandler& operator=(const HXW_AINotifierHandler&) = delete;

    ASErr Add(HXW_AINotifier* notifier);
    ASErr Remove(HXW_AINotifier* notifier);
    ASErr Dispatch(const char* caller, const char* selector, void* message);

    const std::vector<HXW_AINotifier*>& Notifiers() const { return fNotifiers; }

private:
    std::vector<HXW_AINotifier*> fNotifiers;
};
