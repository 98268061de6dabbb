// The host look's metrics, contents sizes, hints, layout spacing, sub-element rectangles and
// disabled icons, as tables, and real widgets at the sizes they give.
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSpinBox>
#include <QStyleOption>
#include <QTabBar>
#include <QVBoxLayout>

#include "tests/qtmanager/SpectrumStyleFixture.h"
#include "tests/qtmanager/TestWidgetClasses.h"

namespace spectrumtest {
namespace {

using TQADMQtManager::QSpectrumStyle;
using TQADMQtManager::QStyleSelector;
using TQADMQtManager::QtManager;

// Builds a rectangle from inclusive corners, so R(82, 7, 94, 11) is 13 wide and 5 high.
QRect R(int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right, bottom)); }

// Adds nothing to the shared fixture, which supplies Style().
class SpectrumMetrics : public SpectrumStyleTest {};

TEST_F(SpectrumMetrics, PixelMetricsWithoutAnOption) {
    // The warning macros let the table name the deprecated margin and spacing metrics without
    // deprecation warnings.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const std::pair<QStyle::PixelMetric, int> cases[] = {
        {QStyle::PM_ButtonDefaultIndicator, 0}, {QStyle::PM_ButtonShiftHorizontal, 0},
        {QStyle::PM_ButtonShiftVertical, 0},    {QStyle::PM_MenuButtonIndicator, 12},
        {QStyle::PM_DefaultFrameWidth, 2},      {QStyle::PM_SpinBoxFrameWidth, 2},
        {QStyle::PM_ComboBoxFrameWidth, 2},     {QStyle::PM_ScrollBarExtent, 13},
        {QStyle::PM_ScrollBarSliderMin, 13},    {QStyle::PM_SliderThickness, 16},
        {QStyle::PM_SliderControlThickness, 12}, {QStyle::PM_SliderLength, 12},
        {QStyle::PM_SliderTickmarkOffset, 5},   {QStyle::PM_ProgressBarChunkWidth, 1},
        {QStyle::PM_MenuPanelWidth, 1},         {QStyle::PM_HeaderMargin, 1},
        {QStyle::PM_MenuScrollerHeight, 0},     {QStyle::PM_MenuHMargin, 0},
        {QStyle::PM_MenuVMargin, 0},            {QStyle::PM_MenuTearoffHeight, 0},
        {QStyle::PM_IndicatorWidth, 14},        {QStyle::PM_IndicatorHeight, 14},
        {QStyle::PM_ExclusiveIndicatorWidth, 14}, {QStyle::PM_ExclusiveIndicatorHeight, 14},
        {QStyle::PM_HeaderMarkSize, 14},        {QStyle::PM_HeaderGripMargin, 4},
        {QStyle::PM_RadioButtonLabelSpacing, 4}, {QStyle::PM_TabBarTabShiftHorizontal, 0},
        {QStyle::PM_TabBarTabShiftVertical, 0}, {QStyle::PM_DefaultTopLevelMargin, 15},
        {QStyle::PM_SizeGripSize, 15},          {QStyle::PM_DefaultChildMargin, 9},
        {QStyle::PM_DefaultLayoutSpacing, 5},   {QStyle::PM_CheckBoxLabelSpacing, 5},
        {QStyle::PM_LayoutHorizontalSpacing, -1}, {QStyle::PM_LayoutVerticalSpacing, -1},
    };
    QT_WARNING_POP
    for (const auto& c : cases) {
        // With no option and no widget these are the answers any widget gets by default; the two
        // layout spacing metrics are -1, so gaps come from layoutSpacing for each pair, as tested
        // below.
        EXPECT_EQ(Style()->pixelMetric(c.first), c.second) << "metric " << c.first;
    }
}

