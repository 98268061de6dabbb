/*
 * Gives the primitive tests read and write access to the style's static colour sets, plus shared
 * fixture steps, canvas helpers and a text-recording paint device. SetTagColours writes a tag
 * colour into every entry that Colors and Count report, and also sets the window and focus
 * colours, so a pixel identifies the set and entry that drew it. SetUp and TearDown save, reset
 * and restore the style's global flags, theme and scheme around each test. A message handler
 * installed during static initialisation turns QPainter state warnings into test failures. The ink
 * helpers compare pixels against kSentinel, and RecordingDevice keeps only the text drawn through
 * it.
 */
#include "tests/qtmanager/SpectrumStyleFixture.h"

#include <QScreen>

#include "platform/SystemColors.h"

namespace TQADMQtManager {

// The arrays returned are the style's own static arrays, so writing through them changes what the
// style draws. A set without a case returns nullptr.
QColor* QSpectrumStyleTestAccess::Colors(Set set) {
    switch (set) {
        case kButtonFrame: return QSpectrumStyle::sButtonFrameCtlColors;
        case kButtonBody: return QSpectrumStyle::sButtonBodyCtlColors;
        case kMiniButtonBody: return QSpectrumStyle::sMiniButtonBodyCtlColors;
        case kMultiButtonBody: return QSpectrumStyle::sMultiButtonBodyCtlColors;
        case kFrame: return QSpectrumStyle::sFrameCtlColors;
        case kControlFrame: return QSpectrumStyle::sControlFrameCtlColors;
        case kControlBody: return QSpectrumStyle::sControlBodyCtlColors;
        case kIndicator: return QSpectrumStyle::sIndicatorCtlColors;
        case kArrowIndicator: return QSpectrumStyle::sArrowIndicatorCtlColors;
        case kSliderGroove: return QSpectrumStyle::sSliderGroove;
        case kScrollBarBody: return QSpectrumStyle::sScrollBarBodyCltColors;
        case kScrollBarArrow: return QSpectrumStyle::sScrollBarArrowCltColors;
        default: return nullptr;
    }
}

// The body sets have 5 entries, the button frame 4, the indicator 2 and every other set 3.
// SetTagColours writes exactly this many entries into each set.
unsigned QSpectrumStyleTestAccess::Count(Set set) {
    switch (set) {
        case kButtonBody:
        case kMiniButtonBody:
        case kMultiButtonBody: return 5;
        case kButtonFrame: return 4;
        case kIndicator: return 2;
        default: return 3;
    }
}

// Each set below kSetCount is walked and entry n of set s gets Tag(s, n). The window and focus
// colours get their own tags afterwards.
void QSpectrumStyleTestAccess::SetTagColours() {
    for (int set = 0; set < kSetCount; ++set) {
        QColor* colors = Colors(static_cast<Set>(set));
        for (unsigned entry = 0; entry < Count(static_cast<Set>(set)); ++entry) {
            colors[entry] = Tag(static_cast<Set>(set), static_cast<int>(entry));
        }
    }
    QSpectrumStyle::sWindowBgColor = TagWindow();
    QSpectrumStyle::sFocusColor = TagFocus();
}

}  // namespace TQADMQtManager

namespace spectrumtest {
namespace {

// The handler that was active before installation, which every message is passed on to.
QtMessageHandler sPreviousHandler = nullptr;

// Qt only warns when a painter is left with saved states, restored once too often or used while
// not active; in these tests such a warning fails the test that caused it.
void FailOnPainterWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Only warnings whose text matches IsPainterStateWarning fail the test; every message,
    // matching or not, still reaches the previous handler.
    if (type == QtWarningMsg && IsPainterStateWarning(message)) {
        ADD_FAILURE() << "Qt warned: " << message.toStdString();
    }
    if (sPreviousHandler) sPreviousHandler(type, context, message);
}

// The lambda runs once during static initialisation, so the handler is in place before any test;
// the bool exists only to run it.
const bool sPainterWarningsFail = [] {
    sPreviousHandler = qInstallMessageHandler(FailOnPainterWarnings);
    return true;
}();

}  // namespace

bool IsPainterStateWarning(const QString& message) {
    // The check matches any message naming a QPainter:: member, plus the text Qt gives when a
    // painter ends with saved states.
    return message.contains(QLatin1String("QPainter::")) || message.contains(QLatin1String("Painter ended with"));
}

