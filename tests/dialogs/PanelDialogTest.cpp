// A non-modal dialog in a simulated host panel: creation, icons, the size rules and the deferred
// resize, show and hide, the flyout menu, focus hand-back, and the application context around
// every host notification.
#include <QApplication>
#include <QDesktopWidget>
#include <QElapsedTimer>
#include <QTest>

#include <cmath>

#include "dialogs/TQADM_NonModalDialog.h"
#include "dialogs/TQADM_AppContext.h"
#include "dialogs/TQADM_Item.h"
#include "dialogs/TQADM_Label.h"
#include "host/suites/Panels.h"
#include "wrapper/HXW_ImageMap.h"
#include "qtmanager/QtManager.h"
#include "tests/dialogs/DialogTestFixture.h"

namespace dialogtest {
namespace {

using namespace qTQADM;

// A non-modal dialog that counts and records what the dialog framework calls on it: item creation,
// layouts, each panel notification code with the application context depth at that moment, and
// flyout openings. Its two flags choose whether the base flyout is built and whether it asks for
// sizes as it is shown.
class Palette : public TQADM_NonModalDialog {
public:
    bool withFlyout = false;
    bool resizeWhenShown = false;
    int layouts = 0;
    int createCalls = 0;
    int flyoutOpened = 0;
    std::vector<int> panelCodes;
    std::vector<int> contextDepths;  // the context depth at each notification
    TQADM_Label* label = nullptr;