TEST_F(SpectrumMetrics, MetricsThatDependOnTheOption) {
    QStyleOptionSlider slider;
    slider.orientation = Qt::Horizontal;
    slider.rect = QRect(0, 0, 100, 10);
    // A horizontal slider 10 high caps the handle length, and the control thickness with it, at 10
    // and gives a tick offset of 3.
    EXPECT_EQ(Style()->pixelMetric(QStyle::PM_SliderLength, &slider), 10) << "capped by the slider's thickness";
    EXPECT_EQ(Style()->pixelMetric(QStyle::PM_SliderControlThickness, &slider), 10);
    EXPECT_EQ(Style()->pixelMetric(QStyle::PM_SliderTickmarkOffset, &slider), 3);
    slider.orientation = Qt::Vertical;
    // Vertical, the thickness is the rectangle's width of 100, so the default 12 is no longer
    // capped.
    EXPECT_EQ(Style()->pixelMetric(QStyle::PM_SliderLength, &slider), 12) << "a vertical slider is 100 wide";
    // Version 0 makes the style ignore the option and answer the default.
    slider.version = 0;
    slider.orientation = Qt::Horizontal;
    EXPECT_EQ(Style()->pixelMetric(QStyle::PM_SliderLength, &slider), 12) << "a wrong version counts as no option";

    QStyleOptionButton button;
    button.features = QStyleOptionButton::Flat;
    // Only a flat button reports a vertical shift of 1.
    EXPECT_EQ(Style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &button), 1);
    button.features = QStyleOptionButton::None;
    EXPECT_EQ(Style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &button), 0);

    QScrollArea area;
    QScrollBar standalone;
    // No option is given, so the widget alone decides: 11 for a scroll area's own bar, 13 for a
    // bar on its own.
    EXPECT_EQ(Style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area.verticalScrollBar()), 11);
    EXPECT_EQ(Style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &standalone), 13);
}

TEST_F(SpectrumMetrics, PushButtonSizes) {
    QStyleOptionButton option;
    option.text = QStringLiteral("OK");
    option.fontMetrics = QFontMetrics(QApplication::font());
    const QSize contents(option.fontMetrics.horizontalAdvance(option.text), option.fontMetrics.height());
    // QCommonStyle's answer, called past the override with no widget, is the base the expected
    // sizes are built from.
    const QSize base = Style()->QCommonStyle::sizeFromContents(QStyle::CT_PushButton, &option, contents, nullptr);

    QDialog modal;
    // Each button is owned by its parent and deleted with it; the parent's kind picks the padding
    // and minimum.
    auto* onModal = new QPushButton(&modal);
    QWidget panel(nullptr, Qt::Popup);
    auto* onPanel = new QPushButton(&panel);
    qTQADM::TQADM_MessageDialog message;
    auto* onMessage = new QPushButton(&message);

    const QSize modalSize = Style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, onModal);
    // On a dialog the width is padded by 12 with a minimum of 92, and the height at least 26.
    EXPECT_EQ(modalSize, QSize(std::max(base.width() + 12, 92), std::max(base.height(), 26)));
    const QSize panelSize = Style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, onPanel);
    // In a popup the width is padded by 8 with a minimum of 75, and the height is 4 less with a
    // minimum of 23.
    EXPECT_EQ(panelSize, QSize(std::max(base.width() + 8, 75), std::max(base.height() - 4, 23)));
    const QSize messageSize = Style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, onMessage);
    // In the message dialog the width is padded by 12 with a minimum of 82, and the height is 4
    // less with a minimum of 22.
    EXPECT_EQ(messageSize, QSize(std::max(base.width() + 12, 82), std::max(base.height() - 4, 22)));

    // Without text: no minimum width, at least 26 high.
    option.text.clear();
    // With the text cleared the width is the base width with no padding or minimum, and the height
    // at least 26.
    const QSize iconOnly = Style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(16, 16), onModal);
    const QSize iconBase = Style()->QCommonStyle::sizeFromContents(QStyle::CT_PushButton, &option, QSize(16, 16), nullptr);
    EXPECT_EQ(iconOnly, QSize(iconBase.width(), std::max(iconBase.height(), 26)));
}

