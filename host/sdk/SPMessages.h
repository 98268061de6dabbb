// The records the host hands to PluginMain, and the callers and selectors it sends.
#pragma once

#include "SPTypes.h"

struct SPBasicSuite;

constexpr uint32_t kSPValidSPMessageData = static_cast<uint32_t>(FourCharCode("SPCk"));

// The common part of every message.
struct SPMessageData {
    uint32_t SPCheck;     // kSPValidSPMessageData in a well-formed message
    SPPluginRef self;     // the host's handle of the plug-in
    SPBasicSuite* basic;  // the host's basic suite
};

struct AINotifierMessage {
    SPMessageData d;
    AINotifierHandle notifier;
    const char* type;
    void* notifyData;
};

struct AIMenuMessage {
    SPMessageData d;
    AIMenuItemHandle menuItem;
};

struct AITimerMessage {
    SPMessageData d;
    AITimerHandle timer;
};

struct AIRealPoint {
    AIReal h;
    AIReal v;
};

struct AIToolMessage {
    SPMessageData d;
    AIToolHandle tool;
    AIRealPoint cursor;  // in document coordinates
    AIReal pressure;
    int32_t event;       // modifier keys held, as the host reports them
};

typedef ASErr (*PluginMainProc)(const char* caller, const char* selector, void* message);

// Callers and selectors.
constexpr const char* kSPInterfaceCaller = "SP Interface";
constexpr const char* kSPInterfaceStartupSelector = "Startup";
constexpr const char* kSPInterfaceShutdownSelector = "Shutdown";

constexpr const char* kCallerAINotify = "AI Notifier";
constexpr const char* kSelectorAINotify = "AI Notify";

constexpr const char* kCallerAIMenu = "AI Menu";
constexpr const char* kSelectorAIGoMenuItem = "AI Go";
constexpr const char* kSelectorAIUpdateMenuItem = "AI Update";

constexpr const char* kCallerAITimer = "AI Timer";
constexpr const char* kSelectorAIGoTimer = "AI Go";

constexpr const char* kCallerAITool = "AI Tool";
constexpr const char* kSelectorAIEditToolOptions = "AI Edit Options";
constexpr const char* kSelectorAITrackToolCursor = "AI Track Cursor";
constexpr const char* kSelectorAIToolMouseDown = "AI Mouse Down";
constexpr const char* kSelectorAIToolMouseDrag = "AI Mouse Drag";
constexpr const char* kSelectorAIToolMouseUp = "AI Mouse Up";
constexpr const char* kSelectorAISelectTool = "AI Select";
constexpr const char* kSelectorAIDeselectTool = "AI Deselect";
constexpr const char* kSelectorAIReselectTool = "AI Reselect";

// Notification types the host sends.
constexpr const char* kAIApplicationStartedNotifier = "AI Application Started Notifier";
constexpr const char* kAIApplicationShutdownNotifier = "AI Application Shutdown Notifier";
constexpr const char* kAISaveUserDataNotifier = "AI Save User Data Notifier";
constexpr const char* kAIOwlAppInitDispatchedNotifier = "AI OwlApp Init Dispatched Notifier";
constexpr const char* kAIDocumentChangedNotifier = "AI Document Changed Notifier";
constexpr const char* kAIArtPropertiesChangedNotifier = "AI Art Properties Changed Notifier";
constexpr const char* kAIUIBrightnessChangedNotifier = "AI UI Brightness Changed Notifier";
