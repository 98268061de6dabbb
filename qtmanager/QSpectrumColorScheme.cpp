// The host-look colour scheme: every colour of the look derived from the host's window background
// and text colours (its theme colours, else its brightness setting) through the coefficient
// tables, the colour sets per widget state, and the standard, view and popup palettes applied to
// the host-look widgets.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "AIPreference.h"
#include "AIUserInterfaceTheme.h"
#include "platform/SystemColors.h"
#include "qtmanager/QSpectrumMetrics.h"
#include "qtmanager/QSpectrumStyle.h"
#include "qtmanager/QSpectrumWidgetKinds.h"
#include "qtmanager/QStyleSelector.h"
#include "qtmanager/SharedResources.h"
#include "qtmanager/TQADMShared.h"

namespace TQADMQtManager {

// The style whose standardPalette UpdatePalette copies into sStandardPalette; while it is the
// application style, GetPalette(widget, className) answers with the application's own palettes
// instead of the host-look ones.
QSpectrumStyle* QSpectrumStyle::sMasterInstance = nullptr;
// Set only at the end of UpdateControlColors; until then GetControlColor returns black, GetPalette
// returns a default QPalette and standardPalette falls back to QCommonStyle's.
bool QSpectrumStyle::sColorsInitialized = false;
// Recomputed by UpdateStyle from the gray of the window background; a flip between schemes reloads
// the dynamic icons.
bool QSpectrumStyle::sDarkMode = false;
QColor QSpectrumStyle::sWindowBgColor;
QColor QSpectrumStyle::sWindowFgColor;
QColor QSpectrumStyle::sEditBgColor;
QColor QSpectrumStyle::sEditFgColor;
QColor QSpectrumStyle::sEditActiveBgColor;
QColor QSpectrumStyle::sEditActiveFgColor;
QColor QSpectrumStyle::sEditHighlightBgColor;
QColor QSpectrumStyle::sEditHighlightFgColor;
QColor QSpectrumStyle::sViewBgColor;
QColor QSpectrumStyle::sViewFgColor;
QColor QSpectrumStyle::sViewHighlightBgColor;
QColor QSpectrumStyle::sViewHighlightFgColor;
QColor QSpectrumStyle::sPopupBgColor;
QColor QSpectrumStyle::sPopupHighlightBgColor;
QColor QSpectrumStyle::sFocusColor;
QColor QSpectrumStyle::sFocusTextColor;
QColor QSpectrumStyle::sProgressBarCtlColor;
QBrush QSpectrumStyle::sProgressBarBarberPoleCtlColor;
// Filled by UpdateControlColors; in the button body arrays entry 0 is the window colour, 1
// hovered, 2 disabled, and 3 and 4 pressed, of which GetControlColor reads 4 for checked.
QColor QSpectrumStyle::sButtonFrameCtlColors[4];
QColor QSpectrumStyle::sButtonBodyCtlColors[5];
QColor QSpectrumStyle::sMiniButtonBodyCtlColors[5];
QColor QSpectrumStyle::sMultiButtonBodyCtlColors[5];
// In these three-entry arrays GetControlColor reads entry 0 for an enabled control and entry 2 for
// a disabled one.
QColor QSpectrumStyle::sFrameCtlColors[3];
QColor QSpectrumStyle::sControlFrameCtlColors[3];
QColor QSpectrumStyle::sControlBodyCtlColors[3];
QColor QSpectrumStyle::sIndicatorCtlColors[2];
QColor QSpectrumStyle::sArrowIndicatorCtlColors[3];
QColor QSpectrumStyle::sSliderGroove[3];
QColor QSpectrumStyle::sScrollBarBodyCltColors[3];
QColor QSpectrumStyle::sScrollBarArrowCltColors[3];
// sViewPalette starts from sStandardPalette and sPopupPalette from sViewPalette, so UpdatePalette
// must build them in that order.
QPalette QSpectrumStyle::sStandardPalette;
QPalette QSpectrumStyle::sViewPalette;
QPalette QSpectrumStyle::sPopupPalette;
QIcon QSpectrumStyle::sCheckMarkPixmap;
QIcon QSpectrumStyle::sSizeGripPixmap;

namespace {

using namespace SpectrumCoeffs;

// Maps one 8-bit channel linearly around ref, with integer division truncating toward zero and the
// result clamped to 0..255; e.g. with base 200, ref 255, mul 1, div 2 an input of 155 gives 200 -
// 100 / 2 = 150.
int ApplyCoeffs(const ColorCoeffs& coeffs, int in) {
    const int out = coeffs.base - ((coeffs.ref - in) * coeffs.mul) / coeffs.div;
    return std::clamp(out, 0, 255);
}

// Every coefficient table has a light row and a dark row; the scheme's darkness picks one.
int Row(bool dark) { return dark ? kDarkRow : kLightRow; }

// Each channel of the colour through one entry.
QColor Derive(const CoeffRows& table, const QColor& from, bool dark) {
    // The same entry for all three channels keeps a gray input gray.
    const ColorCoeffs& entry = table[Row(dark)];
    return QColor(ApplyCoeffs(entry, from.red()), ApplyCoeffs(entry, from.green()), ApplyCoeffs(entry, from.blue()));
}

// Each channel of the colour through its own entry.
QColor Derive(const ChannelCoeffRows& table, const QColor& from, bool dark) {
    // row[0], row[1] and row[2] apply to red, green and blue in that order.
    const auto& row = table[Row(dark)];
    return QColor(ApplyCoeffs(row[0], from.red()), ApplyCoeffs(row[1], from.green()), ApplyCoeffs(row[2], from.blue()));
}

// The gray Qt calls qGray: (11 red + 16 green + 5 blue) / 32.
int GrayOf(const QColor& color) { return qGray(color.rgb()); }

// The host's brightness as a gray level, dark below kDarkLevels.
bool IsDarkLevel(int level) { return level < kDarkLevels; }

// The colour of the host's own scheme that goes with `given`: the one through `wanted` at the
// brightness level whose colour through `table` lies nearest `given` (window background and text
// of one panel).
QColor SchemePartner(const CoeffRows& table, const QColor& given, const CoeffRows& wanted) {
    // Scans every level from kBrightestLevel down to 0, mapping each through the table row for
    // that level's own darkness and keeping the one whose mapped value is closest to the given
    // gray.
    const int target = GrayOf(given);
    int nearest = kBrightestLevel;
    int distance = INT_MAX;
    for (int level = kBrightestLevel; level >= 0; --level) {
        const int d = std::abs(ApplyCoeffs(table[Row(IsDarkLevel(level))], level) - target);
        // Only a strictly smaller distance replaces the best, so a tie keeps the brighter level.
        if (d < distance) {
            distance = d;
            nearest = level;
        }
    }
    // The partner is always a pure gray, whatever tint the given colour has.
    const int gray = ApplyCoeffs(wanted[Row(IsDarkLevel(nearest))], nearest);
    return QColor(gray, gray, gray);
}

// Text that belongs with the background: dark on a light panel, light on a dark one.
bool ReadableTogether(const QColor& background, const QColor& text) {
    // An invalid colour on either side counts as unreadable, so a colour that was never set is
    // replaced by the scheme partner.
    return background.isValid() && text.isValid() && IsDarkLevel(GrayOf(background)) != IsDarkLevel(GrayOf(text));
}

void SetForAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& color) {
    // QPalette::All writes every colour group, so any SetDisabled for the same role has to come
    // after it to survive.
    palette.setColor(QPalette::All, role, color);
}

void SetDisabled(QPalette& palette, QPalette::ColorRole role, const QColor& color) {
    palette.setColor(QPalette::Disabled, role, color);
}

// Relative luminance as the web's contrast rule defines it (sRGB channels made linear).
double Luminance(const QColor& color) {
    using namespace SpectrumContrast;
    // Works on channels in 0..1 as returned by redF, greenF and blueF.
    auto linear = [](double c) {
        return c <= kLinearLimit ? c / kLinearSlope : std::pow((c + kGammaOffset) / (1 + kGammaOffset), kGamma);
    };
    return kRedWeight * linear(color.redF()) + kGreenWeight * linear(color.greenF()) +
           kBlueWeight * linear(color.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // Symmetric in its arguments and never below 1, since the larger luminance is always divided
    // by the smaller.
    return (std::max(la, lb) + SpectrumContrast::kFlare) / (std::min(la, lb) + SpectrumContrast::kFlare);
}

// Active and inactive links in the accent colour, taken toward black on a light base and toward
// white on a dark one just as far as it takes to read on the base. The disabled links stay.
void SetLinks(QPalette& palette, const QColor& accent, const QColor& base) {
    using namespace SpectrumContrast;
    // Saved first because SetForAllGroups below overwrites the disabled group too; they are
    // written back at the end.
    const QColor disabled = palette.color(QPalette::Disabled, QPalette::Link);
    const QColor disabledVisited = palette.color(QPalette::Disabled, QPalette::LinkVisited);
    // 0 means stepping toward black and 255 toward white; a tie in contrast goes toward black.
    const int away = Contrast(Qt::black, base) >= Contrast(Qt::white, base) ? 0 : 255;
    QColor link = accent;
    // Leaves the accent unchanged when it already reaches kLinkMinimum; otherwise each step starts
    // again from the accent, moving step/kLinkSteps of the way, so the last step is pure black or
    // white. Were kLinkSteps 4, a channel of 200 moving toward 0 would be 200 + (-200 * 1) / 4 =
    // 150 after step 1.
    for (int step = 1; step <= kLinkSteps && Contrast(link, base) < kLinkMinimum; ++step) {
        auto toward = [&](int channel) { return channel + (away - channel) * step / kLinkSteps; };
        link = QColor(toward(accent.red()), toward(accent.green()), toward(accent.blue()));
    }
    SetForAllGroups(palette, QPalette::Link, link);
    SetForAllGroups(palette, QPalette::LinkVisited, link);
    SetDisabled(palette, QPalette::Link, disabled);
    SetDisabled(palette, QPalette::LinkVisited, disabledVisited);
}

// A widget with a style sheet is repolished around a palette change.
template <typename Change>
void ChangePalette(QWidget* widget, Change change) {
    // The style is dropped before the change and applied again after it, so that a style sheet is
    // recomputed against the new palette; widgets without a sheet just take the change.
    const bool sheet = !widget->styleSheet().isEmpty();
    if (sheet) widget->style()->unpolish(widget);
    change();
    if (sheet) widget->style()->polish(widget);
}

}  // namespace

// Weights are not normalised, but each channel is clamped to 0..1 before rounding, and the result
// is always opaque; e.g. Blend(0.5, (240,240,240), 0.5, (41,41,41)) gives 140.5, rounded to 141 in
// each channel.
QColor QSpectrumStyle::Blend(double a, const QColor& first, double b, const QColor& second) {
    // Rounded to the nearest 8-bit value, so that a mix compares equal to the colour it names.
    auto mix = [&](double x, double y) { return qRound(std::clamp(a * x + b * y, 0.0, 1.0) * 255); };
    return QColor(mix(first.redF(), second.redF()), mix(first.greenF(), second.greenF()),
                  mix(first.blueF(), second.blueF()));
}

bool QSpectrumStyle::IsInDarkMode() { return sDarkMode; }

QColor QSpectrumStyle::WindowBackgroundColor() { return sWindowBgColor; }

QColor QSpectrumStyle::WindowForegroundColor() { return sWindowFgColor; }

QColor QSpectrumStyle::GetControlColor(const QWidget* widget, QtManager::EControlColor color, bool enabled) {
    // Before the colours exist every query returns black.
    if (!sColorsInitialized) return QColor(Qt::black);
    const int entry = enabled ? 0 : 2;
    switch (color) {
        case QtManager::kControlFrameColor: {
            // Widgets whose frame serves as a separator take the plain frame colours rather than
            // the control frame colours.
            const bool separator = widget && widget->property(kPropHasFrameAsSeparator).toBool();
            return separator ? sFrameCtlColors[entry] : sControlFrameCtlColors[entry];
        }
        // Hovered has no disabled variant of its own; a disabled control gets the disabled body
        // colour, entry 2.
        case QtManager::kHoveredControlBodyColor: return sButtonBodyCtlColors[enabled ? 1 : 2];
        case QtManager::kCheckedControlBodyColor: return sButtonBodyCtlColors[enabled ? 4 : 2];
        default: return QColor(Qt::black);
    }
}

QPalette QSpectrumStyle::GetPalette(QtManager::EControlPalette palette) {
    if (!sColorsInitialized) return QPalette();
    switch (palette) {
        case QtManager::kItemViewPalette: return sViewPalette;
        case QtManager::kPopupPalette: return sPopupPalette;
        default: return sStandardPalette;
    }
}

// Widget classes are matched by inheritance and the class name by its unqualified form, so the
// same rules apply to a live widget and to a bare class name.
QPalette QSpectrumStyle::GetPalette(const QWidget* widget, const char* className) {
    // Until the colours exist, or while this style is the application's own, the application's
    // palettes are the answer.
    if (!sColorsInitialized || QApplication::style() == sMasterInstance) {
        if (className) return QApplication::palette(className);
        return widget ? QApplication::palette(widget) : QApplication::palette();
    }
    auto named = [&](const char* name) {
        return InheritsClass(widget, name) || (className && std::strcmp(UnqualifiedClassName(className), name) == 0);
    };
    // The popup test has to come first because a combo box list view also counts as an item view
    // for the next test.
    if (named("QComboBoxListView") || named("QMenu")) return sPopupPalette;
    if (named("QAbstractItemView") || named("QScrollArea")) return sViewPalette;
    return sStandardPalette;
}

void QSpectrumStyle::SetupUIColorScheme(double brightness) {
    // Brightness is clamped to 0..1 and scaled to a whole level, truncated; zero or negative
    // brightness gives level 0, the darkest.
    const int gray = brightness > 0 ? static_cast<int>(std::min(brightness, 1.0) * kBrightestLevel) : 0;
    const bool dark = IsDarkLevel(gray);
    // Background and text both come from the same gray level, through the row chosen by that
    // level's darkness.
    const int background = ApplyCoeffs(kWindowBgColorBaseCoeffs[Row(dark)], gray);
    const int text = ApplyCoeffs(kWindowFgColorBaseCoeffs[Row(dark)], gray);
    sWindowBgColor = QColor(background, background, background);
    sWindowFgColor = QColor(text, text, text);
    UpdateStyle();
}

void QSpectrumStyle::UpdateUIColorScheme() { UpdateAIUIColorScheme(); }

void QSpectrumStyle::UpdateAIUIColorScheme() {
    if (const AIUserInterfaceThemeSuite* theme = QStyleSelector::sAIUITheme) {
        AIUIThemeColor color{};
        color.alpha = 1.0;
        color.red = color.green = color.blue = 0.0;
        // A call counts as answered only when it returns 0; an unanswered colour keeps its
        // previous value.
        const bool background = theme->GetUIComponentColor(kAIUIComponentPanel, kAIUIItemPanelBackground, &color) == 0;
        if (background) sWindowBgColor = QColor::fromRgbF(color.red, color.green, color.blue, color.alpha);
        const bool text = theme->GetUIComponentColor(kAIUIComponentPanel, kAIUIItemPanelText, &color) == 0;
        if (text) sWindowFgColor = QColor::fromRgbF(color.red, color.green, color.blue, color.alpha);
        // A colour the theme did not give keeps its value while it still reads on the one it gave;
        // when it has none yet, or it belongs to the other scheme (white text on a light panel),
        // it is the host's own colour that goes with the one given.
        if (background && !text && !ReadableTogether(sWindowBgColor, sWindowFgColor)) {
            sWindowFgColor = SchemePartner(kWindowBgColorBaseCoeffs, sWindowBgColor, kWindowFgColorBaseCoeffs);
        } else if (text && !background && !ReadableTogether(sWindowBgColor, sWindowFgColor)) {
            sWindowBgColor = SchemePartner(kWindowFgColorBaseCoeffs, sWindowFgColor, kWindowBgColorBaseCoeffs);
        }
        UpdateStyle();
        return;
    }
    // Without a theme suite the brightness preference decides, falling back to 1.0, the brightest
    // level, when there is no preference suite or the read fails.
    AIReal brightness = 1.0;
    if (const AIPreferenceSuite* preferences = QStyleSelector::sAIPreference) {
        if (preferences->GetRealPreference(nullptr, "uiBrightness", &brightness) != 0) brightness = 1.0;
    }
    SetupUIColorScheme(brightness);
}

void QSpectrumStyle::UpdateStyle() {
    // A theme that never answered leaves the lightest scheme's colours.
    if (!sWindowBgColor.isValid()) sWindowBgColor = QColor(240, 240, 240);
    if (!sWindowFgColor.isValid()) sWindowFgColor = QColor(41, 41, 41);
    const QColor& window = sWindowBgColor;

    const bool wasDark = sDarkMode;
    // The whole scheme turns on the gray of the window background; e.g. (240,240,240) has gray
    // 240, which is dark only if kDarkLevels exceeds it.
    sDarkMode = IsDarkLevel(GrayOf(window));
    // Published on the application object so code outside the style can read the current scheme.
    if (qApp) qApp->setProperty(kPropDarkMode, sDarkMode);

    sEditBgColor = Derive(kEditBgColorCoeffs, window, sDarkMode);
    sEditFgColor = Derive(kEditFgColorCoeffs, window, sDarkMode);
    sEditActiveBgColor = Derive(kEditActiveBgColorCoeffs, window, sDarkMode);
    sEditActiveFgColor = Derive(kEditActiveFgColorCoeffs, window, sDarkMode);
    sViewBgColor = window;
    sViewFgColor = sWindowFgColor;
    sViewHighlightBgColor = Derive(kViewHighlightBgColorCoeffs, sViewBgColor, sDarkMode);
    sViewHighlightFgColor = sWindowFgColor;
    sPopupBgColor = sViewBgColor;
    sPopupHighlightBgColor = Derive(kControlFrameCtlColorCoeffs, window, sDarkMode);
    sFocusColor = Derive(kFocusColorBaseCoeffs, window, sDarkMode);
    // Text on the focus colour is white in both schemes.
    sFocusTextColor = QColor(Qt::white);

    // Order matters: the control colours read sFocusColor set above, and UpdatePalette needs
    // sColorsInitialized, which UpdateControlColors sets; otherwise standardPalette would fall
    // back to QCommonStyle's palette.
    UpdateControlColors();
    UpdatePixmaps();
    UpdatePalette();

    // Icons are reloaded only when the scheme actually flips, not on every colour update.
    if (wasDark != sDarkMode) SharedResources::ReloadDynamicIcons();
}

// Reads sWindowBgColor and sDarkMode, so it depends on UpdateStyle having set them first.
void QSpectrumStyle::UpdateControlColors() {
    using namespace SpectrumMix;
    const QColor& w = sWindowBgColor;
    const bool dark = sDarkMode;
    auto c = [&](const CoeffRows& table) { return Derive(table, w, dark); };

    const QColor buttonFrame = c(kButtonFrameCtlColorCoeffs);
    const QColor pressed = c(kButtonBodyPressedCtlColorCoeffs);
    const QColor disabledBody = c(kButtonBodyDisabledCtlColorCoeffs);
    sButtonFrameCtlColors[0] = sButtonFrameCtlColors[1] = sButtonFrameCtlColors[2] = buttonFrame;
    sButtonFrameCtlColors[3] = pressed;

    sButtonBodyCtlColors[0] = w;
    sButtonBodyCtlColors[1] = c(kButtonBodyHoveredCtlColorCoeffs);
    sButtonBodyCtlColors[2] = disabledBody;
    sButtonBodyCtlColors[3] = sButtonBodyCtlColors[4] = pressed;

    for (int i = 0; i < 3; ++i) sMiniButtonBodyCtlColors[i] = sButtonBodyCtlColors[i];
    // The mini button's pressed and checked bodies sit between the window colour and the full
    // button's pressed colour, each weighted by kHalf.
    sMiniButtonBodyCtlColors[3] = Blend(kHalf, w, kHalf, sButtonBodyCtlColors[3]);
    sMiniButtonBodyCtlColors[4] = Blend(kHalf, w, kHalf, sButtonBodyCtlColors[4]);

    for (int i = 0; i < 4; ++i) sMultiButtonBodyCtlColors[i] = sButtonBodyCtlColors[i];
    // The two weights sum to 1, so a checked multi-button is kMultiButtonCheckedWeight of the way
    // from the window colour to the pressed colour.
    sMultiButtonBodyCtlColors[4] = Blend(1.0 - kMultiButtonCheckedWeight, w, kMultiButtonCheckedWeight,
                                         sButtonBodyCtlColors[4]);

    sFrameCtlColors[0] = sFrameCtlColors[1] = sFrameCtlColors[2] = c(kFrameCtlColorCoeffs);

    sControlFrameCtlColors[0] = sControlFrameCtlColors[1] = c(kControlFrameCtlColorCoeffs);
    sControlFrameCtlColors[2] = disabledBody;

    sControlBodyCtlColors[0] = c(kControlBodyCtlColorCoeffs);
    sControlBodyCtlColors[1] = c(kControlBodyHoveredCtlColorCoeffs);
    sControlBodyCtlColors[2] = sControlFrameCtlColors[2];

    sIndicatorCtlColors[0] = c(kIndicatorCtlColorCoeffs);
    sIndicatorCtlColors[1] = c(kIndicatorHoveredCtlColorCoeffs);

    sArrowIndicatorCtlColors[0] = sArrowIndicatorCtlColors[1] = sWindowFgColor;
    // A disabled arrow is the text colour faded toward the window colour by kArrowDisabledWeight.
    sArrowIndicatorCtlColors[2] = Blend(1.0 - kArrowDisabledWeight, w, kArrowDisabledWeight, sWindowFgColor);

    sSliderGroove[0] = sSliderGroove[1] = sButtonFrameCtlColors[0];
    sSliderGroove[2] = Blend(kHalf, w, kHalf, sButtonFrameCtlColors[0]);

    sScrollBarBodyCltColors[0] = sControlFrameCtlColors[0];
    sScrollBarBodyCltColors[1] = sButtonFrameCtlColors[1];
    sScrollBarBodyCltColors[2] = sControlFrameCtlColors[2];

    sScrollBarArrowCltColors[0] = c(kScrollBarArrowCltColorCoeffs);
    sScrollBarArrowCltColors[1] = sIndicatorCtlColors[0];
    sScrollBarArrowCltColors[2] = Blend(kHalf, w, kHalf, sScrollBarArrowCltColors[0]);

    sProgressBarCtlColor = sFocusColor;
    // QColor::darker takes a percentage factor, so the barber-pole stripes are a darker shade of
    // the focus colour.
    sProgressBarBarberPoleCtlColor.setColor(sFocusColor.darker(kBarberPoleDarker));

    sColorsInitialized = true;
}

QPalette QSpectrumStyle::standardPalette() const {
    if (!sColorsInitialized) return QCommonStyle::standardPalette();
    using namespace SpectrumMix;
    const QColor& w = sWindowBgColor;
    auto disabledText = [&](const QColor& text) { return Blend(1.0 - kDisabledTextWeight, w, kDisabledTextWeight, text); };

    // The constructor only seeds the palette; each role that matters is then written explicitly.
    QPalette palette(w);
    SetForAllGroups(palette, QPalette::Window, w);
    SetForAllGroups(palette, QPalette::WindowText, sWindowFgColor);
    // Disabled text is the text blended toward the window by kDisabledTextWeight, so its contrast
    // drops in either scheme.
    SetDisabled(palette, QPalette::WindowText, disabledText(sWindowFgColor));

    SetForAllGroups(palette, QPalette::Button, w);
    SetForAllGroups(palette, QPalette::ButtonText, sWindowFgColor);
    SetDisabled(palette, QPalette::ButtonText, disabledText(sWindowFgColor));

    SetForAllGroups(palette, QPalette::Base, sEditBgColor);
    // Overrides the window-coloured Button set above, so every group takes the edit background,
    // and the disabled group then takes the disabled control frame colour.
    SetForAllGroups(palette, QPalette::Button, sEditBgColor);
    SetForAllGroups(palette, QPalette::Text, sEditFgColor);
    SetDisabled(palette, QPalette::Base, sControlFrameCtlColors[2]);
    SetDisabled(palette, QPalette::Button, sControlFrameCtlColors[2]);
    SetDisabled(palette, QPalette::Text, disabledText(sEditFgColor));

    SetForAllGroups(palette, QPalette::Highlight, sEditHighlightBgColor);
    SetForAllGroups(palette, QPalette::HighlightedText, sEditHighlightFgColor);
    SetDisabled(palette, QPalette::Highlight, disabledText(sEditHighlightBgColor));
    SetDisabled(palette, QPalette::HighlightedText, disabledText(sEditHighlightFgColor));

    const int focusGray = GrayOf(sFocusColor);
    // Disabled links are the gray of the focus colour, halfway faded into the window; set after
    // SetLinks, which otherwise keeps the old disabled links.
    const QColor disabledLink = Blend(kHalf, w, kHalf, QColor(focusGray, focusGray, focusGray));
    // Links are measured against the edit background, the Base role of this palette.
    SetLinks(palette, sFocusColor, sEditBgColor);
    SetDisabled(palette, QPalette::Link, disabledLink);
    SetDisabled(palette, QPalette::LinkVisited, disabledLink);

    SetForAllGroups(palette, QPalette::Light, w.lighter(kLight));
    SetForAllGroups(palette, QPalette::Midlight, w.lighter(kMidlight));
    SetForAllGroups(palette, QPalette::Mid, w.lighter(kMidlight));
    SetForAllGroups(palette, QPalette::Dark, w.darker(kDark));
    SetForAllGroups(palette, QPalette::Shadow, w.darker(kShadow));
    SetDisabled(palette, QPalette::Light, w.lighter(kDisabledLight));
    SetDisabled(palette, QPalette::Midlight, w);
    SetDisabled(palette, QPalette::Mid, w);
    SetDisabled(palette, QPalette::Dark, w.darker(kDisabledDark));
    SetDisabled(palette, QPalette::Shadow, w.darker(kDisabledShadow));
    return palette;
}

void QSpectrumStyle::UpdatePalette() {
    using namespace SpectrumMix;
    // Kept so the last pass can tell which widgets still carry the previous standard palette and
    // have no colours of their own.
    const QPalette oldStandard = sStandardPalette;
    // Without a master instance the standard palette stays as it was, and the view and popup
    // palettes are rebuilt on top of it.
    if (sMasterInstance) sStandardPalette = sMasterInstance->standardPalette();
    auto mix = [](const QColor& back, const QColor& text) {
        return Blend(1.0 - kDisabledTextWeight, back, kDisabledTextWeight, text);
    };

    sViewPalette = sStandardPalette;
    SetForAllGroups(sViewPalette, QPalette::Base, sViewBgColor);
    SetForAllGroups(sViewPalette, QPalette::AlternateBase, sViewBgColor);
    SetForAllGroups(sViewPalette, QPalette::Text, sViewFgColor);
    SetDisabled(sViewPalette, QPalette::Text, mix(sViewBgColor, sViewFgColor));
    SetForAllGroups(sViewPalette, QPalette::Highlight, sViewHighlightBgColor);
    SetForAllGroups(sViewPalette, QPalette::HighlightedText, sViewHighlightFgColor);
    SetDisabled(sViewPalette, QPalette::Highlight, mix(sViewBgColor, sViewHighlightBgColor));
    SetDisabled(sViewPalette, QPalette::HighlightedText, mix(sViewBgColor, sViewHighlightFgColor));
    SetLinks(sViewPalette, sFocusColor, sViewBgColor);

    sPopupPalette = sViewPalette;
    SetForAllGroups(sPopupPalette, QPalette::Base, sPopupBgColor);
    SetForAllGroups(sPopupPalette, QPalette::AlternateBase, sPopupBgColor);
    SetForAllGroups(sPopupPalette, QPalette::Highlight, sPopupHighlightBgColor);
    SetDisabled(sPopupPalette, QPalette::Text, mix(sPopupBgColor, sViewFgColor));
    SetDisabled(sPopupPalette, QPalette::Highlight, mix(sPopupBgColor, sPopupHighlightBgColor));
    SetDisabled(sPopupPalette, QPalette::HighlightedText, mix(sPopupBgColor, sViewHighlightFgColor));
    SetLinks(sPopupPalette, sFocusColor, sPopupBgColor);

    // The palettes above are always rebuilt, but widgets are only touched when an application
    // object exists.
    if (!qApp) return;
    // The three passes run over the same list in order: every class palette is set before any
    // widget gets the palette-change event, and text inputs are settled last.
    QList<QWidget*> hostLook;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (QtManager::IsDVAStyleAware(widget)) hostLook.append(widget);
    }