TEST_F(SpectrumMetrics, ContentsSizesOfFieldsMenusAndGrips) {
    QStyleOptionComboBox combo;
    combo.frame = true;
    // For 5-high contents a framed combo box is 22 high and one without a frame 18.
    EXPECT_EQ(Style()->sizeFromContents(QStyle::CT_ComboBox, &combo, QSize(50, 5)).height(), 22);
    combo.frame = false;
    EXPECT_EQ(Style()->sizeFromContents(QStyle::CT_ComboBox, &combo, QSize(50, 5)).height(), 18);
    QStyleOptionSpinBox spin;
    spin.frame = true;
    EXPECT_EQ(Style()->sizeFromContents(QStyle::CT_SpinBox, &spin, QSize(50, 5)).height(), 22);
    QStyleOptionFrame frame;
    frame.lineWidth = 1;
    // A line edit with a line width of 1 is 22 high and one with 0 is 18, as for the combo box.
    EXPECT_EQ(Style()->sizeFromContents(QStyle::CT_LineEdit, &frame, QSize(50, 5)).height(), 22);
    frame.lineWidth = 0;
    EXPECT_EQ(Style()->sizeFromContents(QStyle::CT_LineEdit, &frame, QSize(50, 5)).height(), 18);
    frame.version = 2;  // an older frame option counts as none
    EXPECT_EQ(Style()->sizeFromContents(QStyle::CT_LineEdit, &frame, QSize(50, 5)),
              Style()->QCommonStyle::sizeFromContents(QStyle::CT_LineEdit, &frame, QSize(50, 5), nullptr));

    QStyleOptionToolButton tool;
    // A tool button around a 16 x 16 icon is 22 square.
    EXPECT_EQ(Style()->sizeFromContents(QStyle::CT_ToolButton, &tool, QSize(16, 16)), QSize(22, 22));
    QWidget mini;
    // The widget property set to 2 makes the tool button 20 square.
    mini.setProperty("_tqadm_buttonstylehint", 2);
    EXPECT_EQ(Style()->sizeFromContents(QStyle::CT_ToolButton, &tool, QSize(16, 16), &mini), QSize(20, 20));

    QStyleOptionMenuItem item;
    item.fontMetrics = QFontMetrics(QApplication::font());
    item.menuItemType = QStyleOptionMenuItem::Separator;
    // A separator is 5 x 5 whatever the contents.
    EXPECT_EQ(Style()->sizeFromContents(QStyle::CT_MenuItem, &item, QSize(300, 3)), QSize(5, 5));
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.maxIconWidth = 10;
    // A normal item is icon width plus contents plus 36 wide, for example 10 + 60 + 36 = 106, and
    // six rows taller than the font.
    EXPECT_EQ(Style()->sizeFromContents(QStyle::CT_MenuItem, &item, QSize(60, 3)),
              QSize(10 + 60 + 36, item.fontMetrics.height() + 6));
    item.menuItemType = QStyleOptionMenuItem::SubMenu;
    // A sub-menu item is 12 columns wider than a normal one.
    EXPECT_EQ(Style()->sizeFromContents(QStyle::CT_MenuItem, &item, QSize(60, 3)).width(), 10 + 60 + 48);

    // With no option the size grip is 15 square, the PM_SizeGripSize value.
    EXPECT_EQ(Style()->sizeFromContents(QStyle::CT_SizeGrip, nullptr, QSize(3, 3)), QSize(15, 15));
}

