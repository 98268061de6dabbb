// The host-look colour scheme: the colours derived from the host's brightness or theme colours,
// the colour sets and palettes, and how a scheme change reaches live widgets.
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "AIUserInterfaceTheme.h"
#include "platform/SystemColors.h"
#include "tests/qtmanager/SpectrumStyleFixture.h"

namespace spectrumtest {
namespace {

using TQADMQtManager::QSpectrumStyle;
using TQADMQtManager::QStyleSelector;
using TQADMQtManager::QtManager;
using Set = Access::Set;

// Builds an opaque gray with the same red, green and blue level; every level used in these tests
// is within 0 to 255.
QColor Gray(int level) { return QColor(level, level, level); }

// The colours the scheme derives, for comparing two ways of reaching a scheme.
std::vector<QColor> AllColours() {
    // Gathers the single derived colours first and then every entry of every colour set in a fixed
    // order, so two vectors from this function compare equal only when each colour matches at the
    // same position.
    std::vector<QColor> all = {Access::WindowBg(), Access::WindowFg(), Access::EditBg(), Access::EditFg(),
                               Access::EditActiveBg(), Access::EditActiveFg(), Access::Focus(),
                               Access::ViewHighlightBg(), Access::PopupHighlightBg()};
    // Each set index from 0 up to kSetCount - 1 is cast to Set, and the number of entries read
    // from it comes from Access::Count, so sets of different lengths are all covered in full.
    for (int set = 0; set < Access::kSetCount; ++set) {
        for (unsigned i = 0; i < Access::Count(static_cast<Set>(set)); ++i) {
            all.push_back(Access::Colors(static_cast<Set>(set))[i]);
        }
    }
    return all;
}

// The host can change its scheme while no dialog is open: no application, no pictures to make.
TEST(SpectrumWithoutApplication, SchemeChangesNeedNoApplication) {
    // The test only means something while no QApplication exists, so it stops at once if one does;
    // brightness 0.0 must still switch to the dark scheme with the window background at gray 50.
    ASSERT_EQ(qApp, nullptr);
    QSpectrumStyle::SetupUIColorScheme(0.0);
    EXPECT_TRUE(QSpectrumStyle::IsInDarkMode());
    EXPECT_EQ(Access::WindowBg(), Gray(50));
    QSpectrumStyle::SetupUIColorScheme(1.0);
    EXPECT_FALSE(QSpectrumStyle::IsInDarkMode());
}

// Reuses the SpectrumStyleTest fixture unchanged; the empty class only gives these tests their own
// group name.
class SpectrumColorScheme : public SpectrumStyleTest {};

TEST_F(SpectrumColorScheme, LightestBrightnessGivesTheLightScheme) {
    // Brightness 1.0 is the lightest end; besides the style's own flag, the dark-mode state is
    // mirrored in an application property, and both are checked here.
    QSpectrumStyle::SetupUIColorScheme(1.0);
    EXPECT_FALSE(QSpectrumStyle::IsInDarkMode());
    EXPECT_FALSE(qApp->property("_tqadm_dvagui_darkmode").toBool());
    EXPECT_EQ(Access::WindowBg(), Gray(240));
    EXPECT_EQ(Access::WindowFg(), Gray(41));
    EXPECT_EQ(Access::EditBg(), Gray(255));
    EXPECT_EQ(Access::EditFg(), Gray(72));
    EXPECT_EQ(Access::Focus(), QColor(20, 117, 228));
    EXPECT_EQ(Access::ViewHighlightBg(), QColor(185, 209, 237));
    EXPECT_EQ(Access::Colors(Access::kButtonFrame)[0], Gray(189));
    EXPECT_EQ(Access::Colors(Access::kButtonBody)[1], Gray(251));
    EXPECT_EQ(Access::Colors(Access::kButtonBody)[2], Gray(230));
    EXPECT_EQ(Access::Colors(Access::kFrame)[0], Gray(220));
    EXPECT_EQ(Access::Colors(Access::kControlFrame)[0], Gray(220));
    EXPECT_EQ(Access::Colors(Access::kIndicator)[0], Gray(109));
    EXPECT_EQ(Access::Colors(Access::kScrollBarArrow)[0], Gray(150));
    EXPECT_EQ(Access::FocusText(), QColor(Qt::white));
    // The progress bar shares the focus colour, and the barber pole's brush is that colour made
    // darker by Qt's factor 130.
    EXPECT_EQ(Access::ProgressBar(), Access::Focus());
    EXPECT_EQ(Access::BarberPole().color(), Access::Focus().darker(130));
}

TEST_F(SpectrumColorScheme, HalfBrightnessGivesTheDarkScheme) {
    // Brightness 0.5 already counts as dark: the window background is gray 83 and the text white.
    QSpectrumStyle::SetupUIColorScheme(0.5);
    EXPECT_TRUE(QSpectrumStyle::IsInDarkMode());
    EXPECT_TRUE(qApp->property("_tqadm_dvagui_darkmode").toBool());
    EXPECT_EQ(Access::WindowBg(), Gray(83));
    EXPECT_EQ(Access::WindowFg(), Gray(255));
    EXPECT_EQ(Access::EditBg(), Gray(69));
    EXPECT_EQ(Access::Focus(), QColor(69, 160, 245));
    EXPECT_EQ(Access::ViewHighlightBg(), QColor(80, 102, 124));
    EXPECT_EQ(Access::Colors(Access::kButtonFrame)[0], Gray(116));
    EXPECT_EQ(Access::Colors(Access::kButtonBody)[3], Gray(48));
    EXPECT_EQ(Access::Colors(Access::kButtonFrame)[3], Gray(48));
}

TEST_F(SpectrumColorScheme, BrightnessIsClampedAndTheFocusColourIsFixedWhenDark) {
    struct Case {
        double brightness;
        int background;
        int text;
    };
    // Brightness 0.0 and -3.0 give the same 50/204 pair, and 1.7 gives the lightest scheme's
    // 240/41, so values outside 0 to 1 are clamped; 0.25 lands between the 0.0 and 0.5 backgrounds
    // at gray 67.
    const Case cases[] = {{0.0, 50, 204}, {-3.0, 50, 204}, {1.7, 240, 41}, {0.25, 67, 230}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brightness);
        QSpectrumStyle::SetupUIColorScheme(c.brightness);
        EXPECT_EQ(Access::WindowBg(), Gray(c.background));
        EXPECT_EQ(Access::WindowFg(), Gray(c.text));
        // The focus colour is checked only for dark backgrounds (below 128), where it is the same
        // (69, 160, 245) at every brightness tested here, the same value the half-brightness test
        // expects.
        if (c.background < 128) {
            EXPECT_EQ(Access::Focus(), QColor(69, 160, 245));
        }
    }
}

TEST_F(SpectrumColorScheme, DerivedSetsFollowTheirRules) {
    QSpectrumStyle::SetupUIColorScheme(1.0);
    const QColor w = Access::WindowBg();
    const QColor* body = Access::Colors(Access::kButtonBody);
    const QColor* mini = Access::Colors(Access::kMiniButtonBody);
    const QColor* multi = Access::Colors(Access::kMultiButtonBody);
    // Mixes are rounded to the nearest 8-bit value: 0.5 x 240 + 0.5 x 189 = 214.5.
    EXPECT_EQ(mini[3], Gray(215));
    EXPECT_EQ(multi[4], Gray(202));  // 0.25 x 240 + 0.75 x 189
    // The multi-button body shares the plain button body's entry at index 3.
    EXPECT_EQ(multi[3], body[3]);
    // The first entry of the button body set is the window background itself.
    EXPECT_EQ(body[0], w);
    EXPECT_EQ(Access::Colors(Access::kControlBody)[2], Access::Colors(Access::kControlFrame)[2]);
    EXPECT_EQ(Access::Colors(Access::kScrollBarBody)[1], Access::Colors(Access::kButtonFrame)[1]);
    EXPECT_EQ(Access::Colors(Access::kScrollBarArrow)[1], Access::Colors(Access::kIndicator)[0]);
    EXPECT_EQ(Access::Colors(Access::kArrowIndicator)[0], Access::WindowFg());
    // The slider groove's entry at index 2 is the same 50/50 mix of 240 and 189 that the comment
    // above rounds to 215.
    EXPECT_EQ(Access::Colors(Access::kSliderGroove)[2], Gray(215));
    // The popup highlight is gray 220, the same gray the frame set's first entry has in the
    // lightest scheme.
    EXPECT_EQ(Access::PopupHighlightBg(), Gray(220));
}

TEST_F(SpectrumColorScheme, ThemeColoursThatAreNotGrayTruncateTowardZero) {
    struct Case {
        QColor background;
        bool dark;
        QColor editBackground;
        QColor buttonFrame;
    };
    // (250, 250, 250): the button frame's quotient is -8.2, which truncates to -8 (189 + 8 = 197).
    // (100, 100, 100): the edit background's quotient is -15.03, which truncates to -15 (69 + 15 = 84).
    const Case cases[] = {
        {QColor(250, 250, 250), false, Gray(255), Gray(197)},
        {QColor(100, 100, 100), true, Gray(84), QColor()},
        {QColor(200, 210, 220), false, QColor(235, 240, 245), QColor()},
        {QColor(60, 70, 80), true, QColor(48, 57, 67), QColor()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.background).toStdString());
        // UpdateUIColorScheme reads the theme colours the fake host reports, so each case sets the
        // background there before calling it.
        fakehost::Current().themeBackground = c.background;
        QtManager::UpdateUIColorScheme();
        EXPECT_EQ(Access::WindowBg(), c.background);
        // Whether the scheme is dark follows the given background: 100 and (60, 70, 80) are dark,
        // 250 and (200, 210, 220) are light.
        EXPECT_EQ(QSpectrumStyle::IsInDarkMode(), c.dark);
        EXPECT_EQ(Access::EditBg(), c.editBackground);
        // A default-constructed QColor is invalid, which marks the cases whose button frame is not
        // checked.
        if (c.buttonFrame.isValid()) {
            EXPECT_EQ(Access::Colors(Access::kButtonFrame)[0], c.buttonFrame);
        }
    }
}