    for (QWidget* widget : hostLook) {
        const QPalette* chosen = ClassPalette(widget);
        // Widgets of none of the classes ClassPalette knows keep their palette in this pass.
        if (!chosen) continue;
        ChangePalette(widget, [&] { widget->setPalette(*chosen); });
    }

    for (QWidget* widget : hostLook) {
        // Each host-look widget is told of an application palette change even though the
        // application palette itself is not set here.
        QEvent change(QEvent::ApplicationPaletteChange);
        QCoreApplication::sendEvent(widget, &change);
    }

    for (QWidget* widget : hostLook) {
        const bool sheet = !widget->styleSheet().isEmpty();
        // Only text inputs, editable combo boxes and widgets with a style sheet are looked at
        // again.
        if (!IsTextInput(widget) && !IsEditableComboBox(widget) && !sheet) continue;
        if (IsTextInput(widget) && IsReadOnly(widget)) {
            ChangePalette(widget, [&] { widget->setPalette(sViewPalette); });
        } else if (widget->palette().resolve(oldStandard) == oldStandard) {
            ChangePalette(widget, [&] { widget->setPalette(sStandardPalette); });
        }
    }
}

const QPalette* QSpectrumStyle::ClassPalette(const QWidget* widget) {
    const QPalette* chosen = nullptr;
    // Later tests overwrite earlier ones, so a menu, which is a window, first gets the standard
    // palette and then the popup palette; nullptr when no test matches.
    if (widget->isWindow() || InheritsClass(widget, "TQADM_NonModalDialog")) chosen = &sStandardPalette;
    if (InheritsClass(widget, "QAbstractItemView") || InheritsClass(widget, "QScrollArea")) {
        chosen = InheritsClass(widget, "QComboBoxListView") ? &sPopupPalette : &sViewPalette;
    }
    if (InheritsClass(widget, "QMenu")) chosen = &sPopupPalette;
    return chosen;
}

}  // namespace TQADMQtManager
