// The widgets of the plug-in's dialogs painted by the host look as they paint themselves (no
// common-style fallback on their parts), and the style's elements painted into an image while a
// real widget is named: the painter's device is never taken for that widget.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOption>

#include <memory>

#include "tests/qtmanager/SpectrumStyleFixture.h"

namespace spectrumtest {
namespace {

// Each test paints on the host look with the tag colour scheme in place, so the colour of a
// grabbed pixel names the colour set and entry that painted it.
class SpectrumWidgets : public SpectrumStyleTest {
protected:
    void SetUp() override {
        // The base SetUp comes first: the library's application and its style must exist before
        // the tag colours are written into the style's scheme.
        SpectrumStyleTest::SetUp();
        Access::SetTagColours();
    }

    // The widget on the host look, at a fixed size, as it paints itself.
    QImage Grab(QWidget* widget, QSize size) {
        // The style is set before the resize and the grab, so the widget's own paint event, not a
        // hand-built style option, decides which parts the host look draws.
        widget->setStyle(Style());
        widget->resize(size);
        // Every grab is converted to one fixed format, so pixelColor reads all images the same way
        // whatever format the grabbed pixmap had.
        return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
};

// Scans every pixel row by row and stops at the first exact match; QColor equality includes alpha.
// An empty image gives false.
bool Contains(const QImage& image, const QColor& color) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color) return true;
        }
    }
    return false;
}

// The probe points depend on the style's geometry at these fixed sizes. For example, the 100x22
// spin box has its up button at the left, so (3, 5) must be entry 0 of the control body and column
// 17 the control frame of the separator. A change in layout moves these points.
TEST_F(SpectrumWidgets, DialogWidgetsPaintTheirPartsInTheHostLook) {
    QSpinBox spin;
    const QImage spinImage = Grab(&spin, QSize(100, 22));
    EXPECT_EQ(spinImage.pixelColor(3, 5), Access::Tag(Access::kControlBody, 0)) << "the up button at the left";
    EXPECT_EQ(spinImage.pixelColor(17, 5), Access::Tag(Access::kControlFrame, 0)) << "the separator";

    QSlider slider(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.setValue(50);
    const QImage sliderImage = Grab(&slider, QSize(100, 16));
    EXPECT_EQ(sliderImage.pixelColor(20, 7), Access::Tag(Access::kSliderGroove, 0));
    // The handle's place depends on the value of 50, so the whole image is searched for the
    // indicator colour instead of one pixel.
    EXPECT_TRUE(Contains(sliderImage, Access::Tag(Access::kIndicator, 0))) << "the handle";

    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, 100);
    // The value stays at its default of 0, so the thumb, sized from the page step of 10 against
    // the range 0..100, sits at the top. Row 18 falls on the thumb and row 50 on the track below
    // it.
    bar.setPageStep(10);
    const QImage barImage = Grab(&bar, QSize(13, 100));
    EXPECT_EQ(barImage.pixelColor(6, 18), Access::Tag(Access::kScrollBarBody, 0)) << "the thumb";
    EXPECT_EQ(barImage.pixelColor(6, 50), Access::Tag(Access::kControlBody, 0)) << "the track";

    QPushButton button(QStringLiteral("OK"));
    const QImage buttonImage = Grab(&button, QSize(80, 26));
    EXPECT_EQ(buttonImage.pixelColor(4, 13), Access::Tag(Access::kButtonBody, 0));
    EXPECT_EQ(buttonImage.pixelColor(40, 1), Access::Tag(Access::kButtonFrame, 0));

    QComboBox combo;
    combo.addItem(QStringLiteral("One"));
    const QImage comboImage = Grab(&combo, QSize(100, 22));
    EXPECT_EQ(comboImage.pixelColor(60, 4), Access::Tag(Access::kControlBody, 0));

    QLineEdit edit;
    const QImage editImage = Grab(&edit, QSize(100, 22));
    EXPECT_EQ(editImage.pixelColor(50, 1), Access::Tag(Access::kControlFrame, 0));

    QCheckBox check(QStringLiteral("Check"));
    check.setChecked(true);
    EXPECT_TRUE(Contains(Grab(&check, QSize(100, 20)), Access::Tag(Access::kIndicator, 0)));
    QRadioButton radio(QStringLiteral("Radio"));
    // The radio button is unchecked, so only the window-coloured inside of its ring is looked for.
    EXPECT_TRUE(Contains(Grab(&radio, QSize(100, 20)), Access::TagWindow())) << "the ring's window-coloured inside";

    QGroupBox group(QStringLiteral("Group"));
    EXPECT_TRUE(Contains(Grab(&group, QSize(120, 60)), Access::Tag(Access::kFrame, 0)));
}

// Real widgets are named while the painter's device is an image. The texts are wider than the
// 100-pixel rectangle and the _tqadm_texttabulation property is set, so the style takes the paths
// that read the widget. The test only asks that something was inked.
TEST_F(SpectrumWidgets, PaintingIntoAnImageForARealWidgetIsSafe) {
    QComboBox combo;
    combo.addItem(QStringLiteral("A combo text much wider than its field"));
    combo.setProperty("_tqadm_texttabulation", QVariantList{20, 40});
    QPushButton button(QStringLiteral("A button text much wider than its button"));
    button.setProperty("_tqadm_texttabulation", QVariantList{20, 40});

    QImage image = Canvas(100, 22);
    QPainter painter(&image);
    QStyleOptionComboBox comboOption;
    comboOption.initFrom(&combo);
    comboOption.rect = QRect(0, 0, 100, 22);
    comboOption.currentText = combo.currentText();
    comboOption.frame = true;
    comboOption.subControls = QStyle::SC_All;
    // The combo box is drawn in two calls, as QComboBox paints itself: the frame and sub-controls
    // first, then the label on top.
    Style()->drawComplexControl(QStyle::CC_ComboBox, &comboOption, &painter, &combo);
    Style()->drawControl(QStyle::CE_ComboBoxLabel, &comboOption, &painter, &combo);
    QStyleOptionButton buttonOption;
    buttonOption.initFrom(&button);
    buttonOption.rect = QRect(0, 0, 100, 22);
    buttonOption.text = button.text();
    Style()->drawControl(QStyle::CE_PushButton, &buttonOption, &painter, &button);
    // The painter is ended before the image is read, so every drawn pixel is in the image.
    painter.end();
    // InkRows counts the rows that hold any pixel other than the sentinel, so a result above 0
    // means that some routine drew.
    EXPECT_GT(InkRows(image), 0);
}

}  // namespace
}  // namespace spectrumtest