TEST_F(SpectrumMetrics, StyleHints) {
    const std::pair<QStyle::StyleHint, int> cases[] = {
        {QStyle::SH_EtchDisabledText, 0}, {QStyle::SH_ComboBox_Popup, 0}, {QStyle::SH_Menu_Scrollable, 0},
        {QStyle::SH_SpinControls_DisableOnBounds, 0}, {QStyle::SH_DialogButtonBox_ButtonsHaveIcons, 0},
        {QStyle::SH_ComboBox_ListMouseTracking, 1}, {QStyle::SH_Slider_AbsoluteSetButtons, 1},
        {QStyle::SH_ItemView_ShowDecorationSelected, 1}, {QStyle::SH_DialogButtonLayout, 1},
        {QStyle::SH_Header_ArrowAlignment, Qt::AlignRight}, {QStyle::SH_SpinBox_KeyPressAutoRepeatRate, 50},
        {QStyle::SH_SpinBox_ClickAutoRepeatRate, 50}, {QStyle::SH_SpinBox_ClickAutoRepeatThreshold, 300},
        {QStyle::SH_ComboBox_PopupFrameStyle, 18}, {QStyle::SH_TabBar_Alignment, Qt::AlignCenter},
    };
    // No option or widget is given, so these are the defaults.
    for (const auto& c : cases) EXPECT_EQ(Style()->styleHint(c.first), c.second) << "hint " << c.first;
    QTabBar tabs;
    tabs.setDocumentMode(true);
    // A tab bar in document mode aligns its tabs left instead of centred.
    EXPECT_EQ(Style()->styleHint(QStyle::SH_TabBar_Alignment, nullptr, &tabs), Qt::AlignLeft);
    // The custom hint follows the static flag: 0 before it is set, 1 after.
    EXPECT_EQ(Style()->styleHint(QSpectrumStyle::kSliderButtonsOnSameSideHint), 0);
    QStyleSelector::sSliderButtonsOnSameSide = true;
    EXPECT_EQ(Style()->styleHint(QSpectrumStyle::kSliderButtonsOnSameSideHint), 1);
}

TEST_F(SpectrumMetrics, LayoutSpacingByControlTypes) {
    struct Case {
        QSizePolicy::ControlType first;
        QSizePolicy::ControlType second;
        int spacing;
    };
    // Spacing depends on the pair: 5 between a push button and a line edit, 15 with a button box
    // on either side, 10 for the label, frame, group box, check box and tab widget pairs, and the
    // same in both orientations.
    const Case cases[] = {
        {QSizePolicy::PushButton, QSizePolicy::LineEdit, 5},
        {QSizePolicy::ButtonBox, QSizePolicy::LineEdit, 15},
        {QSizePolicy::Frame, QSizePolicy::ButtonBox, 15},
        {QSizePolicy::Label, QSizePolicy::Frame, 10},
        {QSizePolicy::GroupBox, QSizePolicy::Label, 10},
        {QSizePolicy::CheckBox, QSizePolicy::TabWidget, 10},
    };
    for (const Case& c : cases) {
        for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            EXPECT_EQ(Style()->layoutSpacing(c.first, c.second, orientation), c.spacing) << c.first << " " << c.second;
        }
    }
}

