// What a widget gets when it takes on the host look (palettes by class, modal and default button
// markers, focus policy, hover), what unpolish takes back, the focus look of editable fields
// arriving and leaving with focus events, and the context menus that stay native.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHoverEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QSizeGrip>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest/QTest>

#include <memory>

#include "qtmanager/TQADMShared.h"
#include "tests/qtmanager/SpectrumStyleFixture.h"
#include "tests/qtmanager/TestWidgetClasses.h"

namespace Brindle {

// Stands in for the host's search field: a line edit inside a container inside it.
class SearchField : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

}  // namespace Brindle

namespace spectrumtest {
namespace {

using TQADMQtManager::kPropActiveInputIcon;
using TQADMQtManager::kPropInactiveInputIcon;
using TQADMQtManager::kPropIsDefault;
using TQADMQtManager::kPropIsModalButton;
using TQADMQtManager::QSpectrumStyle;

// Fixture for polish tests, with the tag colours set first.
class SpectrumPolish : public SpectrumStyleTest {
protected:
    void SetUp() override {
        SpectrumStyleTest::SetUp();
        Access::SetTagColours();
    }

    // Sends a FocusIn or FocusOut synchronously to the widget itself, without changing which
    // widget really has the keyboard focus.
    void Focus(QWidget* widget, bool in) {
        QFocusEvent event(in ? QEvent::FocusIn : QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(widget, &event);
    }
};

// A solid 16x16 icon. IconColour reads its centre pixel, so the tests identify an icon by its
// colour.
QIcon Swatch(const QColor& color) {
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

QColor IconColour(const QIcon& icon) { return icon.pixmap(16, 16).toImage().pixelColor(8, 8); }

// Counts hover enters, and counts paints only after the first hover, so that paints reflect
// repaints that follow hovering. It returns false, so every event still reaches the widget.
class HoverCounter : public QObject {
public:
    int hovers = 0;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::HoverEnter) ++hovers;
        if (event->type() == QEvent::Paint && hovers > 0) ++paints;
        return false;
    }
};

TEST_F(SpectrumPolish, WidgetsGetThePaletteOfTheirClass) {
    QSpectrumStyle* style = Style();
    QWidget window;
    // A parentless plain widget gets the standard palette and fills its background.
    style->polish(&window);
    EXPECT_EQ(window.palette(), Access::StandardPalette());
    EXPECT_TRUE(window.autoFillBackground());

    QWidget panel(&window);
    // Qt::Widget flags embed the dialog in its parent instead of making it a window.
    qTQADM::TQADM_NonModalDialog dialog(&window, Qt::Widget);
    style->polish(&dialog);
    EXPECT_EQ(dialog.palette(), Access::StandardPalette()) << "a dialog in a host panel, not a window";
    EXPECT_TRUE(dialog.autoFillBackground());

    QListWidget list(&panel);
    style->polish(&list);
    EXPECT_EQ(list.palette(), Access::ViewPalette());

    QMenu menu;
    style->polish(&menu);
    EXPECT_EQ(menu.palette(), Access::PopupPalette()) << "a window, yet a popup";

    QLineEdit readOnly(&panel);
    readOnly.setReadOnly(true);
    style->polish(&readOnly);
    EXPECT_EQ(readOnly.palette(), Access::ViewPalette());

    QLineEdit editable(&panel);
    style->polish(&editable);
    EXPECT_EQ(editable.palette(), Access::StandardPalette());

    // A Base colour the widget set itself must survive polish.
    QLineEdit coloured(&panel);
    QPalette own = coloured.palette();
    own.setColor(QPalette::Base, Qt::yellow);
    coloured.setPalette(own);
    style->polish(&coloured);
    EXPECT_EQ(coloured.palette().color(QPalette::Base), QColor(Qt::yellow)) << "its own colours stay";

    // The grip is polished by way of setStyle and ensurePolished, not by calling polish directly.
    QSizeGrip grip(&window);
    grip.setStyle(style);
    grip.ensurePolished();
    EXPECT_EQ(grip.minimumSize(), QSize(15, 15));
}

TEST_F(SpectrumPolish, PushButtonsAreMarkedDefaultAndModal) {
    QSpectrumStyle* style = Style();
    QDialog dialog;
    // Buttons from the box's standard roles: Ok, Cancel and Apply are marked modal, Help and Reset
    // are marked not modal, and a value set beforehand is kept.
    auto* box = new QDialogButtonBox(&dialog);
    QPushButton* ok = box->addButton(QDialogButtonBox::Ok);
    QPushButton* cancel = box->addButton(QDialogButtonBox::Cancel);
    QPushButton* apply = box->addButton(QDialogButtonBox::Apply);
    QPushButton* help = box->addButton(QDialogButtonBox::Help);
    QPushButton* reset = box->addButton(QDialogButtonBox::Reset);
    QPushButton* preset = box->addButton(QDialogButtonBox::Discard);
    // Set before polish, so polish must keep false rather than choose a value itself.
    preset->setProperty(kPropIsModalButton, false);
    ok->setDefault(true);
    for (QPushButton* button : {ok, cancel, apply, help, reset, preset}) style->polish(button);
    EXPECT_TRUE(ok->property(kPropIsModalButton).toBool());
    EXPECT_TRUE(cancel->property(kPropIsModalButton).toBool());
    EXPECT_TRUE(apply->property(kPropIsModalButton).toBool());
    EXPECT_FALSE(help->property(kPropIsModalButton).toBool()) << "help is an ordinary button";
    EXPECT_TRUE(help->property(kPropIsModalButton).isValid());
    EXPECT_FALSE(reset->property(kPropIsModalButton).toBool());
    EXPECT_FALSE(preset->property(kPropIsModalButton).toBool()) << "a value set before stays";
    EXPECT_TRUE(ok->property(kPropIsDefault).toBool());
    EXPECT_FALSE(cancel->property(kPropIsDefault).isValid());

    QProgressDialog progress;
    // Handed to the progress dialog as its cancel button, then polished on its own.
    auto* stop = new QPushButton(QStringLiteral("Stop"));
    progress.setCancelButton(stop);
    style->polish(stop);
    EXPECT_TRUE(stop->property(kPropIsModalButton).toBool());

    QPushButton loose;
    style->polish(&loose);
    EXPECT_FALSE(loose.property(kPropIsModalButton).isValid()) << "outside a box or progress dialog: unset";

    // Unpolish takes the default marker away and leaves the modal one.
    style->unpolish(ok);
    EXPECT_FALSE(ok->property(kPropIsDefault).isValid());
    EXPECT_TRUE(ok->property(kPropIsModalButton).toBool());
}

// Every widget starts with NoFocus. Only the ordinary check box and push button are raised to
// StrongFocus.
TEST_F(SpectrumPolish, ButtonsTakeTheFocusExceptFlatOnesAndThoseOnPanels) {
    QSpectrumStyle* style = Style();
    QDialog dialog;
    auto* check = new QCheckBox(&dialog);
    auto* push = new QPushButton(&dialog);
    auto* flat = new QPushButton(&dialog);
    flat->setFlat(true);
    auto* tool = new QToolButton(&dialog);
    // A parentless TQADM_NonModalDialog; a check box on it keeps NoFocus.
    qTQADM::TQADM_NonModalDialog panel;
    auto* onPanel = new QCheckBox(&panel);
    for (QWidget* widget : std::initializer_list<QWidget*>{check, push, flat, tool, onPanel}) {
        widget->setFocusPolicy(Qt::NoFocus);
        style->polish(widget);
    }
    EXPECT_EQ(check->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(push->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(flat->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(tool->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(onPanel->focusPolicy(), Qt::NoFocus);
}

TEST_F(SpectrumPolish, ControlsTrackTheMouseWhilePolished) {
    QSpectrumStyle* style = Style();
    QWidget window;
    QPushButton button(&window);
    QSlider slider(&window);
    QSpinBox spin(&window);
    QComboBox combo(&window);
    QTabBar tabs(&window);
    QLabel label(&window);
    // These widgets gain WA_Hover on polish and lose it on unpolish; the label never gains it.
    const std::initializer_list<QWidget*> tracking{&button, &slider, &spin, &combo, &tabs};
    for (QWidget* widget : tracking) {
        style->polish(widget);
        EXPECT_TRUE(widget->testAttribute(Qt::WA_Hover)) << widget->metaObject()->className();
    }
    style->polish(&label);
    EXPECT_FALSE(label.testAttribute(Qt::WA_Hover));

    // The mouse coming over a polished button reports the hover and repaints it.
    button.setStyle(style);
    button.setGeometry(20, 20, 80, 26);
    window.resize(200, 100);
    window.show();
    QCoreApplication::processEvents();
    // Moves the mouse to (150, 80), outside the button at 20..99 by 20..45, so that the next move
    // enters it.
    QTest::mouseMove(&window, QPoint(150, 80));
    QCoreApplication::processEvents();
    HoverCounter counter;
    // Installed after the first move, so only hovers caused by the second move are counted.
    button.installEventFilter(&counter);
    QTest::mouseMove(&button, QPoint(40, 13));
    QCoreApplication::processEvents();
    EXPECT_GE(counter.hovers, 1) << "hover events reach the button";
    EXPECT_GE(counter.paints, 1);

    for (QWidget* widget : tracking) {
        style->unpolish(widget);
        EXPECT_FALSE(widget->testAttribute(Qt::WA_Hover)) << widget->metaObject()->className();
    }
}

TEST_F(SpectrumPolish, EditableFieldsBrightenWhileFocused) {
    QSpectrumStyle* style = Style();
    QWidget window;
    QLineEdit edit(&window);
    // Colours of its own, so that the focus colours stand out.
    QPalette own = edit.palette();
    own.setColor(QPalette::Base, Qt::yellow);
    own.setColor(QPalette::Inactive, QPalette::Text, Qt::darkYellow);
    edit.setPalette(own);
    style->polish(&edit);
    // Kept so the check below confirms that the darkYellow Text was set in the inactive group.
    const QPalette before = edit.palette();

    Focus(&edit, true);
    EXPECT_EQ(edit.palette().color(QPalette::Active, QPalette::Base), Access::EditActiveBg());
    EXPECT_EQ(edit.palette().color(QPalette::Active, QPalette::Text), Access::EditActiveFg());
    Focus(&edit, false);
    EXPECT_EQ(edit.palette().color(QPalette::Active, QPalette::Base), QColor(Qt::yellow));
    // After focus-out, the active Text equals the colour that was set only for the inactive group.
    EXPECT_EQ(edit.palette().color(QPalette::Active, QPalette::Text), QColor(Qt::darkYellow)) << "the inactive one's";
    EXPECT_EQ(before.color(QPalette::Inactive, QPalette::Text), QColor(Qt::darkYellow));

    // Read-only fields never take the focus colours, nor do fields after unpolish.
    QTextEdit notes(&window);
    notes.setReadOnly(true);
    style->polish(&notes);
    const QPalette notesPalette = notes.palette();
    Focus(&notes, true);
    EXPECT_EQ(notes.palette(), notesPalette);
    style->unpolish(&edit);
    Focus(&edit, true);
    EXPECT_EQ(edit.palette().color(QPalette::Active, QPalette::Base), QColor(Qt::yellow));

    // An editable combo box takes the focus background as well.
    QComboBox combo(&window);
    combo.setEditable(true);
    style->polish(&combo);
    Focus(&combo, true);
    EXPECT_EQ(combo.palette().color(QPalette::Active, QPalette::Base), Access::EditActiveBg());
}

TEST_F(SpectrumPolish, TheFocusLookFollowsTheKeyboardFocus) {
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* first = new QLineEdit;
    auto* second = new QLineEdit;
    layout->addWidget(first);
    layout->addWidget(second);
    // setStyle polishes each edit. Both share a yellow Base, so only the focused one should
    // differ.
    for (QLineEdit* edit : {first, second}) {
        QPalette own = edit->palette();
        own.setColor(QPalette::Base, Qt::yellow);
        edit->setPalette(own);
        edit->setStyle(Style());
    }
    // Showing and activating the window lets setFocus produce real focus events. processEvents
    // delivers them before the checks.
    window.show();
    QApplication::setActiveWindow(&window);
    first->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(first->hasFocus());
    EXPECT_EQ(first->palette().color(QPalette::Active, QPalette::Base), Access::EditActiveBg());
    EXPECT_EQ(second->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::yellow));
    second->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(first->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::yellow));
    EXPECT_EQ(second->palette().color(QPalette::Active, QPalette::Base), Access::EditActiveBg());
}

TEST_F(SpectrumPolish, ASearchFieldShowsTheFocusOfItsInnerEdit) {
    QSpectrumStyle* style = Style();
    // The edit sits two levels below the SearchField, inside a container. Focus on the edit
    // colours the field and its hint label, not the edit.
    Brindle::SearchField field;
    auto* container = new QWidget(&field);
    auto* edit = new QLineEdit(container);
    // A child that colours its own text and window.
    auto* hint = new QLabel(&field);
    QPalette hintPalette = hint->palette();
    hintPalette.setColor(QPalette::Text, Qt::red);
    hintPalette.setColor(QPalette::Window, Qt::green);
    hint->setPalette(hintPalette);
    style->polish(edit);
    const QColor editBase = edit->palette().color(QPalette::Active, QPalette::Base);

    Focus(edit, true);
    EXPECT_EQ(field.palette().color(QPalette::Active, QPalette::Base), Access::EditActiveBg());
    EXPECT_EQ(hint->palette().color(QPalette::Active, QPalette::Text), Access::EditActiveFg());
    EXPECT_EQ(hint->palette().color(QPalette::Active, QPalette::Base), Access::EditActiveBg());
    // Only Text and Base change on the hint. Window keeps the green it set.
    EXPECT_EQ(hint->palette().color(QPalette::Window), QColor(Qt::green)) << "its other colours stay";
    EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Base), editBase)
        << "its own colours stay: the field is coloured";
}

// Focus-in swaps in the icon stored in kPropActiveInputIcon and keeps the old icon in
// kPropInactiveInputIcon. Focus-out restores the old icon and clears that property. A widget
// without the property, or with a null icon in it, keeps its own icon.
TEST_F(SpectrumPolish, InputIconsChangeWithTheFocus) {
    QSpectrumStyle* style = Style();
    Brindle::SearchField field;
    auto* container = new QWidget(&field);
    auto* edit = new QLineEdit(container);
    auto* search = new QToolButton(&field);
    search->setIcon(Swatch(Qt::gray));
    search->setProperty(kPropActiveInputIcon, QVariant::fromValue(Swatch(Qt::blue)));
    auto* picture = new QLabel(&field);
    picture->resize(16, 16);
    picture->setPixmap(Swatch(Qt::gray).pixmap(16, 16));
    picture->setProperty(kPropActiveInputIcon, QVariant::fromValue(Swatch(Qt::blue)));
    // A button without a focus icon (a clear button) and one whose focus icon is null.
    auto* clear = new QToolButton(&field);
    clear->setIcon(Swatch(Qt::darkRed));
    auto* nullIcon = new QToolButton(&field);
    nullIcon->setIcon(Swatch(Qt::darkGreen));
    nullIcon->setProperty(kPropActiveInputIcon, QVariant::fromValue(QIcon()));
    style->polish(edit);

    Focus(edit, true);
    EXPECT_EQ(IconColour(search->icon()), QColor(Qt::blue));
    EXPECT_EQ(IconColour(search->property(kPropInactiveInputIcon).value<QIcon>()), QColor(Qt::gray));
    EXPECT_EQ(picture->pixmap(Qt::ReturnByValue).toImage().pixelColor(8, 8), QColor(Qt::blue));
    EXPECT_EQ(IconColour(clear->icon()), QColor(Qt::darkRed));
    EXPECT_FALSE(clear->property(kPropInactiveInputIcon).isValid());
    EXPECT_EQ(IconColour(nullIcon->icon()), QColor(Qt::darkGreen));
    // A second focus-in must not overwrite the stored gray icon with the blue one already showing.
    Focus(edit, true);
    EXPECT_EQ(IconColour(search->property(kPropInactiveInputIcon).value<QIcon>()), QColor(Qt::gray))
        << "a second focus-in keeps the icon to return to";

    Focus(edit, false);
    EXPECT_EQ(IconColour(search->icon()), QColor(Qt::gray));
    EXPECT_FALSE(search->property(kPropInactiveInputIcon).isValid());
    EXPECT_EQ(picture->pixmap(Qt::ReturnByValue).toImage().pixelColor(8, 8), QColor(Qt::gray));
    EXPECT_EQ(IconColour(clear->icon()), QColor(Qt::darkRed)) << "an icon without a focus icon is never lost";
    EXPECT_FALSE(clear->icon().isNull());
    EXPECT_EQ(IconColour(nullIcon->icon()), QColor(Qt::darkGreen));
}

TEST_F(SpectrumPolish, ContextMenusOfFieldsStayNative) {
    QSpectrumStyle* style = Style();
    QLineEdit edit;
    // createStandardContextMenu returns a menu the caller owns, which unique_ptr deletes.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    ASSERT_TRUE(QSpectrumStyle::ShouldRetainNativeStyle(menu.get()));
    style->polish(menu.get());
    // Polishing a retained menu leaves it on another style, with that style's standard palette
    // rather than the popup palette.
    EXPECT_NE(menu->style(), style);
    EXPECT_EQ(menu->palette(), menu->style()->standardPalette());
    EXPECT_NE(menu->palette(), Access::PopupPalette());

    QListWidget list;
    // A menu parented to a view's viewport is retained as well. A parentless menu, a combo box's
    // view and null are not.
    QMenu onViewport(list.viewport());
    EXPECT_TRUE(QSpectrumStyle::ShouldRetainNativeStyle(&onViewport));
    QMenu loose;
    EXPECT_FALSE(QSpectrumStyle::ShouldRetainNativeStyle(&loose));
    QComboBox combo;
    EXPECT_FALSE(QSpectrumStyle::ShouldRetainNativeStyle(combo.view())) << "a combo popup is not a menu";
    EXPECT_FALSE(QSpectrumStyle::ShouldRetainNativeStyle(nullptr));
}

}  // namespace
}  // namespace spectrumtest

#include "SpectrumPolishTest.moc"
