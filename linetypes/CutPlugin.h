// The concrete plug-in object: declares and acquires the host suites the plug-in uses and finds its
// resources at start-up.
#pragma once

#include "wrapper/HXW_AIPlugin.h"

class CutPlugin : public HXW_AIPlugin {
public:
    explicit CutPlugin(SPMessageData* message);
    ~CutPlugin() override;

    static CutPlugin* GetInstance();

    ASErr ApplicationStarted() override;
    ASErr ApplicationShutdown() override;

private:
    void DeclareSuites();
};