TEST_F(SpectrumMetrics, SubElementRectangles) {
    QStyleOption plain;
    plain.rect = QRect(3, 4, 50, 20);
    // The push-button and combo-box focus rectangles are the whole rectangle, while the item-view
    // one is empty.
    EXPECT_EQ(Style()->subElementRect(QStyle::SE_PushButtonFocusRect, &plain), plain.rect);
    EXPECT_EQ(Style()->subElementRect(QStyle::SE_ComboBoxFocusRect, &plain), plain.rect);
    EXPECT_EQ(Style()->subElementRect(QStyle::SE_ItemViewItemFocusRect, &plain), QRect());

    QStyleOptionFrame frame;
    frame.rect = QRect(0, 0, 40, 30);
    struct Shape {
        QFrame::Shape shape;
        QStyle::State state;
        int inset;
    };
    // Insets per shape: none for NoFrame, 2 for Box and StyledPanel, 1 for a sunken Panel, and for
    // HLine 2 when sunken but 1 when not.
    const Shape shapes[] = {{QFrame::NoFrame, QStyle::State_None, 0},    {QFrame::Box, QStyle::State_None, 2},
                            {QFrame::StyledPanel, QStyle::State_None, 2}, {QFrame::Panel, QStyle::State_Sunken, 1},
                            {QFrame::HLine, QStyle::State_Sunken, 2},    {QFrame::HLine, QStyle::State_None, 1}};
    for (const Shape& s : shapes) {
        frame.frameShape = s.shape;
        frame.state = s.state;
        EXPECT_EQ(Style()->subElementRect(QStyle::SE_ShapedFrameContents, &frame),
                  frame.rect.adjusted(s.inset, s.inset, -s.inset, -s.inset))
            << "shape " << s.shape;
    }
    // An option that is not a frame option gets its rectangle back unchanged.
    EXPECT_EQ(Style()->subElementRect(QStyle::SE_ShapedFrameContents, &plain), plain.rect);

    // A line edit of odd height with text of even height loses its bottom pixel.
    QStyleOptionFrame edit;
    edit.lineWidth = 0;
    edit.fontMetrics = QFontMetrics(QApplication::font());
    // The parity of the font height decides the expectation below, so it is read from the same
    // metrics the option carries.
    const bool evenText = edit.fontMetrics.height() % 2 == 0;
    edit.rect = QRect(0, 0, 80, 21);
    const QRect base = Style()->QCommonStyle::subElementRect(QStyle::SE_LineEditContents, &edit, nullptr);
    const QRect contents = Style()->subElementRect(QStyle::SE_LineEditContents, &edit);
    // The bottom moves up by one only when the text height is even and the base contents height
    // odd; otherwise it is QCommonStyle's bottom.
    EXPECT_EQ(contents.bottom(), base.bottom() - (evenText && base.height() % 2 == 1 ? 1 : 0));
}

TEST_F(SpectrumMetrics, HeaderSectionsShareTheirBorders) {
    QStyleOptionHeader header;
    header.rect = QRect(0, 0, 100, 20);
    header.state = QStyle::State_Horizontal;
    header.position = QStyleOptionHeader::OnlyOneSection;
    header.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    EXPECT_EQ(Style()->subElementRect(QStyle::SE_HeaderArrow, &header), R(82, 7, 94, 11)) << "13 x 5 at the right";
    // With no sort indicator the label runs from column 5 to 96, one row inside top and bottom.
    EXPECT_EQ(Style()->subElementRect(QStyle::SE_HeaderLabel, &header), R(5, 1, 96, 18));
    header.sortIndicator = QStyleOptionHeader::SortUp;
    // A sort indicator ends the label at 79, two columns before the arrow at 82.
    EXPECT_EQ(Style()->subElementRect(QStyle::SE_HeaderLabel, &header), R(5, 1, 79, 18));
    header.direction = Qt::RightToLeft;
    // Right to left moves the arrow to the left side, columns 5..17.
    EXPECT_EQ(Style()->subElementRect(QStyle::SE_HeaderArrow, &header), R(5, 7, 17, 11));

    // A middle section outside a view grows toward its predecessor and shares its bottom line.
    header.direction = Qt::LeftToRight;
    header.sortIndicator = QStyleOptionHeader::None;
    header.position = QStyleOptionHeader::Middle;
    header.text = QStringLiteral("Name");
    header.fontMetrics = QFontMetrics(QApplication::font());
    const QSize contents(header.fontMetrics.horizontalAdvance(header.text), header.fontMetrics.height());
    const QSize base = Style()->QCommonStyle::sizeFromContents(QStyle::CT_HeaderSection, &header, contents, nullptr);
    EXPECT_EQ(Style()->sizeFromContents(QStyle::CT_HeaderSection, &header, contents),
              QSize(base.width() + 4 + 1, base.height() - 1));
    header.sortIndicator = QStyleOptionHeader::SortDown;
    // The base is taken again with the indicator set, so whatever QCommonStyle adds for it is
    // included; the style adds 17 more columns on top of 4 + 1.
    const QSize sorted = Style()->QCommonStyle::sizeFromContents(QStyle::CT_HeaderSection, &header, contents, nullptr);
    EXPECT_EQ(Style()->sizeFromContents(QStyle::CT_HeaderSection, &header, contents).width(), sorted.width() + 4 + 17 + 1);
}

