// The host look's control elements through drawControl: push-button bevels and labels, tool-button
// labels, scroll-bar parts, the size grip and shaped frames, with tag colours on a sentinel canvas.
#include <QComboBox>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QTextEdit>

#include "tests/qtmanager/SpectrumStyleFixture.h"

namespace spectrumtest {
namespace {

using TQADMQtManager::QSpectrumStyle;
using TQADMQtManager::QStyleSelector;

// Distinct exact colours, so Find can pick out label text and icon pixels by equality.
const QColor kText(5, 6, 7);
const QColor kIcon(9, 200, 9);

// Fixture that stores the crisp font in fFont, so the painter in Draw and the font metrics in
// Button measure with the same font.
class SpectrumControls : public SpectrumStyleTest {
protected:
    void SetUp() override {
        SpectrumStyleTest::SetUp();
        Access::SetTagColours();
        fFont = CrispFont();
    }

    // Sizes the canvas from the option rect exactly as the complex-control fixture does.
    QImage Draw(QStyle::ControlElement element, const QStyleOption& option, const QWidget* widget = nullptr) {
        QImage image = Canvas(option.rect.right() + 1, option.rect.bottom() + 1);
        QPainter painter(&image);
        painter.setFont(fFont);
        Style()->drawControl(element, &option, &painter, widget);
        return image;
    }

    // An 80 x 24 button whose ButtonText is kText. Its font metrics come from fFont, so label
    // layout matches what is painted.
    QStyleOptionButton Button(const QString& text, QStyle::State state) const {
        QStyleOptionButton button;
        button.rect = QRect(0, 0, 80, 24);
        button.state = state;
        button.text = text;
        button.fontMetrics = QFontMetrics(fFont);
        button.palette.setColor(QPalette::ButtonText, kText);
        return button;
    }

    QFont fFont;
};

// How many pixels have exactly this colour, and the columns/rows they span.
struct Pixels {
    int count = 0;
    QRect bounds;
};
// Counts the pixels that exactly match the colour and unites them into a bounding rect. The rect
// stays empty when nothing matches.
Pixels Find(const QImage& image, const QColor& color) {
    Pixels found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != color) continue;
            ++found.count;
            found.bounds = found.bounds.united(QRect(x, y, 1, 1));
        }
    }
    return found;
}

// A square icon of one solid colour, so every icon pixel is kIcon and its bounds show exactly
// where it was drawn.
QIcon SolidIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(kIcon);
    return QIcon(pixmap);
}

// A hovered bevel shows entry 1 in both body and frame. Focus shows up in the body at (40,12), not
// only at the frame.
TEST_F(SpectrumControls, PushButtonBevelIsTheButtonFrameUnlessFlat) {
    const QImage bevel = Draw(QStyle::CE_PushButtonBevel, Button("OK", kHover));
    EXPECT_EQ(bevel.pixelColor(40, 12), Access::Tag(Access::kButtonBody, 1));
    EXPECT_EQ(bevel.pixelColor(40, 1), Access::Tag(Access::kButtonFrame, 1));
    EXPECT_EQ(Draw(QStyle::CE_PushButtonBevel, Button("OK", kFocus)).pixelColor(40, 12), Access::TagFocus())
        << "the bevel shows focus in its body";

    QStyleOptionButton flat = Button("OK", kPressed);
    flat.features = QStyleOptionButton::Flat;
    // A flat button draws no bevel, even when pressed.
    EXPECT_EQ(InkRows(Draw(QStyle::CE_PushButtonBevel, flat)), 0);
    QStyleOption plain;
    plain.rect = QRect(0, 0, 80, 24);
    plain.state = kEnabled;
    // A plain QStyleOption is not a button option, and both bevel and label must leave no ink.
    EXPECT_EQ(InkRows(Draw(QStyle::CE_PushButtonBevel, plain)), 0) << "a foreign option draws nothing";
    EXPECT_EQ(InkRows(Draw(QStyle::CE_PushButtonLabel, plain)), 0);
}