TEST_F(SpectrumColorScheme, ThemeSuiteAndBrightnessPreferenceReachTheSameScheme) {
    // The host's theme colours for a dark panel...
    fakehost::Current().themeBackground = Gray(83);
    fakehost::Current().themeText = Gray(255);
    QtManager::UpdateUIColorScheme();
    ASSERT_TRUE(QSpectrumStyle::IsInDarkMode());
    // Snapshot of every derived colour after the theme route, for the comparison with the
    // brightness route below.
    const std::vector<QColor> fromTheme = AllColours();

    // ...and, without the theme suite, the brightness preference of the same panel.
    QStyleSelector::sAIUITheme = nullptr;
    // Resetting to the lightest scheme first means the equality below can only hold if the
    // brightness route rewrites every colour, not just those the two routes happen to share.
    QSpectrumStyle::SetupUIColorScheme(1.0);
    fakehost::Current().hasBrightnessPreference = true;
    fakehost::Current().brightness = 0.5;
    QtManager::UpdateUIColorScheme();
    // Vector equality compares every colour in order, so any single colour differing between the
    // two routes fails here.
    EXPECT_TRUE(AllColours() == fromTheme);

    // No preference: the lightest scheme.
    fakehost::Current().hasBrightnessPreference = false;
    QtManager::UpdateUIColorScheme();
    EXPECT_EQ(Access::WindowBg(), Gray(240));
    EXPECT_FALSE(QSpectrumStyle::IsInDarkMode());
}

