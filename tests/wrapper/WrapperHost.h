// A simulated host in the test process with the plug-in's suite pointers filled from it, for
// testing the wrapper against the in-memory document.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "SPMessages.h"
#include "host/Host.h"
#include "host/document/Document.h"
#include "wrapper/HXW_AIPlugin.h"
#include "wrapper/HXW_Suites.h"

class WrapperHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name carries the process id and the test name, so concurrent runs and
        // different tests do not share files. It is emptied first in case a run that stopped early
        // left files behind.
        fFolder = std::filesystem::temp_directory_path() /
                  ("fyrnel-wrapper-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(fFolder);
        std::filesystem::create_directories(fFolder / "bundle.aip");
        std::filesystem::create_directories(fFolder / "shared");
        fOptions.hostVersion = FYRNEL_TEST_HOST_VERSION;
        fOptions.pluginBundle = (fFolder / "bundle.aip").string();
        fOptions.sharedDataFolder = (fFolder / "shared").string();
        fOptions.prefsFile = (fFolder / "prefs.json").string();
    }

    void TearDown() override {
        // The plug-in goes first, while the suite pointers still lead into a living host; the
        // pointers are cleared before the host itself is destroyed.
        fPlugin.reset();
        ClearSuites();
        fHost.reset();
        std::filesystem::remove_all(fFolder);
    }

    // Starts the host (after the test has adjusted fOptions) and the plug-in base object, then
    // gives the plug-in every suite the host offers.
    void Start() {
        fHost = std::make_unique<dh::Host>(fOptions);
        SPMessageData message = fHost->CommonMessage();
        // The plug-in object is built from the host's common message before any suite pointer has
        // been filled.
        fPlugin = std::make_unique<HXW_AIPlugin>(&message);
        AcquireOffered();
    }

    void AcquireOffered() {
        // Walks the table up to its null-named end row. Only suites that the host offers and hands
        // out successfully are written; every other pointer is left as it is.
        for (HXW_SuiteEntry* e = HXW_SuiteTable; e->name; ++e) {
            const void* suite = nullptr;
            if (fHost->IsOffered(e->name, e->version) && fHost->AcquireSuite(e->name, e->version, &suite) == 0) {
                *e->pointer = suite;
            }
        }
    }

    static void ClearSuites() {
        for (HXW_SuiteEntry* e = HXW_SuiteTable; e->name; ++e) *e->pointer = nullptr;
    }

    dh::Document& NewDocument(double width = 612, double height = 792) {
        // Replaces the host's current document; the returned reference belongs to the host and
        // lasts as long as that document stays current.
        fHost->SetDocument(std::make_unique<dh::Document>(width, height));
        return *fHost->CurrentDocument();
    }

    // Checks each log line for the text as a substring, not as a whole line.
    bool LogHas(const std::string& text) const {
        for (const std::string& line : fHost->Log().Lines()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::filesystem::path fFolder;
    dh::HostOptions fOptions;
    std::unique_ptr<dh::Host> fHost;
    std::unique_ptr<HXW_AIPlugin> fPlugin;
};
