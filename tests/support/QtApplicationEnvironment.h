// One Qt application for a whole test program of widgets that needs no plug-in host: made before
// the first test, destroyed after the last.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <string>

namespace testsupport {

class QtApplicationEnvironment : public ::testing::Environment {
public:
    explicit QtApplicationEnvironment(const char* programName) : fName(programName) {}
    void SetUp() override {
        fArgv[0] = &fName[0];
        fApplication = std::make_unique<QApplication>(fArgc, fArgv);
    }
    void TearDown() override { fApplication.reset(); }

private:
    std::string fName;
    int fArgc = 1;
    char* fArgv[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> fApplication;
};

}  // namespace testsupport