using TQADMQtManager::QSpectrumStyle;
using TQADMQtManager::QStyleSelector;
using TQADMQtManager::QtManager;

// The fake host is reset and its suite installed before the dialog count rises, and qApp must
// exist after that call. A fixed 11-pixel font keeps text metrics the same from run to run, and
// the current theme is saved for TearDown.
void SpectrumStyleTest::SetUp() {
    fakehost::Reset();
    QtManager::SetSPBasicSuite(fakehost::Basic());
    QtManager::IncreaseDialogCount();
    ASSERT_NE(qApp, nullptr);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    fTheme = QStyleSelector::sAIUITheme;
    QStyleSelector::sAntialiasingDisabled = false;
    QStyleSelector::sSliderButtonsOnSameSide = false;
}

// TearDown undoes SetUp's global changes and restores the light scheme. The dialog count is
// lowered while qApp exists, with a guard that stops after 100 calls.
void SpectrumStyleTest::TearDown() {
    platform::ClearSystemHighlight();
    QStyleSelector::sAIUITheme = fTheme;
    QStyleSelector::sAntialiasingDisabled = false;
    QStyleSelector::sSliderButtonsOnSameSide = false;
    QSpectrumStyle::SetupUIColorScheme(1.0);
    for (int guard = 0; qApp && guard < 100; ++guard) QtManager::DecreaseDialogCount();
}

QSpectrumStyle* SpectrumStyleTest::Style() const { return QSpectrumStyle::GetMasterInstance(); }

// This is the same 11-pixel font as in SetUp, but with antialiasing off, so glyph pixels are
// either ink or sentinel.
QFont CrispFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Every pixel starts as kSentinel, so any pixel that differs afterwards counts as ink.
QImage Canvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(kSentinel);
    return image;
}

bool HasInk(const QImage& image, int x, int y) { return image.pixelColor(x, y) != kSentinel; }

// The span runs from the first to the last ink column on row y and can include gaps; a row without
// ink gives (-1,-1).
std::pair<int, int> InkSpan(const QImage& image, int y) {
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (!HasInk(image, x, y)) continue;
        if (first < 0) first = x;
        last = x;
    }
    return {first, last};
}

// The count covers every row with at least one ink pixel, whether or not the rows are next to each
// other.
int InkRows(const QImage& image) {
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        if (InkSpan(image, y).first >= 0) ++rows;
    }
    return rows;
}

// Colours are compared as strings so a failed EXPECT_EQ prints all four channels, alpha included.
QString Describe(const QColor& color) {
    return QStringLiteral("(%1, %2, %3, %4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

// The engine discards all drawing except text. Each text item is recorded with its point moved by
// the painter transform's mapping of the origin.
class RecordingDevice::Engine : public QPaintEngine {
public:
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& textItem) override {
        runs.push_back({textItem.text(), p + painter()->transform().map(QPointF(0, 0))});
    }
    Type type() const override { return QPaintEngine::User; }
    std::vector<Run> runs;
};

// The device creates its engine here and deletes it in the destructor.
RecordingDevice::RecordingDevice(int width, int height) : fEngine(new Engine), fWidth(width), fHeight(height) {}

RecordingDevice::~RecordingDevice() { delete fEngine; }

QPaintEngine* RecordingDevice::paintEngine() const { return fEngine; }

const std::vector<RecordingDevice::Run>& RecordingDevice::Runs() const { return fEngine->runs; }

QString RecordingDevice::AllText() const {
    QString all;
    for (const Run& run : fEngine->runs) all += run.text;
    return all;
}

// The DPI comes from the primary screen's logical DPI, or 100 when there is no screen. Millimetres
// are computed as pixels*25.4/dpi in integer arithmetic, so 200 pixels at 100 DPI gives
// 200*254/1000 = 50.
int RecordingDevice::metric(PaintDeviceMetric metric) const {
    const int dpi = QGuiApplication::primaryScreen() ? qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch()) : 100;
    switch (metric) {
        case PdmWidth: return fWidth;
        case PdmHeight: return fHeight;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return dpi;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmWidthMM: return fWidth * 254 / (10 * dpi);
        case PdmHeightMM: return fHeight * 254 / (10 * dpi);
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
    }
}

}  // namespace spectrumtest