TEST_F(SpectrumMetrics, DisabledIconsTurnGrayAndFaint) {
    // One opaque white and one opaque red pixel, to see the colour and the alpha change on their
    // own.
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 255, 255, 255));
    image.setPixel(1, 0, qRgba(255, 0, 0, 255));
    const QPixmap pixmap = QPixmap::fromImage(image);
    const QImage disabled =
        Style()->generatedIconPixmap(QIcon::Disabled, pixmap, nullptr).toImage().convertToFormat(QImage::Format_ARGB32);
    // White stays white and the alpha drops to 63.
    EXPECT_EQ(disabled.pixel(0, 0), qRgba(255, 255, 255, 63));
    const QRgb red = disabled.pixel(1, 0);
    EXPECT_NEAR(qRed(red), 87, 3);  // 11 x 255 / 32, through the pixmap's premultiplied storage at alpha 63
    // The colour turns gray: red and blue are equal.
    EXPECT_EQ(qRed(red), qBlue(red));
    EXPECT_EQ(qAlpha(red), 63);
    // The selected and active modes give the pixmap back unchanged.
    EXPECT_EQ(Style()->generatedIconPixmap(QIcon::Selected, pixmap, nullptr).toImage(), pixmap.toImage());
    EXPECT_EQ(Style()->generatedIconPixmap(QIcon::Active, pixmap, nullptr).toImage(), pixmap.toImage());
}

// A proxy that changes one answer: the host look's other answers must take it up.
class OneMetricProxy : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the base style, so each proxy below deletes the instance made
    // for it.
    OneMetricProxy(QStyle* base, QStyle::PixelMetric metric, int value)
        : QProxyStyle(base), fMetric(metric), fValue(value) {}
    // Answers only the chosen metric with its value and passes every other metric to the base.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return metric == fMetric ? fValue : QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    PixelMetric fMetric;
    int fValue;
};

TEST_F(SpectrumMetrics, AnswersThatDependOnOthersAskTheProxy) {
    QSpinBox spinOwner;
    QStyleOptionSpinBox spin;
    spin.rect = QRect(0, 0, 100, 22);
    spin.frame = true;
    spin.buttonSymbols = QAbstractSpinBox::UpDownArrows;
    OneMetricProxy noSpinFrame(QSpectrumStyle::CreateInstance(), QStyle::PM_SpinBoxFrameWidth, 0);
    // With the spin frame width at 0 the edit field starts at 16 instead of 18, so the spin-box
    // layout asks the proxy for the frame width.
    EXPECT_EQ(noSpinFrame.subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxEditField, nullptr).left(), 16);

    QStyleOptionComboBox combo;
    combo.rect = QRect(0, 0, 100, 22);
    combo.frame = true;
    OneMetricProxy noComboFrame(QSpectrumStyle::CreateInstance(), QStyle::PM_ComboBoxFrameWidth, 0);
    // With the combo frame width at 0 the arrow is where a frameless combo box puts it, 84..99
    // over the full height.
    EXPECT_EQ(noComboFrame.subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxArrow, nullptr),
              QRect(QPoint(84, 0), QPoint(99, 21)));

    QStyleOptionSlider bar;
    bar.orientation = Qt::Vertical;
    bar.rect = QRect(0, 0, 13, 100);
    bar.maximum = 100;
    bar.pageStep = 10;
    OneMetricProxy longThumb(QSpectrumStyle::CreateInstance(), QStyle::PM_ScrollBarSliderMin, 20);
    // A minimum thumb of 20 from the proxy makes the thumb 20 long.
    EXPECT_EQ(longThumb.subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider, nullptr).height(), 20);

    QStyleOptionSlider slider;
    slider.orientation = Qt::Horizontal;
    slider.rect = QRect(0, 0, 100, 16);
    OneMetricProxy longHandle(QSpectrumStyle::CreateInstance(), QStyle::PM_SliderLength, 20);
    // A handle length of 20 from the proxy makes the handle 20 wide.
    EXPECT_EQ(longHandle.subControlRect(QStyle::CC_Slider, &slider, QStyle::SC_SliderHandle, nullptr).width(), 20);

    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    OneMetricProxy wideSpacing(QSpectrumStyle::CreateInstance(), QStyle::PM_DefaultLayoutSpacing, 7);
    QT_WARNING_POP
    EXPECT_EQ(wideSpacing.layoutSpacing(QSizePolicy::Label, QSizePolicy::Frame, Qt::Vertical), 12);
}

