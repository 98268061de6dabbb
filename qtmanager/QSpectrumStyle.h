// The host-look style: draws widgets marked for the host's look the way the host draws its own
// panels, in its light and dark colour schemes. What it does not draw itself, the common style
// draws. The class is split by job over these files:
//   QSpectrumMetrics.h          the numbers of the look (colour coefficients, shapes, metrics)
//   QSpectrumStyle.cpp          instances, redirection of widgets, element dispatch
//   QSpectrumColorScheme.cpp    the colour scheme: colours, colour sets, palettes
//   QSpectrumStylePainting.cpp  painting routines: colour per state, frames, arrows, icons, text
//   QSpectrumStyleMetrics.cpp   pixel metrics, contents sizes, hints, spacing, sub-elements
//   QSpectrumStyleGeometry.cpp  sub-control rectangles of spin boxes, combo boxes, scroll bars, sliders
//   QSpectrumStyleSliderScale.cpp  values to positions along sliders and scroll bars, tick marks
//   QSpectrumStylePrimitives.cpp  primitive elements: frames, panels, indicators, arrows
//   QSpectrumStyleControls.cpp  control elements: button bevels and labels, scroll-bar parts, size grip
//   QSpectrumStyleTabs.cpp      tab shapes and labels, the tab widget's frame
//   QSpectrumStyleHeaders.cpp   header sections and labels
//   QSpectrumStyleMenuItem.cpp  menu rows
//   QSpectrumStyleProgressBar.cpp  progress bar groove, fill or busy stripes, label
//   QSpectrumAnimationAge.cpp   how long a widget has been registered for the busy animation
//   QSpectrumStyleComplex.cpp   complex controls: spin box, combo box, scroll bar, slider, tool button,
//                               group box
//   QSpectrumStylePolish.cpp    polish and unpolish: palettes by class, button markers, hover, filters
//   QSpectrumFocusLook.cpp      the focus look of editable fields (colours and icons)
//   QSpectrumStyleAnimation.cpp the busy animation of progress bars and its shared timer
//   QSpectrumComboPopupDelegate.h/.cpp  the rows of combo-box popups: current item, titles, separators
//   QSpectrumPaintSupport.h     helpers of the painting: antialiasing switch, insets, pens
//   QSpectrumWidgetKinds.h      where a widget sits when the look differs by place (scroll-area bars)
#pragma once

#include <QBrush>
#include <QColor>
#include <QCommonStyle>
#include <QHash>
#include <QIcon>
#include <QPalette>
#include <QVector>

#include "qtmanager/QtManager.h"

class QElapsedTimer;
class QStyleOptionFrame;
class QStyleOptionHeader;
class QStyleOptionSlider;

namespace TQADMQtManager {

class QSpectrumStyle : public QCommonStyle {
    Q_OBJECT

public:
    // Custom style hint: the scroll bar's two buttons sit together at one end.
    static constexpr StyleHint kSliderButtonsOnSameSideHint = SH_CustomBase;

    explicit QSpectrumStyle(bool master);
    ~QSpectrumStyle() override;

    // ---- Instances and redirection (QSpectrumStyle.cpp) ----
    // The one master style, made on first call; it clears itself when destroyed.
    static QSpectrumStyle* GetMasterInstance();
    // A new, non-master host-look style owned by the caller.
    static QSpectrumStyle* CreateInstance();
    // Puts a host-look widget onto the host-look style and returns that style; null when nothing
    // is to change. A null calling style stands for the application style.
    static QStyle* RedirectStyle(QWidget* widget, QStyle* callingStyle, bool* resolved);
    // Context menus of edits and views keep the native look even on host-look dialogs.
    static bool ShouldRetainNativeStyle(const QWidget* widget);

    // ---- Colour scheme (QSpectrumColorScheme.cpp) ----
    static bool IsInDarkMode();
    static QColor GetControlColor(const QWidget* widget, QtManager::EControlColor color, bool enabled);
    static QPalette GetPalette(QtManager::EControlPalette palette);
    static QPalette GetPalette(const QWidget* widget, const char* className);
    // The colour scheme from a brightness from 0 (darkest) to 1 (lightest).
    static void SetupUIColorScheme(double brightness);
    // Re-reads the host's colour scheme (its theme colours, else its brightness) and restyles.
    static void UpdateUIColorScheme();
    static QColor WindowBackgroundColor();
    static QColor WindowForegroundColor();
    QPalette standardPalette() const override;

