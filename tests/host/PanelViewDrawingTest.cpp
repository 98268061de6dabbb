// A widget attached to a host panel is drawn only while the panel is on screen: shown while the
// panel is hidden it is not drawn at all, the panel's showing draws it, and hiding the panel again
// stops its drawing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <memory>

#include "AIPanel.h"
#include "SPErrors.h"
#include "host/Host.h"
#include "host/suites/Panels.h"
#include "tests/support/QtApplicationEnvironment.h"

namespace {

const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new testsupport::QtApplicationEnvironment("host_panel_views"));

// A child that counts the times it is drawn.
class CountingWidget : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QWidget::event(event);
    }
};

// A panel made through the host's panel suite, with a plug-in's tool window attached to its view
// the way the dialog layer attaches its palette.
class PanelViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        const void* suite = nullptr;
        ASSERT_EQ(fHost.AcquireSuite("AI Panel Suite", 1004, &suite), kNoErr);
        fPanels = static_cast<const AIPanelSuite*>(suite);
        ASSERT_EQ(fPanels->Create(fHost.PluginRef(), "Views", "Views", 1, AIPanelSize{100, 80}, true, nullptr,
                                  &fOwner, &fPanel),
                  kNoErr);
    }
    void TearDown() override {
        fWindow.reset();
        if (fPanel) fPanels->Destroy(fPanel);
        fHost.ReleaseSuite("AI Panel Suite", 1004);
    }

    // Asks for the view and attaches a new window to it, then shows the window.
    void AttachAndShow() {
        AIPanelPlatformView* view = nullptr;
        ASSERT_EQ(fPanels->GetPlatformView(fPanel, &view), kNoErr);
        fWindow = std::make_unique<QWidget>(nullptr, Qt::Tool);
        fWindow->resize(100, 80);
        fContent = new CountingWidget(fWindow.get());
        fContent->resize(100, 80);
        view->subview = fWindow.get();
        fWindow->show();
        Settle();
    }
    static void Settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    dh::PanelRecord& Record() { return *dh::FindPanel(fPanel); }

    dh::Host fHost{dh::HostOptions()};
    const AIPanelSuite* fPanels = nullptr;
    AIPanelRef fPanel = nullptr;
    int fOwner = 0;
    std::unique_ptr<QWidget> fWindow;
    CountingWidget* fContent = nullptr;
};

TEST_F(PanelViewTest, AWidgetOnAHiddenPanelIsDrawnOnlyOnceThePanelIsShown) {
    AttachAndShow();
    EXPECT_TRUE(fWindow->isVisible());
    EXPECT_EQ(fContent->paints, 0) << "drawn while its panel was hidden";

    dh::UserShowPanel(Record(), true);
    Settle();
    EXPECT_GE(fContent->paints, 1) << "not drawn when its panel was shown";

    const int shownPaints = fContent->paints;
    dh::UserShowPanel(Record(), false);
    fContent->update();
    Settle();
    EXPECT_EQ(fContent->paints, shownPaints) << "drawn after its panel was hidden again";

    dh::UserShowPanel(Record(), true);
    Settle();
    EXPECT_GT(fContent->paints, shownPaints) << "not drawn when its panel came back";
}

TEST_F(PanelViewTest, AWidgetOnAShownPanelIsDrawnAtOnce) {
    dh::UserShowPanel(Record(), true);
    AttachAndShow();
    EXPECT_GE(fContent->paints, 1);
    const int painted = fContent->paints;
    fContent->update();
    Settle();
    EXPECT_GT(fContent->paints, painted);
}

}  // namespace
