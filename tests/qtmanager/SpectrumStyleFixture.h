// Shared pieces of the host-look style's tests: a fixture whose test body runs while the library's
// Qt application lives, access to the style's colour scheme (tag colours that tell every colour
// set and entry apart), a sentinel canvas, and a paint device that records the text drawn on it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QString>
#include <QStyle>
#include <QTextItem>

#include <vector>

#include "qtmanager/QSpectrumStyle.h"
#include "qtmanager/QStyleSelector.h"
#include "qtmanager/QtManager.h"
#include "tests/qtmanager/FakeHostSuites.h"

namespace TQADMQtManager {

// Reads and writes the style's colour scheme.
class QSpectrumStyleTestAccess {
public:
    // A colour set by its name in the tests.
    enum Set {
        kButtonFrame, kButtonBody, kMiniButtonBody, kMultiButtonBody, kFrame, kControlFrame, kControlBody,
        kIndicator, kArrowIndicator, kSliderGroove, kScrollBarBody, kScrollBarArrow, kSetCount
    };
    static QColor* Colors(Set set);
    static unsigned Count(Set set);
    // Entry i of set k becomes rgb(8k + 1, 40i + 7, 200); window and focus colours get their own.
    static void SetTagColours();
    static QColor Tag(Set set, int entry) { return QColor(8 * set + 1, 40 * entry + 7, 200); }
    static QColor TagWindow() { return QColor(250, 250, 10); }
    static QColor TagFocus() { return QColor(10, 250, 250); }

    // As before the host's theme ever answered.
    static void ForgetWindowColours() { QSpectrumStyle::sWindowBgColor = QSpectrumStyle::sWindowFgColor = QColor(); }
    static QColor WindowBg() { return QSpectrumStyle::sWindowBgColor; }
    static QColor WindowFg() { return QSpectrumStyle::sWindowFgColor; }
    static QColor EditBg() { return QSpectrumStyle::sEditBgColor; }
    static QColor EditFg() { return QSpectrumStyle::sEditFgColor; }
    static QColor EditActiveBg() { return QSpectrumStyle::sEditActiveBgColor; }
    static QColor EditActiveFg() { return QSpectrumStyle::sEditActiveFgColor; }
    static QColor EditHighlightBg() { return QSpectrumStyle::sEditHighlightBgColor; }
    static QColor Focus() { return QSpectrumStyle::sFocusColor; }
    static QColor FocusText() { return QSpectrumStyle::sFocusTextColor; }
    static QColor ViewBg() { return QSpectrumStyle::sViewBgColor; }
    static QColor ViewHighlightBg() { return QSpectrumStyle::sViewHighlightBgColor; }
    static QColor PopupHighlightBg() { return QSpectrumStyle::sPopupHighlightBgColor; }
    static QColor ProgressBar() { return QSpectrumStyle::sProgressBarCtlColor; }
    static const QBrush& BarberPole() { return QSpectrumStyle::sProgressBarBarberPoleCtlColor; }
    static const QIcon& CheckMark() { return QSpectrumStyle::sCheckMarkPixmap; }
    static const QIcon& SizeGrip() { return QSpectrumStyle::sSizeGripPixmap; }
    static const QPalette& StandardPalette() { return QSpectrumStyle::sStandardPalette; }
    static const QPalette& ViewPalette() { return QSpectrumStyle::sViewPalette; }
    static const QPalette& PopupPalette() { return QSpectrumStyle::sPopupPalette; }
    static QColor Blend(double a, const QColor& x, double b, const QColor& y) { return QSpectrumStyle::Blend(a, x, b, y); }
};

}  // namespace TQADMQtManager

namespace spectrumtest {

// Widget states the element tests draw in.
constexpr QStyle::State kEnabled = QStyle::State_Enabled;
constexpr QStyle::State kHover = QStyle::State_Enabled | QStyle::State_MouseOver;
constexpr QStyle::State kFocus = QStyle::State_Enabled | QStyle::State_HasFocus;
constexpr QStyle::State kPressed = QStyle::State_Enabled | QStyle::State_Sunken;
constexpr QStyle::State kChecked = QStyle::State_Enabled | QStyle::State_On;
constexpr QStyle::State kPartial = QStyle::State_Enabled | QStyle::State_NoChange;
constexpr QStyle::State kDisabled = QStyle::State_None;

using Access = TQADMQtManager::QSpectrumStyleTestAccess;

// The library's application lives for each test; the colour scheme is the lightest again after.
class SpectrumStyleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The master host-look style.
    TQADMQtManager::QSpectrumStyle* Style() const;

private:
    const AIUserInterfaceThemeSuite* fTheme = nullptr;
};

// Qt's warnings about a painter's state ("Painter ended with 2 saved states", an unbalanced
// restore, a painter not active). Every such warning fails the style test that caused it.
bool IsPainterStateWarning(const QString& message);

// An 11-pixel DejaVu Sans without antialiasing: text pixels come out in the pen's own colour.
QFont CrispFont();

// A canvas filled with a colour no routine draws.
const QColor kSentinel(255, 0, 255);
QImage Canvas(int width, int height);
// Pixels that differ from the sentinel.
bool HasInk(const QImage& image, int x, int y);
// The first and last inked column of a row, or (-1, -1).
std::pair<int, int> InkSpan(const QImage& image, int y);
int InkRows(const QImage& image);
QString Describe(const QColor& color);

// Records the text drawn on it: each run with its position, in the screen's resolution.
class RecordingDevice : public QPaintDevice {
public:
    struct Run {
        QString text;
        QPointF position;
    };
    RecordingDevice(int width, int height);
    ~RecordingDevice() override;
    QPaintEngine* paintEngine() const override;
    const std::vector<Run>& Runs() const;
    QString AllText() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    Engine* fEngine;
    int fWidth;
    int fHeight;
};

}  // namespace spectrumtest