TEST_F(SpectrumColorScheme, AFailingThemeKeepsTheColoursItHad) {
    fakehost::Current().themeBackground = Gray(83);
    fakehost::Current().themeText = Gray(255);
    QtManager::UpdateUIColorScheme();
    // The theme is made to fail while its background changes to 240, so a scheme that still shows
    // 83/255 afterwards proves the failed read changed nothing.
    fakehost::Current().themeFails = true;
    fakehost::Current().themeBackground = Gray(240);
    QtManager::UpdateUIColorScheme();
    EXPECT_EQ(Access::WindowBg(), Gray(83));
    EXPECT_EQ(Access::WindowFg(), Gray(255));
    EXPECT_TRUE(QSpectrumStyle::IsInDarkMode());
}

// One theme colour arrives, the other does not: the missing one is kept while it still reads on the
// one that came, and is otherwise the host's own colour for that panel, never a light fallback
// under white text.
TEST_F(SpectrumColorScheme, AThemeColourWithoutItsPartnerGetsOneThatReads) {
    struct Case {
        const char* name;
        // A negative value makes the case start from ForgetWindowColours instead of a scheme set
        // up by brightness.
        double before;  // the brightness of the scheme in effect; < 0: none yet
        int failing;    // the theme item that fails: 0 background, 1 text
        QColor given;
        QColor background;
        QColor text;
        bool dark;
    };
    const Case cases[] = {
        {"dark text arrives first, no background yet", -1, 0, Gray(204), Gray(50), Gray(204), true},
        {"white text, the light background kept would not read", 1.0, 0, Gray(255), Gray(83), Gray(255), true},
        {"a light background under the dark scheme's white text", 0.5, 1, Gray(240), Gray(240), Gray(41), false},
        {"a light background, no text yet", -1, 1, Gray(230), Gray(230), Gray(34), false},
        {"a dark background keeps the dark scheme's text", 0.5, 1, Gray(60), Gray(60), Gray(255), true},
        {"dark text keeps a light background", 1.0, 0, Gray(30), Gray(240), Gray(30), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears any failing item left by the previous case before the starting scheme is put in
        // place.
        fakehost::Current().themeFailingItem = -1;
        if (c.before < 0) {
            Access::ForgetWindowColours();
        } else {
            QSpectrumStyle::SetupUIColorScheme(c.before);
        }
        fakehost::Current().themeFailingItem = c.failing;
        (c.failing == 0 ? fakehost::Current().themeText : fakehost::Current().themeBackground) = c.given;
        QtManager::UpdateUIColorScheme();
        // Compares Describe strings instead of QColor values, so a failure prints readable
        // colours.
        EXPECT_EQ(Describe(Access::WindowBg()), Describe(c.background));
        EXPECT_EQ(Describe(Access::WindowFg()), Describe(c.text));
        // For example, white text over a kept background of 240 would not read, so the background
        // becomes 83 and the scheme dark; dark text 30 over the same 240 reads, so 240 stays and
        // the scheme stays light.
        EXPECT_EQ(QSpectrumStyle::IsInDarkMode(), c.dark);
    }
}

TEST_F(SpectrumColorScheme, ControlColoursAndPalettesForHostLookWidgets) {
    QSpectrumStyle::SetupUIColorScheme(1.0);
    // From here on each set entry is told apart by comparing against Access::Tag for that set and
    // index.
    Access::SetTagColours();
    QWidget plain;
    QWidget separator;
    separator.setProperty("_tqadm_hasframeasseparator", true);
    // For the control frame, passing true gives index 0 and false gives index 2; a null widget is
    // treated like a plain one.
    EXPECT_EQ(QSpectrumStyle::GetControlColor(&plain, QtManager::kControlFrameColor, true), Access::Tag(Access::kControlFrame, 0));
    EXPECT_EQ(QSpectrumStyle::GetControlColor(&plain, QtManager::kControlFrameColor, false), Access::Tag(Access::kControlFrame, 2));
    EXPECT_EQ(QSpectrumStyle::GetControlColor(nullptr, QtManager::kControlFrameColor, true), Access::Tag(Access::kControlFrame, 0));
    // A widget carrying the separator property takes its frame colour from the frame set instead
    // of the control-frame set.
    EXPECT_EQ(QSpectrumStyle::GetControlColor(&separator, QtManager::kControlFrameColor, false), Access::Tag(Access::kFrame, 2));
    EXPECT_EQ(QSpectrumStyle::GetControlColor(&plain, QtManager::kHoveredControlBodyColor, true), Access::Tag(Access::kButtonBody, 1));
    EXPECT_EQ(QSpectrumStyle::GetControlColor(&plain, QtManager::kHoveredControlBodyColor, false), Access::Tag(Access::kButtonBody, 2));
    EXPECT_EQ(QSpectrumStyle::GetControlColor(&plain, QtManager::kCheckedControlBodyColor, true), Access::Tag(Access::kButtonBody, 4));
    // The value 9 is not one of the kinds asked for above, and the result for it is black.
    EXPECT_EQ(QSpectrumStyle::GetControlColor(&plain, static_cast<QtManager::EControlColor>(9), true), QColor(Qt::black));

    EXPECT_EQ(QSpectrumStyle::GetPalette(QtManager::kItemViewPalette), Access::ViewPalette());
    EXPECT_EQ(QSpectrumStyle::GetPalette(QtManager::kPopupPalette), Access::PopupPalette());
    EXPECT_EQ(QSpectrumStyle::GetPalette(QtManager::kTextEditPalette), Access::StandardPalette());
    QListWidget list;
    // Given a widget, the palette follows its type: a list widget gets the view palette and a
    // plain widget the standard one.
    EXPECT_EQ(QSpectrumStyle::GetPalette(&list, nullptr), Access::ViewPalette());
    // With no widget, the class name alone chooses: "QMenu" gets the popup palette.
    EXPECT_EQ(QSpectrumStyle::GetPalette(nullptr, "QMenu"), Access::PopupPalette());
    EXPECT_EQ(QSpectrumStyle::GetPalette(&plain, nullptr), Access::StandardPalette());
}

TEST_F(SpectrumColorScheme, SelectionColoursComeFromTheSystemWhenItAnswers) {
    // A new application makes a new master style, which samples the system's selection colours.
    auto restart = [] {
        while (qApp) QtManager::DecreaseDialogCount();
        QtManager::IncreaseDialogCount();
    };
    // The first colour becomes the edit highlight background and the second the highlighted text
    // of the standard palette.
    platform::SetSystemHighlight({1, 2, 3}, {4, 5, 6});
    restart();
    EXPECT_EQ(Access::EditHighlightBg(), QColor(1, 2, 3));
    EXPECT_EQ(QSpectrumStyle::GetPalette(QtManager::kStandardPalette).color(QPalette::Active, QPalette::HighlightedText),
              QColor(4, 5, 6));
    platform::ClearSystemHighlight();
    restart();
    // With the system highlight cleared, sampling fails and the style uses (166, 201, 255) with
    // black highlighted text.
    EXPECT_EQ(Access::EditHighlightBg(), QColor(166, 201, 255)) << "the defaults when sampling fails";
    EXPECT_EQ(QSpectrumStyle::GetPalette(QtManager::kStandardPalette).color(QPalette::Active, QPalette::HighlightedText),
              QColor(Qt::black));
}

TEST_F(SpectrumColorScheme, StandardViewAndPopupPalettes) {
    QSpectrumStyle::SetupUIColorScheme(1.0);
    const QPalette standard = Style()->standardPalette();
    const QColor w = Gray(240);
    // The style's standardPalette() hands out the same palette that Access::StandardPalette reads.
    EXPECT_EQ(standard, Access::StandardPalette());
    EXPECT_EQ(standard.color(QPalette::Active, QPalette::Window), w);
    EXPECT_EQ(standard.color(QPalette::Inactive, QPalette::WindowText), Gray(41));
    EXPECT_EQ(standard.color(QPalette::Disabled, QPalette::WindowText), Gray(190));  // 0.75 x 240 + 0.25 x 41
    EXPECT_EQ(standard.color(QPalette::Active, QPalette::Base), Gray(255));
    // Buttons use the edit background (255), not the window background.
    EXPECT_EQ(standard.color(QPalette::Active, QPalette::Button), Gray(255));  // the edit background
    EXPECT_EQ(standard.color(QPalette::Disabled, QPalette::Button), Gray(230));
    EXPECT_EQ(standard.color(QPalette::Active, QPalette::Text), Gray(72));
    EXPECT_EQ(standard.color(QPalette::Active, QPalette::Highlight), QColor(166, 201, 255));
    // Mid and Shadow are Qt's lighter(110) and darker(200) of the window background; the disabled
    // Mid is the window background itself.
    EXPECT_EQ(standard.color(QPalette::Active, QPalette::Mid), w.lighter(110));
    EXPECT_EQ(standard.color(QPalette::Active, QPalette::Shadow), w.darker(200));
    EXPECT_EQ(standard.color(QPalette::Disabled, QPalette::Mid), w);

    // The view palette puts the window background under items and uses the view highlight with the
    // window text on it; the popup palette differs by its gray 220 highlight.
    const QPalette view = Access::ViewPalette();
    EXPECT_EQ(view.color(QPalette::Active, QPalette::Base), w);
    EXPECT_EQ(view.color(QPalette::Active, QPalette::Highlight), QColor(185, 209, 237));
    EXPECT_EQ(view.color(QPalette::Active, QPalette::HighlightedText), Gray(41));
    const QPalette popup = Access::PopupPalette();
    EXPECT_EQ(popup.color(QPalette::Active, QPalette::Highlight), Gray(220));
    EXPECT_EQ(popup.color(QPalette::Active, QPalette::Base), w);
}

// Contrast by the web's rule, from relative luminance.
double Contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// Links are the accent colour where it reads on the palette's base (4.5:1), else the accent taken
// toward black (light schemes) or white (dark ones) just far enough; disabled links stay gray.
TEST_F(SpectrumColorScheme, LinksReadOnTheBaseOfEachPalette) {
    // Five brightness levels, from the lightest scheme down to the darkest, so both the
    // toward-black and the toward-white adjustment are exercised.
    for (double brightness : {1.0, 0.75, 0.5, 0.25, 0.0}) {
        QSpectrumStyle::SetupUIColorScheme(brightness);
        const QColor accent = Access::Focus();
        const struct {
            const char* name;
            QPalette palette;
        } palettes[] = {{"standard", Access::StandardPalette()}, {"view", Access::ViewPalette()}, {"popup", Access::PopupPalette()}};
        for (const auto& p : palettes) {
            SCOPED_TRACE(testing::Message() << p.name << " palette at brightness " << brightness);
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                const QColor link = p.palette.color(group, QPalette::Link);
                const QColor base = p.palette.color(group, QPalette::Base);
                // Visited links are never shown in a colour of their own; they equal the link
                // colour.
                EXPECT_EQ(p.palette.color(group, QPalette::LinkVisited), link);
                EXPECT_GE(Contrast(link, base), 4.5) << Describe(link).toStdString() << " on " << Describe(base).toStdString();
                // When the accent reads on the base, the link must be the accent; otherwise it
                // must read, but with a ratio under 5.0 and a hue within 3 degrees of the
                // accent's, so it moved no further than needed.
                if (Contrast(accent, base) >= 4.5) {
                    EXPECT_EQ(link, accent);
                } else {
                    EXPECT_LT(Contrast(link, base), 5.0) << "no further from the accent than it takes";
                    EXPECT_NEAR(link.hsvHue(), accent.hsvHue(), 3) << "still the accent's hue";
                }
            }
            // qGray is Qt's weighted gray level of the accent; the disabled link is an even mix of
            // it with the window background.
            const int gray = qGray(accent.rgb());
            EXPECT_EQ(p.palette.color(QPalette::Disabled, QPalette::Link),
                      Access::Blend(0.5, Access::WindowBg(), 0.5, Gray(gray)));
        }
    }
    QSpectrumStyle::SetupUIColorScheme(1.0);
    // On the lightest scheme the accent (20, 117, 228) on the white edit base comes to about
    // 4.48:1 by Contrast, just short of 4.5, so the link is moved toward black and its blue drops
    // below the accent's.
    EXPECT_EQ(Access::StandardPalette().color(QPalette::Active, QPalette::Link).blue() < Access::Focus().blue(), true)
        << "darker than the accent on the lightest scheme's white edit base";
}