TEST_F(SpectrumControls, PushButtonLabelsTakeTheirStatesTextColour) {
    QPushButton modal;
    // The "_tqadm_ismodalbutton" property on the widget selects the modal rows' text colours.
    modal.setProperty("_tqadm_ismodalbutton", true);
    struct Case {
        const char* name;
        QStyle::State state;
        bool flat;
        const QWidget* widget;
        QColor text;
    };
    // Focus alone gives FocusText, but adding Sunken or Flat returns to kText. A modal button
    // shows the window colour when hovered or pressed, and FocusText when it also has focus.
    const Case cases[] = {
        {"normal", kEnabled, false, nullptr, kText},
        {"hovered", kHover, false, nullptr, kText},
        {"focused", kFocus, false, nullptr, Access::FocusText()},
        {"focused and pressed", kFocus | QStyle::State_Sunken, false, nullptr, kText},
        {"focused, flat", kFocus, true, nullptr, kText},
        {"modal, hovered", kHover, false, &modal, Access::TagWindow()},
        {"modal, pressed", kFocus | QStyle::State_Sunken, false, &modal, Access::TagWindow()},
        {"modal, hovered and focused", kFocus | QStyle::State_MouseOver, false, &modal, Access::FocusText()},
        {"modal, normal", kEnabled, false, &modal, kText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStyleOptionButton button = Button("Wide", c.state);
        if (c.flat) button.features = QStyleOptionButton::Flat;
        const QImage image = Draw(QStyle::CE_PushButtonLabel, button, c.widget);
        const Pixels text = Find(image, c.text);
        // More than 10 text pixels, with their centre within 2 of x = 40, the middle of the
        // 80-wide button.
        EXPECT_GT(text.count, 10);
        EXPECT_NEAR(text.bounds.center().x(), 40, 2) << "centred";
        // The other of kText and FocusText must not appear at all, so a label mixing both colours
        // fails.
        EXPECT_EQ(Find(image, c.text == kText ? Access::FocusText() : kText).count, 0);
    }
}

// Pressing a flat button moves its label down exactly one pixel.
TEST_F(SpectrumControls, FlatButtonLabelsMoveDownWhilePressed) {
    QStyleOptionButton flat = Button("Wide", kEnabled);
    flat.features = QStyleOptionButton::Flat;
    const QRect up = Find(Draw(QStyle::CE_PushButtonLabel, flat), kText).bounds;
    flat.state = kPressed;
    const QRect down = Find(Draw(QStyle::CE_PushButtonLabel, flat), kText).bounds;
    EXPECT_EQ(down, up.translated(0, 1));

    QStyleOptionButton raised = Button("Wide", kPressed);
    // A pressed non-flat button keeps its label where the unpressed flat one drew it.
    EXPECT_EQ(Find(Draw(QStyle::CE_PushButtonLabel, raised), kText).bounds, up) << "other buttons stay put";
}

TEST_F(SpectrumControls, PushButtonIconAndTextAreCentredAsOneGroup) {
    QStyleOptionButton button = Button("OK", kEnabled);
    button.icon = SolidIcon(16);
    button.iconSize = QSize(16, 16);
    const QImage image = Draw(QStyle::CE_PushButtonLabel, button);
    // Icon, 4-pixel gap and text are centred as one block. With a text width of 14, left = (80 -
    // 16 - 18) / 2 = 23. The icon's top is (24 - 16) / 2 = 4.
    const int textWidth = button.fontMetrics.size(Qt::TextShowMnemonic, button.text).width();
    const int left = (80 - 16 - (textWidth + 4)) / 2;
    const Pixels icon = Find(image, kIcon);
    EXPECT_EQ(icon.bounds, QRect(left, 4, 16, 16));
    const Pixels text = Find(image, kText);
    // The text starts after the gap, allowing up to 2 pixels of side bearing.
    EXPECT_GE(text.bounds.left(), left + 16 + 4) << "a 4-pixel gap";
    EXPECT_LE(text.bounds.left(), left + 16 + 4 + 2);

    button.direction = Qt::RightToLeft;
    // Right to left, the icon's left edge becomes 80 - left - 16.
    EXPECT_EQ(Find(Draw(QStyle::CE_PushButtonLabel, button), kIcon).bounds, QRect(80 - left - 16, 4, 16, 16))
        << "mirrored";
}

TEST_F(SpectrumControls, PushButtonLabelsAreNeverShortened) {
    // The recording device captures the strings drawn, so the whole label must reach it even
    // though the button is only 40 wide.
    RecordingDevice device(200, 40);
    QStyleOptionButton button = Button("A label far wider than its button", kEnabled);
    button.rect = QRect(0, 0, 40, 24);
    QPainter painter(&device);
    Style()->drawControl(QStyle::CE_PushButtonLabel, &button, &painter, nullptr);
    painter.end();
    EXPECT_EQ(device.AllText(), button.text);
}

TEST_F(SpectrumControls, ToolButtonLabelsPlaceIconAndTextByStyle) {
    QStyleOptionToolButton button;
    button.rect = QRect(0, 0, 60, 30);
    button.state = kEnabled;
    button.icon = SolidIcon(16);
    button.iconSize = QSize(16, 16);
    button.text = QStringLiteral("Go");
    button.font = fFont;
    button.palette.setColor(QPalette::ButtonText, kText);

    button.toolButtonStyle = Qt::ToolButtonIconOnly;
    // Icon only: the icon is centred, giving (60 - 16) / 2 = 22 and (30 - 16) / 2 = 7.
    EXPECT_EQ(Find(Draw(QStyle::CE_ToolButtonLabel, button), kIcon).bounds, QRect(22, 7, 16, 16));

    button.toolButtonStyle = Qt::ToolButtonTextBesideIcon;
    QImage beside = Draw(QStyle::CE_ToolButtonLabel, button);
    // Beside: the icon area is 23 wide, so the icon sits at (23 - 16) / 2 = 3, and the text starts
    // at 24 or later.
    EXPECT_EQ(Find(beside, kIcon).bounds, QRect(3, 7, 16, 16)) << "centred in an area 7 wider than the icon";
    EXPECT_GE(Find(beside, kText).bounds.left(), 16 + 8);
    button.direction = Qt::RightToLeft;
    beside = Draw(QStyle::CE_ToolButtonLabel, button);
    // Right to left, the icon area starts at 60 - 23 = 37, putting the icon at 40. The text must
    // end before x = 36.
    EXPECT_EQ(Find(beside, kIcon).bounds, QRect(60 - 23 + 3, 7, 16, 16)) << "the icon area mirrored";
    EXPECT_LT(Find(beside, kText).bounds.right(), 60 - 16 - 8);
    button.direction = Qt::LeftToRight;

    button.toolButtonStyle = Qt::ToolButtonTextUnderIcon;
    const QImage under = Draw(QStyle::CE_ToolButtonLabel, button);
    // Under: the icon area is 21 tall, so its top is (21 - 16) / 2 = 2 and the text starts at row
    // 21 or below.
    EXPECT_EQ(Find(under, kIcon).bounds.top(), 2) << "centred in an area 5 taller than the icon";
    EXPECT_GE(Find(under, kText).bounds.top(), 21);

    button.toolButtonStyle = Qt::ToolButtonTextOnly;
    const QImage textOnly = Draw(QStyle::CE_ToolButtonLabel, button);
    EXPECT_EQ(Find(textOnly, kIcon).count, 0);
    // Text only: no icon pixels, and the text is centred near x = 30.
    EXPECT_NEAR(Find(textOnly, kText).bounds.center().x(), 30, 2);
}

TEST_F(SpectrumControls, SizeGripPictureSitsItsSizeInFromTheCorner) {
    QStyleOptionSizeGrip grip;
    grip.rect = QRect(0, 0, 15, 15);
    grip.corner = Qt::BottomRightCorner;
    grip.state = kEnabled;
    const QImage image = Draw(QStyle::CE_SizeGrip, grip);
    QRect ink;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            if (HasInk(image, x, y)) ink = ink.united(QRect(x, y, 1, 1));
        }
    }
    ASSERT_FALSE(ink.isEmpty());
    // For the 15 x 15 grip, right - 10 = 4 and bottom - 10 = 4. All ink must lie within columns
    // and rows 4..13.
    EXPECT_TRUE(QRect(4, 4, 10, 10).contains(ink)) << "the picture's top-left at (right - 10, bottom - 10)";
}