    // ---- Painting routines (QSpectrumStylePainting.cpp) ----
    // The colour of a widget state from a colour set of `count` entries (normal, hovered,
    // disabled, pressed, checked).
    static QColor ResolveControlColor(const QColor* colors, unsigned count, State state, bool useFocus);
    void DrawButtonFrame(const QRect& rect, const QStyleOption* option, QPainter* painter, const QWidget* widget,
                         bool useFocus) const;
    // joinedEdges: 1 left, 2 right, 4 top, 8 bottom edge joined to a neighbour.
    void DrawMultiButtonFrame(const QRect& rect, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget, int joinedEdges) const;
    void DrawMiniButtonFrame(const QRect& rect, const QStyleOption* option, QPainter* painter, const QWidget* widget,
                             bool blend) const;
    void DrawControlFrame(const QRect& rect, const QStyleOption* option, QPainter* painter, const QWidget* widget,
                          bool clearFirst) const;
    void DrawFrame(const QRect& rect, const QStyleOption* option, QPainter* painter, const QWidget* widget,
                   bool clearFirst) const;
    void DrawFlatFrame(const QRect& rect, const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawArrow(const QRectF& rect, Qt::ArrowType arrow, const QStyleOption* option, QPainter* painter,
                   bool scrollBarArrow) const;
    static QPixmap GetIconPixmap(const QIcon& icon, const QSize& wanted, QSize* logicalSize, const QWidget* widget,
                                 bool enabled, bool on);
    // The style's own pictures after a colour change: check mark, size grip, barber-pole texture.
    static void UpdatePixmaps();
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    // Text with left tab stops at absolute x positions of the painter's widget.
    void DrawTabularItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                             const QString& text, QPalette::ColorRole textRole, const QVector<int>& tabs) const;

    // ---- Metrics, sizes and hints (QSpectrumStyleMetrics.cpp) ----
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                           const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    int layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                      Qt::Orientation orientation, const QStyleOption* option = nullptr,
                      const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget = nullptr) const override;
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override;

    // ---- Geometry of complex controls (QSpectrumStyleGeometry.cpp) ----
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget = nullptr) const override;
    // A header section's rect grown so that neighbouring sections share one border line.
    static QRect HeaderSectionRect(const QStyleOptionHeader* header, const QWidget* widget);
    // ---- Values along sliders and scroll bars (QSpectrumStyleSliderScale.cpp) ----
    // QStyle::sliderPositionFromValue for every range two ints can span (computed in 64 bits).
    static int SliderPositionFromValue(int minimum, int maximum, int value, int span, bool upsideDown);

    // ---- Element dispatch (QSpectrumStyle.cpp) ----
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

    // ---- Polish (QSpectrumStylePolish.cpp) ----
    using QCommonStyle::polish;
    using QCommonStyle::unpolish;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;

    // ---- Busy animation (QSpectrumStyleAnimation.cpp) ----
    // Repaints the widget every 40 ms until it is unregistered (hidden, destroyed, unpolished or
    // no longer busy).
    void RegisterForAnimation(const QWidget* widget);
    bool IsRegisteredForAnimation(const QWidget* widget) const;
    // The animation clock's time in milliseconds, 0 while nothing is animated.
    int AnimationClockTime() const;
    // The clock's time at which the widget was registered; the clock's time now when it is not.
    int AnimationStartTime(const QWidget* widget) const;

    // Paints the rows of a combo box's popup list (QSpectrumComboPopupDelegate.h).
    class ComboPopupDelegate;