// A host-look dialog: its widgets take the host-look style when they are polished.
class HostLookDialog : public QDialog {
public:
    // Marks the dialog in its constructor, before any child is added, so the children polished
    // when it is shown take the host-look style, as the assert after show() checks.
    HostLookDialog() { QtManager::MakeDVAStyleAware(this, true); }
};

TEST_F(SpectrumMetrics, RealWidgetsTakeTheHostLooksSizes) {
    HostLookDialog dialog;
    auto* outer = new QVBoxLayout(&dialog);
    auto* spin = new QSpinBox;
    auto* rightToLeft = new QSpinBox;
    rightToLeft->setLayoutDirection(Qt::RightToLeft);
    auto* combo = new QComboBox;
    combo->setEditable(true);
    auto* area = new QScrollArea;
    auto* bar = new QScrollBar(Qt::Vertical);
    auto* child = new QWidget;
    auto* inner = new QHBoxLayout(child);
    inner->addWidget(new QLineEdit);
    for (QWidget* w : {static_cast<QWidget*>(spin), static_cast<QWidget*>(rightToLeft), static_cast<QWidget*>(combo),
                       static_cast<QWidget*>(area), static_cast<QWidget*>(bar), child}) {
        // The layout reparents each widget to the dialog, which then owns and deletes it.
        outer->addWidget(w);
    }
    dialog.show();
    ASSERT_EQ(spin->style(), QSpectrumStyle::GetMasterInstance());

    spin->setFixedSize(100, 22);
    rightToLeft->setFixedSize(100, 22);
    combo->setFixedSize(100, 22);
    // Lets the pending layout requests run, so the children inside the resized widgets have their
    // geometry before it is read.
    QCoreApplication::processEvents();
    const QLineEdit* spinEdit = spin->findChild<QLineEdit*>();
    ASSERT_NE(spinEdit, nullptr);
    // The inner line edits are placed where the geometry tests put the edit fields: 18..97 for the
    // spin box, 2..81 right to left, and 3..80 for the combo box.
    EXPECT_EQ(spinEdit->geometry(), QRect(QPoint(18, 3), QPoint(97, 18)));
    EXPECT_EQ(rightToLeft->findChild<QLineEdit*>()->geometry(), QRect(QPoint(2, 3), QPoint(81, 18)));
    ASSERT_NE(combo->lineEdit(), nullptr);
    EXPECT_EQ(combo->lineEdit()->geometry(), QRect(QPoint(3, 3), QPoint(80, 18)));

    // The scroll area's own bar is 11 wide and a bar on its own 13, as PM_ScrollBarExtent gives
    // for each.
    EXPECT_EQ(area->verticalScrollBar()->sizeHint().width(), 11);
    EXPECT_EQ(bar->sizeHint().width(), 13);

    // The dialog's top layout has the 15-pixel top-level margin and the child widget's layout the
    // 9-pixel child margin.
    EXPECT_EQ(outer->contentsMargins(), QMargins(15, 15, 15, 15));
    EXPECT_EQ(inner->contentsMargins(), QMargins(9, 9, 9, 9));
    EXPECT_EQ(outer->spacing(), -1) << "gaps come from the layout spacing of each pair";

    QSizeGrip grip(&dialog);
    // Polishes the grip before its size is read, so the hint comes from the host-look style.
    grip.ensurePolished();
    EXPECT_EQ(grip.sizeHint(), QSize(15, 15));
}

}  // namespace
}  // namespace spectrumtest