TEST_F(SpectrumControls, ScrollBarButtonsAreOnlyAShortArrow) {
    struct Case {
        const char* name;
        QStyle::ControlElement element;
        bool horizontal;
        Qt::LayoutDirection direction;
        Qt::ArrowType arrow;
    };
    // Right to left flips only the horizontal add button to a left arrow; vertical buttons keep
    // their direction.
    const Case cases[] = {
        {"vertical add", QStyle::CE_ScrollBarAddLine, false, Qt::LeftToRight, Qt::DownArrow},
        {"vertical sub", QStyle::CE_ScrollBarSubLine, false, Qt::LeftToRight, Qt::UpArrow},
        {"horizontal add", QStyle::CE_ScrollBarAddLine, true, Qt::LeftToRight, Qt::RightArrow},
        {"horizontal sub", QStyle::CE_ScrollBarSubLine, true, Qt::LeftToRight, Qt::LeftArrow},
        {"horizontal add, right to left", QStyle::CE_ScrollBarAddLine, true, Qt::RightToLeft, Qt::LeftArrow},
        {"vertical add, right to left", QStyle::CE_ScrollBarAddLine, false, Qt::RightToLeft, Qt::DownArrow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStyleOptionSlider bar;
        bar.rect = QRect(0, 0, 11, 11);
        bar.state = kHover | (c.horizontal ? QStyle::State_Horizontal : QStyle::State_None);
        bar.orientation = c.horizontal ? Qt::Horizontal : Qt::Vertical;
        bar.direction = c.direction;
        const QImage drawn = Draw(c.element, bar);
        // Inset (11 - 9) / 2 = 1; 0.4 of the 9-pixel thickness along the bar, centred.
        const QRectF box = c.horizontal ? QRectF(5.5 - 1.8, 1, 3.6, 9) : QRectF(1, 5.5 - 1.8, 9, 3.6);
        QImage expected = Canvas(11, 11);
        QPainter painter(&expected);
        Style()->DrawArrow(box, c.arrow, &bar, &painter, true);
        painter.end();
        EXPECT_GT(InkRows(drawn), 0);
        // The whole image must equal the lone arrow, so any extra body or frame paint fails the
        // test.
        EXPECT_EQ(drawn, expected) << "nothing but the arrow";
    }
}

TEST_F(SpectrumControls, ScrollBarThumbsAreRoundedAndPagesDrawNothing) {
    struct Case {
        QStyle::State state;
        int entry;
    };
    // Each state maps to the tag entry its thumb body must show: 0 enabled, 1 hover, 2 disabled.
    for (const Case& c : {Case{kEnabled, 0}, Case{kHover, 1}, Case{kDisabled, 2}}) {
        SCOPED_TRACE(c.entry);
        QStyleOptionSlider thumb;
        thumb.rect = QRect(0, 0, 9, 30);
        thumb.state = c.state;
        const QImage image = Draw(QStyle::CE_ScrollBarSlider, thumb);
        EXPECT_EQ(image.pixelColor(4, 15), Access::Tag(Access::kScrollBarBody, c.entry));
        // The body colour reaching column 0 shows no outline pen was drawn; a corner pixel without
        // it shows the rounding.
        EXPECT_EQ(image.pixelColor(0, 15), Access::Tag(Access::kScrollBarBody, c.entry)) << "no pen";
        EXPECT_NE(image.pixelColor(0, 0), Access::Tag(Access::kScrollBarBody, c.entry)) << "rounded";
    }
    QStyleOption plain;
    plain.rect = QRect(0, 0, 9, 30);
    plain.state = kEnabled;
    EXPECT_EQ(InkRows(Draw(QStyle::CE_ScrollBarSlider, plain)), 0) << "a foreign option draws nothing";

    QStyleOptionSlider bar;
    bar.rect = QRect(0, 0, 13, 40);
    bar.state = kHover;
    // Page areas and the first and last elements draw nothing, even when hovered.
    for (QStyle::ControlElement element : {QStyle::CE_ScrollBarAddPage, QStyle::CE_ScrollBarSubPage,
                                           QStyle::CE_ScrollBarFirst, QStyle::CE_ScrollBarLast}) {
        EXPECT_EQ(InkRows(Draw(element, bar)), 0) << element;
    }
}

TEST_F(SpectrumControls, ReadOnlyTextViewsNeverShowFocusInTheirFrame) {
    QStyleOptionFrame frame;
    frame.rect = QRect(0, 0, 40, 22);
    frame.state = kFocus;
    frame.frameShape = QFrame::StyledPanel;
    frame.lineWidth = 1;
    QTextEdit editable;
    QTextEdit readOnly;
    readOnly.setReadOnly(true);
    // A focused frame shows the focus colour on its top edge for an editable text edit. A
    // read-only one keeps the normal frame entry 0.
    EXPECT_EQ(Draw(QStyle::CE_ShapedFrame, frame, &editable).pixelColor(20, 1), Access::TagFocus());
    EXPECT_EQ(Draw(QStyle::CE_ShapedFrame, frame, &readOnly).pixelColor(20, 1), Access::Tag(Access::kControlFrame, 0));
}

// On the real schemes: a focused push button, light and dark.
TEST_F(SpectrumControls, PushButtonOnTheLightAndDarkSchemes) {
    struct Case {
        double brightness;
        int body;
        QColor focus;
    };
    // Brightness 1.0 is the light scheme and 0.5 the dark one. Each row gives the body grey of an
    // unfocused button and the frame colour at (40,1) of a focused one.
    for (const Case& c : {Case{1.0, 240, QColor(20, 117, 228)}, Case{0.5, 83, QColor(69, 160, 245)}}) {
        SCOPED_TRACE(c.brightness);
        QSpectrumStyle::SetupUIColorScheme(c.brightness);
        EXPECT_EQ(Draw(QStyle::CE_PushButtonBevel, Button("OK", kEnabled)).pixelColor(40, 12),
                  QColor(c.body, c.body, c.body));
        EXPECT_EQ(Draw(QStyle::CE_PushButtonBevel, Button("OK", kFocus)).pixelColor(40, 1), c.focus);
    }
}

}  // namespace
}  // namespace spectrumtest

namespace spectrumtest {
namespace {

TEST_F(SpectrumControls, ComboBoxLabelsAreShortenedAndEditableOnesLeaveTheTextToTheirField) {
    QComboBox combo;
    // The combo box is given the host style, so render paints its label through it.
    combo.setStyle(Style());
    combo.addItem(QStringLiteral("A current text far wider than the combo box"));
    combo.resize(100, 22);
    RecordingDevice device(100, 22);
    // Rendering without DrawChildren leaves child widgets out, so any recorded text came from the
    // combo box's own painting.
    combo.render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const QString shown = device.AllText();
    ASSERT_FALSE(shown.isEmpty());
    // The long current text is elided and ends in U+2026, and what precedes the ellipsis is a
    // prefix of the full text.
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(combo.currentText().startsWith(shown.left(shown.size() - 1)));

    combo.setEditable(true);
    RecordingDevice editable(100, 22);
    combo.render(&editable, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    // Once the combo box is editable, the style draws no label text, because that text belongs to
    // the line edit child.
    EXPECT_TRUE(editable.AllText().isEmpty()) << "the line edit shows the text";
}

}  // namespace
}  // namespace spectrumtest
