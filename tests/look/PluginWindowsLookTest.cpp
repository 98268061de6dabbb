// The plug-in's own windows in the host look, light and dark, against the reference images in
// tests/look/references: the register-marks dialog while it runs and the line-type palette in its
// host panel, grabbed inside the started simulated host. A change in how they look fails here and is
// seen in review; when the change is meant, FYRNEL_UPDATE_REFERENCES=1 rewrites the references.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

#include "qtmanager/QtManager.h"
#include "tests/support/InProcessHost.h"
#include "tests/support/LookGrabs.h"
#include "tests/support/ReferenceImage.h"

namespace {

using TQADMQtManager::QtManager;

class PluginWindowsLook : public ::testing::Test {
protected:
    void SetUp() override {
        dh::HostOptions options = testsupport::OptionsFor(FYRNEL_TEST_HOST_VERSION, FYRNEL_TEST_BUNDLE);
        ASSERT_TRUE(looksupport::UseScratchFolders(fScratch, options));
        fHost = std::make_unique<testsupport::InProcessHost>(options);
        ASSERT_EQ(fHost->Startup(), 0);
        QtManager::IncreaseDialogCount();
        fCounted = true;
    }

    void TearDown() override {
        QtManager::SetupUIColorScheme(1.0);
        if (fHost) fHost->Shutdown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (fCounted) QtManager::DecreaseDialogCount();
        fHost.reset();
    }

    QTemporaryDir fScratch;
    std::unique_ptr<testsupport::InProcessHost> fHost;
    bool fCounted = false;
};

TEST_F(PluginWindowsLook, MatchTheirReferenceImagesInLightAndDark) {
    const std::vector<looksupport::LookGrab> grabs = looksupport::GrabPluginWindows(*fHost);
    ASSERT_EQ(grabs.size(), 4u);
    const QString references = QStringLiteral(FYRNEL_LOOK_REFERENCES);
    const QString actual = QStringLiteral(FYRNEL_LOOK_ACTUAL);
    const QString suffix = QStringLiteral("-AI%1").arg(FYRNEL_TEST_HOST_VERSION);
    for (const looksupport::LookGrab& grab : grabs) {
        SCOPED_TRACE(grab.name.toStdString());
        ASSERT_FALSE(grab.picture.isNull()) << "the window did not show";
        const QImage picture = grab.picture.toImage();
        EXPECT_TRUE(testsupport::MatchesReference(picture, references, grab.name, actual, suffix));
    }
}

// The light and the dark pictures of a window differ: the scheme reaches the plug-in's windows (a
// reference rewritten while the scheme was stuck would otherwise pass unnoticed).
TEST_F(PluginWindowsLook, FollowTheHostsScheme) {
    const std::vector<looksupport::LookGrab> grabs = looksupport::GrabPluginWindows(*fHost);
    ASSERT_EQ(grabs.size(), 4u);
    for (const QString& window : {QStringLiteral("regmarks-dialog"), QStringLiteral("palette")}) {
        QImage light;
        QImage dark;
        for (const looksupport::LookGrab& grab : grabs) {
            if (grab.name == window + QStringLiteral("-light")) light = grab.picture.toImage();
            if (grab.name == window + QStringLiteral("-dark")) dark = grab.picture.toImage();
        }
        ASSERT_FALSE(light.isNull()) << window.toStdString();
        ASSERT_FALSE(dark.isNull()) << window.toStdString();
        // The window's background, away from any control: darker in the dark scheme.
        EXPECT_GT(qGray(light.pixel(1, 1)), qGray(dark.pixel(1, 1)) + 60) << window.toStdString();
    }
}

}  // namespace