protected:
    // Always false: every event goes on to the widget.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    friend class QSpectrumStyleTestAccess;

    // ---- Focus look (QSpectrumFocusLook.cpp) ----
    // Editable fields: the edit colours and the input icons follow the focus.
    static void ApplyFocusLook(QWidget* input, bool focusIn);

    // ---- Busy animation (QSpectrumStyleAnimation.cpp) ----
    // Progress bars: busy ones are registered when painted or shown, others unregistered.
    void TrackProgressBar(QObject* watched, QEvent* event);
    void UnregisterFromAnimation(const QWidget* widget);
    void StopAnimation();

    // ---- Primitive elements (QSpectrumStylePrimitives.cpp) ----
    // Each checks its option and draws nothing with a foreign one.
    void DrawFramePrimitive(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawLineFrame(const QStyleOptionFrame* frame, QPainter* painter) const;
    void DrawGroupBoxFramePrimitive(const QStyleOption* option, QPainter* painter) const;
    void DrawLineEditFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawLineEditPanel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawMenuFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawToolButtonPanel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawArrowIndicator(PrimitiveElement element, const QStyleOption* option, QPainter* painter) const;
    void DrawCheckBoxIndicator(const QStyleOption* option, QPainter* painter) const;
    void DrawRadioButtonIndicator(const QStyleOption* option, QPainter* painter) const;
    void DrawSeparator(const QStyleOption* option, QPainter* painter) const;
    void DrawTipLabelPanel(const QStyleOption* option, QPainter* painter) const;
    void DrawBranchIndicator(const QStyleOption* option, QPainter* painter) const;
    void DrawHeaderArrow(const QStyleOption* option, QPainter* painter) const;
    void DrawMenuCheckMark(const QStyleOption* option, QPainter* painter) const;
    void DrawItemDropIndicator(const QStyleOption* option, QPainter* painter) const;

    // ---- Control elements (QSpectrumStyleControls.cpp) ----
    void DrawPushButtonBevel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawPushButtonLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawToolButtonLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawSizeGrip(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawScrollBarLine(ControlElement element, const QStyleOption* option, QPainter* painter) const;
    void DrawScrollBarThumb(const QStyleOption* option, QPainter* painter) const;
    void DrawComboBoxLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawShapedFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    // Tabs (QSpectrumStyleTabs.cpp), headers (QSpectrumStyleHeaders.cpp), menu rows
    // (QSpectrumStyleMenuItem.cpp) and progress bars (QSpectrumStyleProgressBar.cpp).
    void DrawTabShape(const QStyleOption* option, QPainter* painter) const;
    void DrawTabLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawTabWidgetFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawHeaderSection(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawHeaderLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawMenuItem(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawProgressBarGroove(const QStyleOption* option, QPainter* painter) const;
    void DrawProgressBarContents(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawProgressBarLabel(const QStyleOption* option, QPainter* painter) const;
    // The length of a progress bar's fill, 0 to `length`, for any range of ints (no overflow).
    static qint64 ProgressFillLength(qint64 minimum, qint64 maximum, qint64 progress, qint64 length);
    // The busy stripes' offset, 0 to 31 pixels, after `age` milliseconds: 32 pixels per 333 ms.
    static int BarberPoleOffset(qint64 age);
    // Milliseconds since the widget was registered on the busy animation's clock; 0 when it is not.
    qint64 AnimationAge(const QWidget* widget) const;

    // ---- Complex controls (QSpectrumStyleComplex.cpp) ----
    void DrawSpinBox(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
    void DrawComboBox(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
    void DrawScrollBar(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
    void DrawSlider(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
    void DrawToolButton(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
    void DrawGroupBox(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
    // A slider's tick marks where the common style puts them (QSpectrumStyleSliderScale.cpp).
    void DrawSliderTickmarks(const QStyleOptionSlider* slider, QPainter* painter, const QWidget* widget) const;

    static void UpdateAIUIColorScheme();
    static void UpdateStyle();
    static void UpdateControlColors();
    static void UpdatePalette();
    // Per channel in 0..1: a x first + b x second, clamped, opaque.
    static QColor Blend(double a, const QColor& first, double b, const QColor& second);
    // The palette a host-look widget gets for its class (window, view, popup), or null.
    static const QPalette* ClassPalette(const QWidget* widget);

    // The colour scheme, shared by every host-look style.
    static QSpectrumStyle* sMasterInstance;
    static bool sColorsInitialized;
    static bool sDarkMode;
    static QColor sWindowBgColor;
    static QColor sWindowFgColor;
    static QColor sEditBgColor;
    static QColor sEditFgColor;
    static QColor sEditActiveBgColor;
    static QColor sEditActiveFgColor;
    static QColor sEditHighlightBgColor;
    static QColor sEditHighlightFgColor;
    static QColor sViewBgColor;
    static QColor sViewFgColor;
    static QColor sViewHighlightBgColor;
    static QColor sViewHighlightFgColor;
    static QColor sPopupBgColor;
    static QColor sPopupHighlightBgColor;
    static QColor sFocusColor;
    static QColor sFocusTextColor;
    static QColor sProgressBarCtlColor;
    static QBrush sProgressBarBarberPoleCtlColor;
    // Colour sets, one entry per state: normal, hovered, disabled, pressed, checked.
    static QColor sButtonFrameCtlColors[4];
    static QColor sButtonBodyCtlColors[5];
    static QColor sMiniButtonBodyCtlColors[5];
    static QColor sMultiButtonBodyCtlColors[5];
    static QColor sFrameCtlColors[3];
    static QColor sControlFrameCtlColors[3];
    static QColor sControlBodyCtlColors[3];
    static QColor sIndicatorCtlColors[2];
    static QColor sArrowIndicatorCtlColors[3];
    static QColor sSliderGroove[3];
    static QColor sScrollBarBodyCltColors[3];
    static QColor sScrollBarArrowCltColors[3];
    static QPalette sStandardPalette;
    static QPalette sViewPalette;
    static QPalette sPopupPalette;
    static QIcon sCheckMarkPixmap;
    static QIcon sSizeGripPixmap;

    // The busy animation: the widgets animated with their start on the clock, the clock (null while
    // none is), and the id of the repaint timer (0 while none runs).
    QHash<const QWidget*, int> fAnimatedWidgets;
    QElapsedTimer* fAnimationClock = nullptr;
    int fAnimationTimerId = 0;
    // Per animated widget, the connection that unregisters it when it is destroyed.
    QHash<const QWidget*, QMetaObject::Connection> fAnimationGuards;
};

}  // namespace TQADMQtManager
