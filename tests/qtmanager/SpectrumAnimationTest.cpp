// The busy animation of progress bars: one coarse 40 ms timer per style object while any busy bar
// shows, repainting them; a bar leaves it when hidden, determinate, unpolished or destroyed, so no
// timer event ever reaches a widget that is gone.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProgressBar>
#include <QTest>
#include <QTimerEvent>

#include <memory>

#include "tests/qtmanager/SpectrumStyleFixture.h"

namespace spectrumtest {
namespace {

using TQADMQtManager::QSpectrumStyle;

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

class SpectrumAnimation : public SpectrumStyleTest {
protected:
    void SetUp() override {
        SpectrumStyleTest::SetUp();
        fStyle.reset(QSpectrumStyle::CreateInstance());
    }
    void TearDown() override {
        fStyle.reset();
        SpectrumStyleTest::TearDown();
    }

    // A progress bar on the host look, busy or not, shown.
    std::unique_ptr<QProgressBar> ShownBar(bool busy) {
        auto bar = std::make_unique<QProgressBar>();
        bar->setStyle(fStyle.get());
        bar->setRange(0, busy ? 0 : 100);
        bar->resize(120, 12);
        bar->show();
        return bar;
    }

    // The style object's timers.
    QList<QAbstractEventDispatcher::TimerInfo> Timers() const {
        return QAbstractEventDispatcher::instance()->registeredTimers(fStyle.get());
    }

    void Tick() {
        ASSERT_EQ(Timers().size(), 1);
        QTimerEvent tick(Timers().front().timerId);
        QCoreApplication::sendEvent(fStyle.get(), &tick);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<QSpectrumStyle> fStyle;
};

// What the user sees: the stripes of a busy bar move while it shows.
TEST_F(SpectrumAnimation, TheStripesOfABusyBarMove) {
    auto bar = ShownBar(true);
    QCoreApplication::processEvents();
    const QImage first = bar->grab().toImage();
    QElapsedTimer waited;
    waited.start();
    bool moved = false;
    while (!moved && waited.elapsed() < 2000) {
        QTest::qWait(20);
        moved = bar->grab().toImage() != first;
    }
    EXPECT_TRUE(moved) << "the busy bar's stripes stood still for two seconds";
}

TEST_F(SpectrumAnimation, BusyBarsShareOneCoarseTimerUntilTheLastIsHidden) {
    EXPECT_TRUE(Timers().isEmpty()) << "idle before any busy bar shows";
    auto first = ShownBar(true);
    auto second = ShownBar(true);
    auto determinate = ShownBar(false);
    const auto timers = Timers();
    ASSERT_EQ(timers.size(), 1);
    EXPECT_EQ(timers.front().interval, 40);
    EXPECT_EQ(timers.front().timerType, Qt::CoarseTimer);
    EXPECT_TRUE(fStyle->IsRegisteredForAnimation(first.get()));
    EXPECT_TRUE(fStyle->IsRegisteredForAnimation(second.get()));
    EXPECT_FALSE(fStyle->IsRegisteredForAnimation(determinate.get()));

    first->hide();
    EXPECT_EQ(Timers().size(), 1) << "one busy bar still shows";
    second->hide();
    EXPECT_TRUE(Timers().isEmpty());
    EXPECT_EQ(fStyle->AnimationClockTime(), 0);
}

TEST_F(SpectrumAnimation, ABarThatBecomesDeterminateLeavesAtItsNextPaint) {
    auto bar = ShownBar(true);
    ASSERT_TRUE(fStyle->IsRegisteredForAnimation(bar.get()));
    bar->setRange(0, 100);
    bar->setValue(30);
    bar->repaint();
    EXPECT_FALSE(fStyle->IsRegisteredForAnimation(bar.get()));
    EXPECT_TRUE(Timers().isEmpty());
}

TEST_F(SpectrumAnimation, TheTimerRepaintsEveryBusyBar) {
    auto bar = ShownBar(true);
    QCoreApplication::processEvents();
    PaintCounter counter;
    bar->installEventFilter(&counter);
    Tick();
    EXPECT_GE(counter.paints, 1);
    // A bar not registered starts now: its stripes do not jump when it is.
    QProgressBar other;
    EXPECT_EQ(fStyle->AnimationStartTime(&other), fStyle->AnimationClockTime());
    EXPECT_LE(fStyle->AnimationStartTime(bar.get()), fStyle->AnimationClockTime());
}

// The ways out of the animation other than hiding: each leaves no timer behind and no pointer to
// the bar (the suite runs under the address sanitizer: a timer event on a freed bar is caught).
TEST_F(SpectrumAnimation, ABarUnpolishedOrDestroyedWhileAnimatedLeavesTheAnimation) {
    {
        auto bar = ShownBar(true);
        bar.reset();
        EXPECT_TRUE(Timers().isEmpty()) << "destroyed while busy";
    }
    {
        auto bar = ShownBar(true);
        fStyle->unpolish(bar.get());
        EXPECT_FALSE(fStyle->IsRegisteredForAnimation(bar.get())) << "unpolished while busy";
        EXPECT_TRUE(Timers().isEmpty());
        bar.reset();
    }
    {
        // Its style changes away: the old style unpolishes it; later it goes.
        auto bar = ShownBar(true);
        auto* bareBar = bar.get();
        std::unique_ptr<QSpectrumStyle> other(QSpectrumStyle::CreateInstance());
        bar->setStyle(other.get());
        EXPECT_FALSE(fStyle->IsRegisteredForAnimation(bareBar));
        EXPECT_TRUE(Timers().isEmpty());
        bar.reset();
        EXPECT_TRUE(QAbstractEventDispatcher::instance()->registeredTimers(other.get()).isEmpty());
    }
    {
        // Registered without the style's filter: its destruction still takes it out.
        auto bar = std::make_unique<QProgressBar>();
        fStyle->RegisterForAnimation(bar.get());
        ASSERT_EQ(Timers().size(), 1);
        const QWidget* gone = bar.get();
        bar.reset();
        EXPECT_FALSE(fStyle->IsRegisteredForAnimation(gone));
        EXPECT_TRUE(Timers().isEmpty());
    }
    auto survivor = ShownBar(true);
    Tick();
    EXPECT_TRUE(fStyle->IsRegisteredForAnimation(survivor.get()));
}

TEST_F(SpectrumAnimation, AStyleDestroyedWhileAnimatingLeavesTheBarsAlone) {
    auto bar = ShownBar(true);
    auto second = ShownBar(true);
    bar->setStyle(QSpectrumStyle::GetMasterInstance());
    fStyle.reset();
    second.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(bar->isVisible());
}

}  // namespace
}  // namespace spectrumtest
