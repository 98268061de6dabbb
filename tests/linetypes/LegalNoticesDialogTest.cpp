// The legal notices: the bundle's HTML file read and shown as written, scrolled to the plug-in's
// copyright, in a dialog that keeps its button at the bottom right.
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <memory>

#include "dialogs/TQADM_Item.h"
#include "dialogs/TQADM_LayoutMetrics.h"
#include "host/DialogDriver.h"
#include "linetypes/CutPlugin.h"
#include "linetypes/LegalNoticesDialog.h"
#include "linetypes/LegalNoticesTextEdit.h"
#include "tests/linetypes/LineTypeDialogsFixture.h"
#include "tests/linetypes/StoreFiles.h"

namespace ltdialogs {
namespace {

using LegalNoticesDialogTest = LineTypeDialogTest;

// Finds the dialog's text view; findChild gives the first match, or null if there is none.
LegalNoticesTextEdit* TextViewOf(QDialog& dialog) { return dialog.findChild<LegalNoticesTextEdit*>(); }

// Overwrites the notices file in the bundle's Resources, which the dialog reads when it opens.
void WriteNotices(const std::string& text) { WriteText(Resources() / "LegalNotices.html", text); }

// Runs the dialog as the menu command does, with the action inside it; the result of the run.
int RunNotices(const std::function<void(QDialog&)>& action) {
    // Modal blocks until the dialog closes, so the action is queued to run inside its loop and
    // must close the dialog itself. The dialog is destroyed and events settled before returning,
    // so each run starts fresh.
    OnNextModal(action);
    auto dialog = std::make_unique<LegalNoticesDialog>(CutPlugin::GetInstance());
    const int result = dialog->Modal("Legal Notices", true);
    dialog.reset();
    Settle();
    return result;
}

TEST_F(LegalNoticesDialogTest, LinesAreJoinedWithNothingBetweenThem) {
    WriteNotices("a\nb\n<b>c</b>\r\nd");
    std::string shown;
    RunNotices([&](QDialog& dialog) {
        shown = TextViewOf(dialog)->toPlainText().toStdString();
        ButtonNamed(dialog, "OK")->click();
    });
    // Only the line feeds go; a carriage return before one is part of the line.
    EXPECT_EQ(shown, "abc d");
}

// Eighty paragraphs on each side put the anchor far below the first screen, so scrolling to it
// moves the bar.
TEST_F(LegalNoticesDialogTest, OpensScrolledToTheCopyrightOrAtTheTopWithout) {
    std::string filler;
    for (int i = 0; i < 80; ++i) filler += "<p>Paragraph " + std::to_string(i) + "</p>\n";
    for (const bool withAnchor : {true, false}) {
        WriteNotices(filler + (withAnchor ? "<p><a name=\"Copyright\"></a>Copyright line</p>\n" : "") + filler);
        int scrolled = -1;
        std::string topBlock;
        RunNotices([&](QDialog& dialog) {
            LegalNoticesTextEdit* view = TextViewOf(dialog);
            scrolled = view->verticalScrollBar()->value();
            // The block under a point near the view's top-left corner is the first line shown.
            topBlock = view->cursorForPosition(QPoint(4, 4)).block().text().toStdString();
            ButtonNamed(dialog, "OK")->click();
        });
        if (withAnchor) {
            EXPECT_GT(scrolled, 0);
            EXPECT_EQ(topBlock, "Copyright line");
        } else {
            EXPECT_EQ(scrolled, 0);
            EXPECT_EQ(topBlock, "Paragraph 0");
        }
    }
}

TEST_F(LegalNoticesDialogTest, TheViewFillsTheResizableDialogAboveOk) {
    QSize minimum, small;
    QRect view, ok, dialogRect;
    int margin = 0, gap = 0;
    bool noHorizontalBar = false;
    const int result = RunNotices([&](QDialog& dialog) {
        minimum = dialog.minimumSize();
        // Asking for 200 by 150 leaves the dialog at its 450 by 400 minimum.
        dialog.resize(200, 150);
        Settle();
        small = dialog.size();
        dialog.resize(640, 520);
        Settle();
        dialogRect = dialog.rect();
        LegalNoticesTextEdit* text = TextViewOf(dialog);
        view = text->geometry();
        ok = ButtonNamed(dialog, "OK")->geometry();
        const auto& metrics = qTQADM::LayoutMetrics::Modal();
        margin = metrics[qTQADM::LayoutMetrics::kDialogMargin];
        // The spacing between the view and the OK button that the layout metrics give for this
        // pair of items.
        gap = text->VerticalSpacing(text, dynamic_cast<qTQADM::TQADM_Item*>(ButtonNamed(dialog, "OK")));
        noHorizontalBar = text->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
        ButtonNamed(dialog, "OK")->click();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(minimum, QSize(450, 400));
    EXPECT_EQ(small, QSize(450, 400));
    EXPECT_EQ(dialogRect.size(), QSize(640, 520));
    // QRect's right() and bottom() are inclusive, hence the +1. OK ends exactly one dialog margin
    // from the right and bottom edges.
    EXPECT_EQ(ok.right() + 1, dialogRect.width() - margin);
    EXPECT_EQ(ok.bottom() + 1, dialogRect.height() - margin);
    EXPECT_EQ(view.left(), margin);
    EXPECT_EQ(view.right(), ok.right());
    // The view runs from the left margin to OK's right edge, and ends one spacing above OK.
    EXPECT_EQ(view.bottom() + 1 + gap, ok.top());
    EXPECT_TRUE(noHorizontalBar);
}

TEST_F(LegalNoticesDialogTest, TheTextViewIsAReadOnlyItemOfItsOwnClass) {
    bool checked = false;
    RunNotices([&](QDialog& dialog) {
        LegalNoticesTextEdit* view = TextViewOf(dialog);
        ASSERT_NE(view, nullptr);
        EXPECT_STREQ(view->metaObject()->className(), "LegalNoticesTextEdit");
        EXPECT_TRUE(view->IsType(qTQADM::kTypeTextView));
        EXPECT_TRUE(view->isReadOnly());
        // ClickFocus lets the view take focus by a click but not by Tab.
        EXPECT_EQ(view->focusPolicy(), Qt::ClickFocus);
        EXPECT_EQ(view->document()->documentMargin(), 2.0);
        checked = true;
        // Escape closes the dialog; the result of this run is not checked.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_TRUE(checked);
}

TEST_F(LegalNoticesDialogTest, AMissingFileShowsAnEmptyView) {
    fs::remove(Resources() / "LegalNotices.html");
    std::string shown = "unset";
    const int result = RunNotices([&](QDialog& dialog) {
        shown = TextViewOf(dialog)->toPlainText().toStdString();
        // Closes through the dialog driver's "ok" press rather than by clicking the button; the
        // result is 1, the same as OK.
        dh::DialogDriver::Instance().QueuePress("ok");
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(shown, "");
    EXPECT_TRUE(Alerts().empty());
}

// Relative luminance and contrast as the web's contrast rule has them.
double Luminance(const QColor& c) {
    // Each sRGB channel is converted to linear light: values up to 0.03928 are divided by 12.92,
    // and higher ones go through the 2.4 power curve. The channels are then weighted for red,
    // green and blue. White gives 1 and black gives 0.
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
    const double x = Luminance(a), y = Luminance(b);
    // The lighter luminance over the darker, each plus 0.05, so the ratio is at least 1. White on
    // black gives 1.05 / 0.05 = 21.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The host's interface brightness for one test, the lightest again after it.
class HostBrightness {
public:
    // Sets the host's brightness option and sends its brightness notification, which must return
    // 0.
    explicit HostBrightness(double brightness) { Set(brightness); }
    // The destructor restores full brightness even when a check fails, so later tests run in the
    // light scheme.
    ~HostBrightness() { Set(1.0); }

private:
    static void Set(double brightness) {
        TheHost().MutableOptions().uiBrightness = brightness;
        EXPECT_EQ(TheHost().Notify("AI UI Brightness Changed Notifier"), 0);
    }
};

// Links show in the view's own link colour, which reads on the view in the light and the dark
// scheme (Qt alone gives them pure blue, 1.5:1 on the dark panel).
TEST_F(LegalNoticesDialogTest, LinksReadInTheLightAndTheDarkScheme) {
    WriteNotices("<p>Licence: <a href=\"https://example.org/licence\">the licence text, in full</a></p>");
    // Light scheme first (1.0), then dark (0.0).
    for (const double brightness : {1.0, 0.0}) {
        SCOPED_TRACE(testing::Message() << "brightness " << brightness);
        HostBrightness scheme(brightness);
        QColor link, base, shown;
        int linkPixels = 0, pureBlue = 0;
        RunNotices([&](QDialog& dialog) {
            LegalNoticesTextEdit* view = TextViewOf(dialog);
            link = view->palette().color(QPalette::Active, QPalette::Link);
            base = view->palette().color(QPalette::Active, QPalette::Base);
            for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    // Keeps the foreground colour of the last anchor fragment; the written file
                    // has a single link.
                    if (it.fragment().charFormat().isAnchor()) shown = it.fragment().charFormat().foreground().color();
                }
            }
            const QImage image = view->viewport()->grab().toImage();
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    // Counts pixels drawn in exactly the palette's link colour, and pixels of pure
                    // blue.
                    linkPixels += image.pixelColor(x, y) == link;
                    pureBlue += image.pixelColor(x, y) == QColor(0, 0, 255);
                }
            }
            ButtonNamed(dialog, "OK")->click();
        });
        EXPECT_EQ(shown, link);
        EXPECT_GE(Contrast(link, base), 4.5) << "link (" << link.red() << ", " << link.green() << ", " << link.blue()
                                             << ") on (" << base.red() << ", " << base.green() << ", " << base.blue()
                                             << ")";
        // More than 20 pixels show the link is actually painted in that colour, not only set in
        // its format.
        EXPECT_GT(linkPixels, 20) << "the link's text and underline";
        EXPECT_EQ(pureBlue, 0);
    }
}

TEST_F(LegalNoticesDialogTest, TheShippedNoticesNameThePluginAndTheLibrariesItShips) {
    std::string shown;
    bool hasAnchor = false;
    RunNotices([&](QDialog& dialog) {
        QTextDocument* document = TextViewOf(dialog)->document();
        shown = document->toPlainText().toStdString();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                if (fragment.fragment().charFormat().anchorNames().contains("Copyright")) hasAnchor = true;
            }
        }
        ButtonNamed(dialog, "OK")->click();
    });
    EXPECT_TRUE(hasAnchor);
    // Each phrase is searched in the plain text, so markup around it does not matter.
    for (const char* phrase : {"fyrnel plug-in. Copyright", "Morvane", "Qt Toolkit version 5.15",
                               "GNU Lesser General Public License version 3", "Boost Software License, Version 1.0",
                               "THE SOFTWARE IS PROVIDED \"AS IS\""}) {
        EXPECT_NE(shown.find(phrase), std::string::npos) << phrase;
    }
}

}  // namespace
}  // namespace ltdialogs