TEST_F(SpectrumColorScheme, ASchemeChangeReachesLiveHostLookWidgets) {
    QSpectrumStyle::SetupUIColorScheme(1.0);
    QDialog dialog;
    // Only windows made aware here follow later scheme changes; the plain QWidget further down is
    // not, and keeps its palette.
    QtManager::MakeDVAStyleAware(&dialog, true);
    auto* layout = new QVBoxLayout(&dialog);
    auto* edit = new QLineEdit(&dialog);
    auto* readOnly = new QLineEdit(&dialog);
    readOnly->setReadOnly(true);
    auto* own = new QLineEdit(&dialog);
    // The owner sets its own Base colour, which the scheme change below must leave alone.
    QPalette ownPalette = own->palette();
    ownPalette.setColor(QPalette::Base, Qt::yellow);
    own->setPalette(ownPalette);
    auto* list = new QListWidget(&dialog);
    for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(readOnly), static_cast<QWidget*>(own),
                       static_cast<QWidget*>(list)}) {
        layout->addWidget(w);
    }
    dialog.show();
    EXPECT_EQ(dialog.palette().color(QPalette::Window), Gray(240));

    // Changing the scheme alone, with no other call, must repaint the palettes of the shown dialog
    // and its children.
    QSpectrumStyle::SetupUIColorScheme(0.5);
    EXPECT_EQ(dialog.palette().color(QPalette::Window), Gray(83));
    EXPECT_EQ(dialog.palette().color(QPalette::WindowText), Gray(255));
    EXPECT_EQ(edit->palette().color(QPalette::Base), Gray(69));
    // A read-only edit gets the view palette, whose base is the window background (83) rather than
    // the edit background (69).
    EXPECT_EQ(readOnly->palette().color(QPalette::Base), Gray(83)) << "a read-only edit gets the view palette";
    EXPECT_EQ(own->palette().color(QPalette::Base), QColor(Qt::yellow)) << "a palette set by its owner stays";
    EXPECT_EQ(list->palette().color(QPalette::Base), Gray(83));
    EXPECT_EQ(list->palette().color(QPalette::Highlight), QColor(80, 102, 124));

    // A native-look window keeps its palette.
    QWidget native;
    const QPalette before = native.palette();
    QSpectrumStyle::SetupUIColorScheme(1.0);
    EXPECT_EQ(native.palette(), before);
    EXPECT_EQ(dialog.palette().color(QPalette::Window), Gray(240));
    EXPECT_EQ(edit->palette().color(QPalette::Base), Gray(255));
}

// UpdateUIColorScheme is what the brightness notification leads to; it reads the host's theme
// colours from the fake host.
TEST_F(SpectrumColorScheme, TheBrightnessNotificationPathRestylesTheDialogs) {
    // What the host's brightness notification leads to: the manager re-reads the host's theme.
    QDialog dialog;
    QtManager::MakeDVAStyleAware(&dialog, true);
    dialog.show();
    fakehost::Current().themeBackground = Gray(50);
    fakehost::Current().themeText = Gray(204);
    QtManager::UpdateUIColorScheme();
    EXPECT_TRUE(QtManager::IsInDarkMode(&dialog));
    EXPECT_EQ(dialog.palette().color(QPalette::Window), Gray(50));
    const QImage grab = dialog.grab().toImage();
    // The grab renders the dialog, so its centre pixel shows that the new palette is actually
    // painted, not only stored.
    EXPECT_EQ(grab.pixelColor(grab.width() / 2, grab.height() / 2), Gray(50)) << "a dark grab looks dark";
}

}  // namespace
}  // namespace spectrumtest
