// The numbers of the host look in one place: the colour coefficient tables of the colour scheme,
// the pen widths, radii and insets of the painting routines, and the metrics, sizes and spacings of
// the widgets. Pixels are device-independent; the values are the same in light and dark schemes.
#pragma once

#include <array>
#include <cstdint>

namespace TQADMQtManager {

// One entry of a colour coefficient table; applied to a channel value `in` (0 to 255) it gives
// clamp(base - ((ref - in) * mul) / div, 0, 255) in 32-bit integers, the division truncating.
struct ColorCoeffs {
    uint8_t ref;
    int8_t div;
    uint8_t base;
    int8_t mul;
};

// A table has a light row and a dark row. A one-entry row serves all three channels; a per-channel
// row holds red, green and blue.
using CoeffRows = std::array<ColorCoeffs, 2>;
using ChannelCoeffRows = std::array<std::array<ColorCoeffs, 3>, 2>;

namespace SpectrumCoeffs {

constexpr int kLightRow = 0;
constexpr int kDarkRow = 1;
// The host's brightness as a gray level 0 to kBrightestLevel; levels below kDarkLevels (and window
// backgrounds whose gray is below it) take the dark row.
constexpr int kBrightestLevel = 255;
constexpr int kDarkLevels = 128;

// From the host brightness as a gray level.
constexpr CoeffRows kWindowBgColorBaseCoeffs{{{255, -127, 240, -56}, {127, -127, 83, -33}}};
constexpr CoeffRows kWindowFgColorBaseCoeffs{{{255, -127, 41, -41}, {127, -127, 255, -51}}};

// From the window background.
constexpr ChannelCoeffRows kFocusColorBaseCoeffs{{
    {{{255, -127, 20, -5}, {255, -127, 118, -16}, {255, -127, 230, -20}}},
    {{{127, -127, 69, 0}, {127, -127, 160, 0}, {127, -127, 245, 0}}},
}};
constexpr CoeffRows kEditBgColorCoeffs{{{240, -56, 255, -28}, {83, -33, 69, -31}}};
constexpr CoeffRows kEditActiveBgColorCoeffs{{{240, -56, 255, -28}, {83, -33, 255, -3}}};
constexpr CoeffRows kEditActiveFgColorCoeffs{{{240, -56, 72, -37}, {83, -33, 75, -33}}};
constexpr ChannelCoeffRows kViewHighlightBgColorCoeffs{{
    {{{240, -56, 185, -43}, {240, -56, 209, -45}, {240, -56, 237, -46}}},
    {{{83, -33, 80, -31}, {83, -33, 102, -29}, {83, -33, 124, -28}}},
}};
constexpr CoeffRows kButtonFrameCtlColorCoeffs{{{240, -56, 189, -46}, {83, -33, 116, -34}}};
constexpr CoeffRows kButtonBodyPressedCtlColorCoeffs{{{240, -56, 189, -39}, {83, -33, 48, -17}}};
constexpr CoeffRows kButtonBodyHoveredCtlColorCoeffs{{{240, -56, 251, -55}, {83, -33, 95, -33}}};
constexpr CoeffRows kButtonBodyDisabledCtlColorCoeffs{{{240, -56, 230, -54}, {83, -33, 89, -32}}};
constexpr CoeffRows kFrameCtlColorCoeffs{{{240, -56, 220, -52}, {83, -33, 75, -33}}};
constexpr CoeffRows kControlFrameCtlColorCoeffs{{{240, -56, 220, -52}, {83, -33, 95, -33}}};
constexpr CoeffRows kControlBodyCtlColorCoeffs{{{240, -56, 251, -55}, {83, -33, 75, -33}}};
constexpr CoeffRows kControlBodyHoveredCtlColorCoeffs{{{240, -56, 255, -49}, {83, -33, 89, -32}}};
constexpr CoeffRows kIndicatorCtlColorCoeffs{{{240, -56, 109, -35}, {83, -33, 199, -46}}};
constexpr CoeffRows kIndicatorHoveredCtlColorCoeffs{{{240, -56, 72, -37}, {83, -33, 255, -50}}};
constexpr CoeffRows kScrollBarArrowCltColorCoeffs{{{240, -56, 150, -40}, {83, -33, 150, -38}}};
// The edit text is derived like the hovered indicator.
constexpr CoeffRows kEditFgColorCoeffs = kIndicatorHoveredCtlColorCoeffs;

}  // namespace SpectrumCoeffs

// Mixes of two colours (weights of the first colour) and Qt's lighter/darker factors in percent.
namespace SpectrumMix {
constexpr double kDisabledTextWeight = 0.25;     // text over the background when disabled
constexpr double kDisabledSetEntryWeight = 0.25; // entry 0 of a set without a disabled entry
constexpr double kHalf = 0.5;
constexpr double kMultiButtonCheckedWeight = 0.75;
constexpr double kArrowDisabledWeight = 0.2;
constexpr int kBarberPoleDarker = 130;
constexpr int kLight = 120;
constexpr int kMidlight = 110;
constexpr int kDark = 120;
constexpr int kShadow = 200;
constexpr int kDisabledLight = 105;
constexpr int kDisabledDark = 105;
constexpr int kDisabledShadow = 125;
}  // namespace SpectrumMix

// Links must read on their base: at least kLinkMinimum times the contrast, by the web's contrast
// rule (relative luminance of linear sRGB). The accent is taken toward black or white in
// kLinkSteps steps until it does.
namespace SpectrumContrast {
constexpr double kLinkMinimum = 4.5;
constexpr int kLinkSteps = 40;
constexpr double kLinearLimit = 0.03928;
constexpr double kLinearSlope = 12.92;
constexpr double kGammaOffset = 0.055;
constexpr double kGamma = 2.4;
constexpr double kRedWeight = 0.2126;
constexpr double kGreenWeight = 0.7152;
constexpr double kBlueWeight = 0.0722;
constexpr double kFlare = 0.05;
}  // namespace SpectrumContrast

// Shapes of the painting routines.
namespace SpectrumShape {
constexpr double kCornerRadius = 1.5;         // buttons, frames, segments
constexpr double kFrameInset = 1.5;           // rounded frames
constexpr double kFlatFrameInset = 0.5;
constexpr double kClearPenWidth = 2.0;        // the band erased under a frame
constexpr double kClearInset = 1.0;
constexpr int kDefaultButtonPenWidth = 2;
constexpr int kButtonPenWidth = 1;
constexpr double kPillMaxRadius = 20.0;
constexpr double kPillRadiusRatio = 0.9;      // x radius of a pill over its y radius
constexpr double kArrowBaseToDepth = 2.4;
constexpr double kArrowFilledMaxBreadth = 5.0;
constexpr double kArrowPenHiDpi = 1.0;
constexpr double kScrollBarArrowPen = 1.2;
constexpr double kArrowPen = 1.4;
constexpr int kTabWidth = 80;                 // tab width for text with tab stops
constexpr int kCheckMarkIconId = 16082;
constexpr int kSizeGripIconId = 16087;
constexpr int kBarberPoleSize = 32;           // the progress bar's stripes: 16 set, 16 clear
constexpr int kBarberPoleStripe = 16;
constexpr int kBarberPoleStepMilliseconds = 333;  // the stripes move a whole pole per step
}  // namespace SpectrumShape

// Pixel metrics, contents sizes, spacings and the geometry of complex controls.
namespace SpectrumMetrics {
constexpr int kMenuButtonIndicator = 12;
constexpr int kFrameWidth = 2;                // default, spin-box and combo-box frames
constexpr int kScrollBarExtent = 13;
constexpr int kScrollAreaBarExtent = 11;
constexpr int kScrollBarSliderMin = 13;
constexpr int kSliderThickness = 16;
constexpr int kSliderHandle = 12;             // length and thickness, capped by the slider's own
constexpr int kSliderTickmarkInset = 4;
constexpr int kSliderTickmarkOffset = 5;      // without a slider option
constexpr int kOnePixel = 1;                  // progress chunk, menu panel, header margin
constexpr int kIndicatorSize = 14;            // check box, radio button, header mark
constexpr int kHeaderGripMargin = 4;
constexpr int kRadioButtonLabelSpacing = 4;
constexpr int kTopLevelMargin = 15;
constexpr int kSizeGripSize = 15;
constexpr int kChildMargin = 9;
constexpr int kLayoutSpacing = 5;
constexpr int kCheckBoxLabelSpacing = 5;
constexpr int kSpacingNextToFrame = 5;        // added when a frame, group box or tab widget is involved
constexpr int kSpacingNextToButtonBox = 10;   // added when a button box is involved

constexpr int kPushButtonMinHeight = 26;
constexpr int kModalPushButtonExtraWidth = 12;
constexpr int kModalPushButtonMinWidth = 92;
constexpr int kPanelPushButtonExtraWidth = 8;
constexpr int kPanelPushButtonHeightCut = 4;
constexpr int kPanelPushButtonMinWidth = 75;
constexpr int kPanelPushButtonMinHeight = 23;
constexpr int kMessagePushButtonHeightCut = 4;
constexpr int kMessagePushButtonMinWidth = 82;
constexpr int kMessagePushButtonMinHeight = 22;
constexpr int kToolButtonMargin = 6;
constexpr int kMiniToolButtonMargin = 4;
constexpr int kMiniButtonStyleHint = 2;
constexpr int kFramedFieldMinHeight = 22;     // combo box, spin box, line edit
constexpr int kFramelessFieldMinHeight = 18;
constexpr int kMenuItemExtraHeight = 6;
constexpr int kMenuItemExtraWidth = 36;
constexpr int kSubMenuItemExtraWidth = 48;
constexpr int kMenuSeparatorSize = 5;
constexpr int kHeaderTextExtra = 4;
constexpr int kHeaderSortIndicator = 17;
constexpr int kHeaderLabelInset = 2;
constexpr int kHeaderLabelAlignInset = 2;     // more at the aligned side
constexpr int kHeaderArrowRightInset = 16;
constexpr int kHeaderArrowLeftInset = 4;
constexpr int kHeaderArrowHeight = 4;

constexpr int kSpinAutoRepeatRate = 50;
constexpr int kSpinAutoRepeatThreshold = 300;

constexpr int kSpinButtonWidth = 16;          // the step buttons' column at the left
constexpr int kComboArrowWidth = 16;          // the arrow area at the right
constexpr int kSliderGrooveEndInset = 3;
// Values to positions: ranges up to this map exactly rounded, as Qt maps them; wider ones truncate.
constexpr long long kSliderExactRange = 2147483647 / 4096;
// Tick marks: single steps closer than this many pixels give way to page steps.
constexpr int kSliderTickMinDistance = 3;
// Tick marks above end this far short of the tick-mark offset; those below start this far past
// the offset and the handle's thickness.
constexpr int kSliderTickAboveGap = 2;
constexpr int kSliderTickBelowGap = 1;
constexpr long long kScrollBarMaxProportionalRange = 1073741823;  // 2^30 - 1
}  // namespace SpectrumMetrics

// Shapes of the primitive, control and complex elements.
namespace SpectrumElement {
// Frames and panels.
constexpr double kLineThickness = 1.5;        // horizontal and vertical line frames
constexpr int kLineEditPanelInset = 2;        // the base fill inside a line edit's frame
constexpr int kToolButtonPanelInset = 1;      // a stand-alone tool-button segment
constexpr int kMiniButtonPanelGrow = 1;       // a mini button, at top and bottom
constexpr int kSeparatorInset = 3;            // separator hairline, at both ends
// A tree's branch chevrons: closed points right, open points down.
constexpr int kBranchArrowLong = 7;
constexpr int kBranchArrowShort = 5;
constexpr int kMenuCheckMarkSize = 13;
// Check box: outline radius by the device's pixel ratio, the body inside the outline, the check
// mark (a polygon for the 14-pixel indicator) and the partly-checked bar.
constexpr double kCheckBoxRadius = 0.4;
constexpr double kCheckBoxRadiusHiDpi = 1.5;
constexpr int kCheckBoxBodyInset = 2;
constexpr double kCheckMarkOutline = 0.2;
constexpr double kCheckMarkPoints[][2] = {{2.8, 7.5}, {6.2, 10.8}, {11.1, 5.2}, {9.8, 3.9}, {6.1, 8.3}, {4.1, 6.3}};
constexpr double kPartialBarInsetX = 3.1;
constexpr double kPartialBarInsetY = 6.0;
// Radio button: the ring's inset and the dot's inset inside it.
constexpr double kRadioCheckedInset = 0.3;
constexpr double kRadioCheckedDotInset = 4.2;
constexpr double kRadioRing = 1.2;
constexpr double kRadioRingHiDpi = 1.0;
// Push and tool buttons.
constexpr int kIconTextGap = 4;
constexpr int kToolButtonIconBelowGap = 5;    // icon area height past the picture, text under icon
constexpr int kToolButtonIconBesideArea = 7;  // icon area width past the picture, text beside icon
constexpr int kToolButtonTextBeside = 8;
constexpr int kToolButtonMenuArrowLeft = 7;   // the menu indicator, from the indicator size
constexpr int kToolButtonMenuArrowTop = 9;
constexpr int kToolButtonMenuOffset = -2;
constexpr int kToolButtonMenuOffsetPlain = -3;  // a plain tool button of a widget
constexpr double kToolButtonMenuOpacity = 0.8;
// Size grip picture.
constexpr int kSizeGripPicture = 10;
// Scroll bars: the arrow's inset and length, the thumb's radii.
constexpr int kScrollBarArrowMinThickness = 9;
constexpr int kScrollBarArrowMaxInset = 3;
constexpr double kScrollBarArrowLengthRatio = 0.4;
constexpr double kScrollBarThumbRadiusRatio = 0.35;
// Spin boxes: the arrow inside a step button.
constexpr int kSpinArrowInsetX = 5;
constexpr int kSpinArrowInsetY = 3;
// Combo boxes: the down arrow's box from the arrow area's centre.
constexpr int kComboArrowLeft = 2;
constexpr int kComboArrowTop = 1;
constexpr int kComboArrowWidth = 7;
constexpr int kComboArrowHeight = 5;
// Sliders: the window-coloured halo around the handle.
constexpr int kSliderHandleHalo = 2;
// Group boxes: the gap cut out of the frame on each side of the title.
constexpr int kGroupBoxTitleGap = 2;
}  // namespace SpectrumElement

// The rows of a combo box's popup list.
namespace SpectrumPopup {
// Room at the left of every row but section titles, where the current item's check mark goes.
constexpr int kCheckMarkIndent = 16;
constexpr int kExtraWidth = 16;               // added to the item delegate's size of a row
constexpr int kExtraHeight = 4;
constexpr int kFontExtraHeight = 6;           // a row is at least the font's height and this
constexpr int kSeparatorSize = 5;             // a separator row, both ways
constexpr int kSectionTitleWeight = 75;       // bold
}  // namespace SpectrumPopup

}  // namespace TQADMQtManager