    void CreateItems() override {
        ++createCalls;
        // The base CreateItems runs only with the flag set, so a palette without it has no flyout
        // menu, as the creation test expects.
        if (withFlyout) TQADM_NonModalDialog::CreateItems();
        label = new TQADM_Label(this, "Layers", false);
    }
    void LayoutItems() override { ++layouts; }
    void PanelNotify(int code) override {
        // The base handler runs first, so each recorded depth is the one the notification itself
        // was delivered in.
        TQADM_NonModalDialog::PanelNotify(code);
        panelCodes.push_back(code);
        contextDepths.push_back(dh::AppContext().depth);
        // Two sizes in a row while showing: the deferred-size test expects only the last one, 260
        // by 310, to reach the host, in a single call.
        if (resizeWhenShown && code == kPanelShown) {
            SetSize(250, 300);
            SetSize(260, 310);
        }
    }
    void FlyoutMenuAboutToShow() override { ++flyoutOpened; }
};

// Records each invoked id in a list the test owns, so the ids can still be checked after the
// palette and its menu are gone.
struct CountingHandler : TQADM_MenuHandler {
    std::vector<uint32_t>* invoked;
    explicit CountingHandler(std::vector<uint32_t>* list) : invoked(list) {}
    void Invoke(uint32_t id) override { invoked->push_back(id); }
};

class PanelDialogTest : public ::testing::Test {
protected:
    // The scale factor and the operations made to fail are host options shared by every test, so
    // each test's changes are undone here.
    void TearDown() override {
        TheHost().MutableOptions().uiScaleFactor = 1.0;
        TheHost().MutableOptions().failedOperations.clear();
        Settle();
    }
    dh::PanelRecord& Record(const Palette& palette) {
        dh::PanelRecord* record = dh::FindPanel(palette.GetPanel());
        EXPECT_NE(record, nullptr);
        return *record;
    }
};

TEST_F(PanelDialogTest, CreatingThePanelHandsTheHostItsArgumentsAndBuildsTheDialog) {
    // The started plug-in has its own palette panel already: this one takes another name.
    Palette palette;
    ASSERT_EQ(palette.CreatePanel("Test Layers", 5, 0, 16100), 0);
    dh::PanelRecord& panel = Record(palette);
    EXPECT_EQ(panel.id, "Test Layers");
    EXPECT_EQ(panel.states, 1);
    EXPECT_TRUE(panel.resizable);
    EXPECT_EQ(panel.userData, &palette);
    EXPECT_EQ(panel.plugin, GetPluginRef());
    // At a scale factor of 1 the minimum is 206 by 100 panel units; at 2 the scaled test sees half
    // the width, 103.
    EXPECT_EQ(panel.minimum.width, 206);
    EXPECT_EQ(panel.minimum.height, 100);
    EXPECT_FALSE(panel.shown);
    EXPECT_EQ(palette.createCalls, 1);
    ASSERT_NE(palette.GetPaletteWidget(), nullptr);
    EXPECT_EQ(palette.GetPaletteWidget()->objectName(), "Test Layers");
    EXPECT_EQ(panel.view.subview, palette.GetPaletteWidget());
    EXPECT_EQ(palette.parentWidget(), palette.GetPaletteWidget());
    // The golden-section point of the offscreen screen's available area.
    const QRect a = QApplication::desktop()->availableGeometry(&palette);
    // The cast truncates: for an area 1000 pixels wide starting at 0, x is 381.
    EXPECT_EQ(panel.x, static_cast<int>(a.left() + a.width() * 0.3819644876794621));
    EXPECT_EQ(panel.y, static_cast<int>(a.top() + a.height() * 0.3819644876794621));
    EXPECT_EQ(palette.GetFlyoutMenu(), nullptr);
    EXPECT_TRUE(TQADMQtManager::QtManager::IsOnNonModalDialog(palette.label));
    EXPECT_EQ(dh::AppContext().depth, 0);
    // With variants the light list holds the id plus 1000 and the dark list the id plus 2000,
    // 17100 and 18100; without them both lists hold the plain 16100.
    const bool variants = HXW_HasIconVariants(GetPluginRef(), 16100);
    EXPECT_EQ(panel.lightIcons, (std::vector<uint32_t>{variants ? 17100u : 16100u}));
    EXPECT_EQ(panel.darkIcons, (std::vector<uint32_t>{variants ? 18100u : 16100u}));
}

TEST_F(PanelDialogTest, AFailedCreationLeavesNoItemsAndIsReported) {
    // Makes the host's panel creation fail, so the palette must keep no panel and no widget, never
    // call CreateItems, and leave no panel of that name behind once destroyed.
    TheHost().MutableOptions().failedOperations.insert("AI Panel Suite/Create");
    {
        Palette palette;
        EXPECT_NE(palette.CreatePanel("Broken Panel", 5, 0, 0), 0);
        EXPECT_EQ(palette.GetPanel(), nullptr);
        EXPECT_EQ(palette.GetPaletteWidget(), nullptr);
        EXPECT_EQ(palette.createCalls, 0);
    }
    EXPECT_EQ(dh::FindPanel(std::string("Broken Panel")), nullptr);
}

TEST_F(PanelDialogTest, SizesAreClampedScaledAndLaidOutOnlyWhenTheHostNotifies) {
    TheHost().MutableOptions().uiScaleFactor = 2.0;  // device pixel ratio 1: panel units are half pixels
    Palette palette;
    ASSERT_EQ(palette.CreatePanel("Scaled Panel", 5, 0, 0), 0);
    dh::PanelRecord& panel = Record(palette);
    EXPECT_EQ(panel.minimum.width, 103);
    palette.SetMinimumWidth(240);
    palette.SetMaximumWidth(240);
    palette.SetMinimumHeight(248);
    palette.SetVerticalResizeStep(21);
    // Pixel sizes become panel units divided by the scale factor: 240 gives 120, 248 gives 124,
    // and the step of 21 gives 10.5.
    EXPECT_EQ(panel.minimum.width, 120);
    EXPECT_EQ(panel.maximum.width, 120);
    EXPECT_EQ(panel.minimum.height, 124);
    EXPECT_EQ(panel.verticalStep, 10.5);
    EXPECT_TRUE(palette.IsResizable());  // it may still grow taller
    EXPECT_EQ(panel.size.width, 120);  // the host kept the size within the new limits
    const int layouts = palette.layouts;
    palette.SetSize(240, 400);
    EXPECT_EQ(panel.size.height, 200);
    EXPECT_EQ(palette.layouts, layouts);  // the notification during a direct SetSize lays nothing out
    // The width is held to the maximum of 120 and the height to the minimum of 124, which
    // GetBoundsRect reports back as 240 by 248 pixels.
    palette.SetSize(1000, 100);           // clamped by the host to its limits
    EXPECT_EQ(panel.size.width, 120);
    EXPECT_EQ(panel.size.height, 124);
    ADMRect bounds;
    palette.GetBoundsRect(bounds);
    EXPECT_EQ(bounds, (ADMRect{0, 0, 240, 248}));
    // 150 panel units at scale 2 are 300 pixels; the user's resize lays the items out once and is
    // notified with code 1 inside one context push.
    dh::UserResizePanel(panel, 120, 150);  // the user drags the panel taller
    EXPECT_EQ(palette.layouts, layouts + 1);
    EXPECT_EQ(palette.height(), 300);
    EXPECT_EQ(panel.view.frameHeight, 300);
    EXPECT_EQ(palette.panelCodes.back(), 1);
    EXPECT_EQ(palette.contextDepths.back(), 1);
}

TEST_F(PanelDialogTest, SizesAskedForWhileShowingReachTheHostOnceLater) {
    Palette palette;
    palette.resizeWhenShown = true;
    ASSERT_EQ(palette.CreatePanel("Deferred Panel", 5, 0, 0), 0);
    dh::PanelRecord& panel = Record(palette);
    const int setSizes = panel.setSizeCalls;
    palette.ShowPanel(true);
    EXPECT_TRUE(palette.IsPanelShown());
    // The sizes asked for during the show notification are held back rather than sent to the host
    // at once.
    EXPECT_EQ(panel.setSizeCalls, setSizes);  // nothing yet
    const int layouts = palette.layouts;
    // Waits long enough for the held-back size to be sent: one host call, carrying only the last
    // size asked for.
    QTest::qWait(60);
    EXPECT_EQ(panel.setSizeCalls, setSizes + 1);
    EXPECT_EQ(panel.size.width, 260);
    EXPECT_EQ(panel.size.height, 310);
    EXPECT_GT(palette.layouts, layouts);  // the deferred size lays the items out
    palette.ShowPanel(false);
    EXPECT_FALSE(palette.IsPanelShown());
    // Shown (5), the host's layout on show (1), the deferred size (1), hidden (6).
    EXPECT_EQ(palette.panelCodes, (std::vector<int>{5, 1, 1, 6}));
    // Every notification runs in the plug-in's context (the deferred size pushes one of its own
    // around the host call that notifies).
    EXPECT_EQ(palette.contextDepths, (std::vector<int>{1, 1, 2, 1}));
    // Every context push around a notification was matched by a pop, including the deferred size's
    // extra push.
    EXPECT_EQ(dh::AppContext().depth, 0);
    EXPECT_EQ(dh::AppContext().unmatchedPops, 0);
}

TEST_F(PanelDialogTest, NotificationsTheHostCannotAddressAreDropped) {
    Palette palette;
    ASSERT_EQ(palette.CreatePanel("Silent Panel", 5, 0, 0), 0);
    const size_t before = palette.panelCodes.size();
    // With the host unable to hand back the panel's user data, the show notification cannot find
    // the palette and is not delivered.
    TheHost().MutableOptions().failedOperations.insert("AI Panel Suite/GetUserData");
    dh::UserShowPanel(Record(palette), true);
    EXPECT_EQ(palette.panelCodes.size(), before);
}

TEST_F(PanelDialogTest, TheFlyoutMenuRunsTheHandlerOfTheChosenItemOnly) {
    std::vector<uint32_t> invoked;
    {
        Palette palette;
        palette.withFlyout = true;
        ASSERT_EQ(palette.CreatePanel("Flyout Panel", 5, 0, 0), 0);
        TQADM_Menu* menu = palette.GetFlyoutMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->GetFlyoutMenu(), nullptr);
        dh::PanelRecord& panel = Record(palette);
        EXPECT_EQ(panel.flyout, menu->GetFlyoutMenu());
        auto* handler = new CountingHandler(&invoked);
        menu->ItemMap()[3] = handler;
        // Held both in the item map under id 3 and in the handler list; the comment states it is
        // deleted only once.
        menu->HandlerList().push_back(handler);  // held twice, deleted once
        dh::UserOpenFlyoutMenu(panel);
        dh::UserChooseFlyoutItem(panel, 3);
        // Id 4 has no handler in the map, so choosing it invokes nothing and the list stays at the
        // single 3.
        dh::UserChooseFlyoutItem(panel, 4);
        EXPECT_EQ(palette.flyoutOpened, 1);
        EXPECT_EQ(invoked, (std::vector<uint32_t>{3}));
    }
    // Destroying the palette removes its flyout menu from the host.
    EXPECT_TRUE(dh::Panels().flyouts.empty());
}

TEST_F(PanelDialogTest, IconsGoToTheHostAsListsOrAsSvgIds) {
    Palette svg;
    ASSERT_EQ(svg.CreatePanel("Svg Panel", 5, 0, 24100), 0);
    // An SVG icon id goes to the host as its own field and leaves the light icon list empty.
    EXPECT_EQ(Record(svg).lightSvgIcon, 24100u);
    EXPECT_TRUE(Record(svg).lightIcons.empty());
    Palette plain;
    // Without variants the plain id fills both the light and the dark list.
    ASSERT_EQ(plain.CreatePanel("Plain Panel", 5, 0, 16999), 0);  // no variants of this id
    EXPECT_EQ(Record(plain).lightIcons, (std::vector<uint32_t>{16999}));
    EXPECT_EQ(Record(plain).darkIcons, (std::vector<uint32_t>{16999}));
}

TEST_F(PanelDialogTest, TitleAndDestruction) {
    int destroyed = dh::Panels().destroyed;
    {
        Palette palette;
        ASSERT_EQ(palette.CreatePanel("Titled Panel", 1, 1, 0), 0);
        EXPECT_EQ(Record(palette).states, 2);
        EXPECT_FALSE(Record(palette).resizable);
        palette.SetTitle("Renamed", false);
        char title[5];
        // A five-byte buffer takes four characters of "Renamed" and the terminator.
        palette.GetTitle(title, sizeof(title));
        EXPECT_STREQ(title, "Rena");
        // A user change to state 2 reaches the palette as notification code 4.
        dh::UserChangePanelState(Record(palette), 2);
        EXPECT_EQ(palette.panelCodes.back(), 4);
    }
    // Destroying the palette destroys exactly one host panel and drops its record.
    EXPECT_EQ(dh::Panels().destroyed, destroyed + 1);
    EXPECT_EQ(dh::FindPanel(std::string("Titled Panel")), nullptr);
}

TEST_F(PanelDialogTest, FocusOnThePanelBackgroundReturnsToTheHost) {
    Palette palette;
    ASSERT_EQ(palette.CreatePanel("Focus Panel", 5, 0, 0), 0);
    palette.ShowPanel(true);
    palette.GetPaletteWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(palette.GetPaletteWidget()));
    const int before = ReturnFocusToHostCount();
    // Focus taken by a mouse click on the background is not handed back at once.
    palette.setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(ReturnFocusToHostCount(), before);
    QElapsedTimer waited;
    waited.start();
    while (ReturnFocusToHostCount() == before && waited.elapsed() < 5000) QTest::qWait(10);
    // The hand-back waits at least a double-click interval; the loop polls every 10 ms for at most
    // five seconds.
    EXPECT_GE(waited.elapsed(), QApplication::doubleClickInterval());
    EXPECT_EQ(ReturnFocusToHostCount(), before + 1);
    EXPECT_FALSE(palette.hasFocus());
    palette.setFocus(Qt::MouseFocusReason);
    // Escape on the background hands focus back at once, without the wait.
    QTest::keyClick(&palette, Qt::Key_Escape);
    EXPECT_EQ(ReturnFocusToHostCount(), before + 2);
    // With a strong focus policy the background keeps the focus: past the double-click interval
    // plus 80 ms nothing has been handed back.
    palette.setFocusPolicy(Qt::StrongFocus);
    palette.setFocus(Qt::MouseFocusReason);
    QTest::qWait(QApplication::doubleClickInterval() + 80);
    EXPECT_EQ(ReturnFocusToHostCount(), before + 2);
}

}  // namespace
}  // namespace dialogtest
