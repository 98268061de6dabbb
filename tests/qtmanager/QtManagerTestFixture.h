// A fixture whose test body runs while the library's Qt application lives.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include "qtmanager/QtManager.h"
#include "tests/qtmanager/FakeHostSuites.h"

class QtManagerAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakehost::Reset();
        TQADMQtManager::QtManager::SetSPBasicSuite(fakehost::Basic());
        TQADMQtManager::QtManager::IncreaseDialogCount();
        ASSERT_NE(qApp, nullptr);
    }
    void TearDown() override {
        for (int guard = 0; qApp && guard < 100; ++guard) TQADMQtManager::QtManager::DecreaseDialogCount();
    }
};
