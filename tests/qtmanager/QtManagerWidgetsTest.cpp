// How the library classifies widgets (host look, non-modal dialog), parents modal dialogs, and
// chooses a style for each widget.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <QFocusEvent>
#include <utility>
#include <vector>
#include <memory>

#include "qtmanager/TQADMShared.h"
#include "tests/qtmanager/QtManagerTestFixture.h"
#include "tests/qtmanager/TestWidgetClasses.h"

using TQADMQtManager::InheritsClass;
using TQADMQtManager::QtManager;

namespace {

// The class name of the style the widget uses at this moment, for comparison with the names below.
const char* StyleOf(const QWidget* widget) { return widget->style()->metaObject()->className(); }

// The qualified names that metaObject reports for the host-look style and the application style.
constexpr const char* kHostLookStyle = "TQADMQtManager::QSpectrumStyle";
constexpr const char* kApplicationStyle = "TQADMQtManager::QAppStyle";

TEST(ClassNames, AreComparedWithoutTheirNamespace) {
    // Everything up to and including the last "::" is dropped. A name with no namespace comes back
    // as it is, and null gives an empty string.
    EXPECT_STREQ(TQADMQtManager::UnqualifiedClassName("qTQADM::TQADM_Dialog"), "TQADM_Dialog");
    EXPECT_STREQ(TQADMQtManager::UnqualifiedClassName("a::b::TQADM_NonModalDialog"), "TQADM_NonModalDialog");
    EXPECT_STREQ(TQADMQtManager::UnqualifiedClassName("QDialog"), "QDialog");
    EXPECT_STREQ(TQADMQtManager::UnqualifiedClassName(nullptr), "");
}

class QtManagerWidgets : public QtManagerAppTest {};

TEST_F(QtManagerWidgets, ClassChecksSeeEveryBaseWithoutItsNamespace) {
    qTQADM::TQADM_NonModalDialog nonModal;
    qTQADM::TQADM_ModalDialog modal;
    QDialog plain;
    QMacNativeWidget nativeView;
    // QObject::inherits compares names with their namespace, so the unqualified name fails there.
    // InheritsClass checks every base by its unqualified name, and it also accepts a qualified
    // name.
    EXPECT_FALSE(nonModal.inherits("TQADM_NonModalDialog")) << "why the helper exists";
    EXPECT_TRUE(InheritsClass(&nonModal, "TQADM_NonModalDialog"));
    EXPECT_TRUE(InheritsClass(&nonModal, "TQADM_Dialog")) << "a base after the first";
    EXPECT_TRUE(InheritsClass(&nonModal, "qTQADM::TQADM_Dialog"));
    EXPECT_TRUE(InheritsClass(&nonModal, "QDialog"));
    EXPECT_TRUE(InheritsClass(&nonModal, "QObject"));
    EXPECT_TRUE(InheritsClass(&modal, "TQADM_Dialog"));
    EXPECT_TRUE(InheritsClass(&modal, "TQADM_ModalDialog"));
    EXPECT_FALSE(InheritsClass(&modal, "TQADM_NonModalDialog"));
    EXPECT_FALSE(InheritsClass(&modal, "TQADM_MessageDialog"));
    EXPECT_FALSE(InheritsClass(&plain, "TQADM_Dialog"));
    EXPECT_TRUE(InheritsClass(&nativeView, "QMacNativeWidget"));
    EXPECT_FALSE(InheritsClass(&nativeView, "TQADM_Dialog"));
    // An empty name, a namespace with nothing after it, or a null object never matches.
    EXPECT_FALSE(InheritsClass(&modal, ""));
    EXPECT_FALSE(InheritsClass(&modal, "qTQADM::"));
    EXPECT_FALSE(InheritsClass(nullptr, "QWidget"));
}

// Each case builds a chain of widgets and asks about its innermost one.
struct WalkCase {
    const char* name;
    // Builds the chain under the root and returns the widget to ask about. makeRoot supplies the
    // root itself.
    std::function<QWidget*(QWidget* root)> build;  // returns the widget asked about
    std::function<QWidget*()> makeRoot;
    bool aware;
    // Whether some ancestor decided the answer, rather than the walk running out of parents.
    bool awareResolved;
    bool awareCached;  // the property is on the start widget afterwards
    bool onNonModal;
    bool onNonModalResolved;
};

// Two levels below the root, so the walk has to pass a plain widget before it reaches the root.
QWidget* Child(QWidget* root) { return new QWidget(new QWidget(root)); }

TEST_F(QtManagerWidgets, WalksTheParentsToTellHostLookAndNonModalDialogs) {
    // A plain root decides nothing: the answers are unresolved and nothing is cached. A dialog
    // window decides host look as false and caches that, but it is not non-modal. A root marked
    // native decides host look without resolving the non-modal question. Only the popup and the
    // non-modal dialog answer true to the non-modal question.
    const WalkCase cases[] = {
        {"plain widgets only", Child, [] { return new QWidget(); }, false, false, false, false, false},
        {"plain window", Child, [] { return new QWidget(nullptr, Qt::Window); }, false, false, false, false, false},
        {"dialog window", Child, [] { return new QDialog(); }, false, true, true, false, true},
        {"marked host look", Child,
         [] {
             auto* root = new QDialog();
             root->setProperty(TQADMQtManager::kPropDVAStyle, true);
             return root;
         },
         true, true, true, false, true},
        {"marked native", Child,
         [] {
             auto* root = new QWidget();
             root->setProperty(TQADMQtManager::kPropDVAStyle, false);
             return root;
         },
         false, true, true, false, false},
        {"native view", Child, [] { return new QMacNativeWidget(); }, false, true, true, false, true},
        {"popup", Child, [] { return new QWidget(nullptr, Qt::Popup); }, false, true, true, true, true},
        {"tool window", Child, [] { return new QWidget(nullptr, Qt::Tool); }, false, true, true, false, true},
        {"non-modal dialog", Child, [] { return new qTQADM::TQADM_NonModalDialog(); }, false, true, true, true, true},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The root owns the whole chain, and the unique_ptr deletes it at the end of each case.
        std::unique_ptr<QWidget> root(c.makeRoot());
        QWidget* start = c.build(root.get());
        // Starts true so that each false expectation proves the call wrote the value.
        bool resolved = true;
        EXPECT_EQ(QtManager::IsDVAStyleAware(start, &resolved), c.aware);
        EXPECT_EQ(resolved, c.awareResolved);
        EXPECT_EQ(start->property(TQADMQtManager::kPropDVAStyle).isValid(), c.awareCached);
        EXPECT_FALSE(start->parentWidget()->property(TQADMQtManager::kPropDVAStyle).isValid())
            << "only the start widget caches the answer";
        EXPECT_EQ(QtManager::IsOnNonModalDialog(start, &resolved), c.onNonModal);
        EXPECT_EQ(resolved, c.onNonModalResolved);
        // The second call, made without a resolved flag, must give the same answer.
        EXPECT_EQ(QtManager::IsOnNonModalDialog(start), c.onNonModal) << "the cached answer is the same";
    }
    bool resolved = true;
    // Null is not host look and is reported as unresolved.
    EXPECT_FALSE(QtManager::IsDVAStyleAware(nullptr, &resolved));
    EXPECT_FALSE(resolved);
    EXPECT_FALSE(QtManager::IsOnNonModalDialog(nullptr));
}

TEST_F(QtManagerWidgets, MarkingAWidgetClearsTheAnswersOfItsDescendants) {
    std::unique_ptr<QStyle> ownStyle(QStyleFactory::create("Windows"));
    QDialog dialog;
    auto* inner = new QWidget(&dialog);
    auto* button = new QPushButton(inner);
    // The first query caches false on the button, because the unmarked dialog decides it.
    EXPECT_FALSE(QtManager::IsDVAStyleAware(button));  // caches false on the button
    QtManager::MakeDVAStyleAware(&dialog, true);
    // Marking the dialog removes or replaces the false cached on the button below it, so the next
    // query walks again and finds the mark.
    EXPECT_NE(button->property(TQADMQtManager::kPropDVAStyle), QVariant(false)) << "the stale answer is gone";
    EXPECT_TRUE(QtManager::IsDVAStyleAware(button));
    // A host-look widget follows the application's dark mode.
    EXPECT_TRUE(QtManager::IsInDarkMode(button) == QtManager::IsInDarkMode(nullptr));

    // Unmarking drops a style set on the widget itself.
    QtManager::MakeDVAStyleAware(&dialog, true);
    // ownStyle is declared before the dialog, so the style is still alive while the dialog is
    // destroyed.
    dialog.setStyle(ownStyle.get());
    QtManager::MakeDVAStyleAware(&dialog, false);
    // Unmarking clears the style set on the dialog itself, and with it WA_SetStyle.
    EXPECT_FALSE(dialog.testAttribute(Qt::WA_SetStyle));
    EXPECT_FALSE(QtManager::IsDVAStyleAware(button));
    // A widget that is not host look is never in dark mode.
    EXPECT_FALSE(QtManager::IsInDarkMode(button));
}

TEST_F(QtManagerWidgets, ModalParentWithoutAnActiveModalIsATinyWindowAtTheScreenCentre) {
    QCursor::setPos(100, 100);
    QPointer<QWidget> parent = QtManager::GetModalDialogParent(nullptr, true);
    ASSERT_TRUE(parent);
    EXPECT_EQ(parent->parentWidget(), nullptr);
    // QRect's corners are inclusive, so this is a 2 by 2 window ending just before the point (400,
    // 300).
    EXPECT_EQ(parent->geometry(), QRect(QPoint(398, 298), QPoint(399, 299)));
    EXPECT_TRUE(parent->isVisible());
    EXPECT_TRUE(parent->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(parent->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(parent->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(QtManager::IsDVAStyleAware(parent));

    // A dialog made under it is counted: the parent goes when its last dialog does.
    auto* dialog = new QDialog(parent);
    // Deleting the last dialog under the parent removes the parent through a deferred delete.
    // Those deferred deletes have to be delivered before the QPointer turns null.
    delete dialog;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(parent);
}

TEST_F(QtManagerWidgets, ModalParentIsTheActiveModalOfTheSameLookElseACoveringChild) {
    QDialog hostLook;
    QtManager::MakeDVAStyleAware(&hostLook, true);
    hostLook.setWindowModality(Qt::ApplicationModal);
    hostLook.resize(300, 200);
    hostLook.show();
    // Precondition: the host-look dialog must really be the active modal for this case to test
    // anything.
    ASSERT_EQ(QApplication::activeModalWidget(), &hostLook);
    EXPECT_EQ(QtManager::GetModalDialogParent(nullptr, true), &hostLook);

    // Asking for the other look gives a hidden child that covers the modal dialog's whole 300 by
    // 200 area. It is not host look.
    QWidget* between = QtManager::GetModalDialogParent(nullptr, false);
    ASSERT_NE(between, &hostLook);
    EXPECT_EQ(between->parentWidget(), &hostLook);
    EXPECT_EQ(between->geometry(), QRect(0, 0, 300, 200));
    EXPECT_FALSE(between->isVisible());
    EXPECT_FALSE(QtManager::IsDVAStyleAware(between));
}

TEST_F(QtManagerWidgets, ModalParentAdjustsAForeignDialog) {
    QWidget* parent = QtManager::GetModalDialogParent(nullptr, true);
    auto* dialog = new QDialog(parent);
    dialog->resize(200, 100);
    dialog->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->font().pixelSize(), 12) << "a dialog not of the dialog layer gets the host's font size";
    // Of the three flags only the close button hint is cleared. The title hint and the customize
    // hint stay set.
    EXPECT_EQ(dialog->windowFlags() & (Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
              Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    delete dialog;
}

// Records the focus events it gets.
class FocusRecorder : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // Each focus event, in the order it arrives, as its type and reason.
    std::vector<std::pair<QEvent::Type, Qt::FocusReason>> events;

protected:
    void focusInEvent(QFocusEvent* event) override {
        events.emplace_back(event->type(), event->reason());
        QLineEdit::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        events.emplace_back(event->type(), event->reason());
        QLineEdit::focusOutEvent(event);
    }
};

TEST_F(QtManagerWidgets, ModalParentPreparesTheDialogsItShows) {
    QWidget* parent = QtManager::GetModalDialogParent(nullptr, true);
    auto* dialog = new QDialog(parent);
    auto* label = new QLabel("Name", dialog);
    auto* field = new FocusRecorder(dialog);
    label->move(0, 0);
    field->move(0, 30);
    dialog->setSizeGripEnabled(true);
    dialog->resize(300, 200);
    dialog->show();
    // On show, the field first gets focus with the tab reason, then loses it with the
    // active-window reason.
    ASSERT_GE(field->events.size(), 2u);
    EXPECT_EQ(field->events[0], std::make_pair(QEvent::FocusIn, Qt::TabFocusReason));
    EXPECT_EQ(field->events[1], std::make_pair(QEvent::FocusOut, Qt::ActiveWindowFocusReason));
    // The modal parent is visible while its dialog is shown, and it is hidden again once the
    // dialog hides.
    EXPECT_TRUE(parent->isVisible());
    QCoreApplication::processEvents();
    ASSERT_NE(dialog->windowHandle(), nullptr);
    EXPECT_TRUE(dialog->windowHandle()->property("nativeWindowStyleMask").toUInt() & 8u)
        << "a dialog with a size grip is resizable";

    // A dialog opened from that dialog is centred on it.
    dialog->move(100, 80);
    // The sub-dialog, 100 by 50, opens over the dialog at (100, 80), which is 300 by 200. It is
    // centred at x = 100 + 200 / 2 = 200 and y = 80 + 150 / 2 = 155.
    auto* sub = new QDialog(dialog);
    sub->resize(100, 50);
    sub->show();
    EXPECT_EQ(sub->pos(), QPoint(100 + (300 - 100) / 2, 80 + (200 - 50) / 2));
    QCoreApplication::processEvents();
    // The sub-dialog has no size grip, so the bit is clear.
    EXPECT_FALSE(sub->windowHandle()->property("nativeWindowStyleMask").toUInt() & 8u);

    dialog->hide();
    EXPECT_FALSE(parent->isVisible());
    delete dialog;
}

TEST_F(QtManagerWidgets, EachWidgetGetsTheStyleOfItsLook) {
    QDialog hostLook;
    QtManager::MakeDVAStyleAware(&hostLook, true);
    auto* button = new QPushButton("OK", &hostLook);
    auto* edit = new QLineEdit(&hostLook);
    auto* combo = new QComboBox(&hostLook);
    auto* list = new QListWidget(&hostLook);
    // Context menus parented inside the host-look dialog still get the application style.
    auto* editMenu = new QMenu(edit);
    auto* viewMenu = new QMenu(list->viewport());
    auto* sheeted = new QPushButton("Sheet", &hostLook);
    // A widget's own style sheet puts a style-sheet style over its host-look style.
    sheeted->setStyleSheet("QPushButton { color: red; }");

    QDialog native;
    auto* nativeButton = new QPushButton("OK", &native);
    QDialog unmarked;
    // A dialog explicitly marked native is styled the same as an unmarked one.
    QtManager::MakeDVAStyleAware(&unmarked, false);
    auto* unmarkedButton = new QPushButton("OK", &unmarked);

    hostLook.show();
    native.show();
    unmarked.show();
    // The menus are never shown, so they are polished here explicitly to receive their style.
    for (QWidget* widget : {static_cast<QWidget*>(editMenu), static_cast<QWidget*>(viewMenu)}) {
        widget->ensurePolished();
    }
    QCoreApplication::processEvents();

    struct Case {
        const char* name;
        QWidget* widget;
        const char* style;
    };
    const Case cases[] = {
        {"host-look dialog", &hostLook, kHostLookStyle},
        {"button on it", button, kHostLookStyle},
        {"line edit on it", edit, kHostLookStyle},
        {"combo box on it", combo, kHostLookStyle},
        {"list on it", list, kHostLookStyle},
        {"line edit's context menu", editMenu, kApplicationStyle},
        {"view's context menu", viewMenu, kApplicationStyle},
        {"unmarked dialog", &native, kApplicationStyle},
        {"button on it", nativeButton, kApplicationStyle},
        {"dialog marked native", &unmarked, kApplicationStyle},
        {"button on it", unmarkedButton, kApplicationStyle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(StyleOf(c.widget), c.style);
    }
    // A widget with its own style sheet keeps the sheet, over the host-look style.
    EXPECT_STREQ(StyleOf(sheeted), "QStyleSheetStyle");
    EXPECT_TRUE(InheritsClass(&hostLook, "QDialog"));
}

TEST_F(QtManagerWidgets, AWidgetOfUndecidedLookIsRepolishedOnceItsDialogIsKnown) {
    auto* label = new QLabel("later");
    auto* inner = new QLabel("inner", label);
    // Polished before it has any dialog, the label's look is undecided, so it gets the application
    // style for now.
    label->ensurePolished();
    label->ensurePolished();
    EXPECT_STREQ(StyleOf(label), kApplicationStyle) << "undecided widgets look native at first";

    QDialog hostLook;
    QtManager::MakeDVAStyleAware(&hostLook, true);
    // Reparenting under a host-look dialog lets the event loop repolish the label in that look.
    // Its child is then known to be host look too.
    label->setParent(&hostLook);
    QCoreApplication::processEvents();
    EXPECT_STREQ(StyleOf(label), kHostLookStyle);
    EXPECT_TRUE(QtManager::IsDVAStyleAware(inner));

    // A deferred widget deleted before the repolish is skipped.
    auto* gone = new QLabel("gone");
    gone->ensurePolished();
    // Deleted while its repolish is still pending. The processEvents call that follows must skip
    // it rather than touch the freed widget.
    delete gone;
    QCoreApplication::processEvents();
}

TEST_F(QtManagerWidgets, ApplicationStyleFixesNativeBehaviours) {
    QStyle* style = QApplication::style();
    // The application style shifts no button content when pressed and sets a slider's value where
    // it is clicked.
    EXPECT_EQ(style->pixelMetric(QStyle::PM_ButtonShiftHorizontal), 0);
    EXPECT_EQ(style->pixelMetric(QStyle::PM_ButtonShiftVertical), 0);
    EXPECT_EQ(style->styleHint(QStyle::SH_Slider_AbsoluteSetButtons), 1);

    QImage white(4, 4, QImage::Format_ARGB32);
    white.fill(QColor(255, 255, 255, 255));
    const QPixmap source = QPixmap::fromImage(white);
    const QImage disabled = style->generatedIconPixmap(QIcon::Disabled, source, nullptr).toImage();
    // An opaque white pixel becomes alpha 63 in the disabled icon. The selected icon keeps it
    // unchanged.
    EXPECT_EQ(disabled.convertToFormat(QImage::Format_ARGB32).pixel(1, 1), qRgba(255, 255, 255, 63));
    const QImage selected = style->generatedIconPixmap(QIcon::Selected, source, nullptr).toImage();
    EXPECT_EQ(selected.convertToFormat(QImage::Format_ARGB32).pixel(1, 1), qRgba(255, 255, 255, 255));

    // The combo-box popup kind of a host-look combo box is the host-look style's answer.
    QDialog hostLook;
    QtManager::MakeDVAStyleAware(&hostLook, true);
    auto* hostCombo = new QComboBox(&hostLook);
    QComboBox nativeCombo;
    QStyleOptionComboBox comboOption;
    std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    std::unique_ptr<QStyle> hostLookStyle(QtManager::CreateDVAStyleInstance(nullptr));
    // A native combo box gets Fusion's popup hint, and a host-look one gets the host-look style's
    // hint. The inequality below proves that these two checks can tell the styles apart.
    EXPECT_EQ(style->styleHint(QStyle::SH_ComboBox_Popup, &comboOption, &nativeCombo),
              fusion->styleHint(QStyle::SH_ComboBox_Popup, &comboOption, &nativeCombo));
    EXPECT_EQ(style->styleHint(QStyle::SH_ComboBox_Popup, &comboOption, hostCombo),
              hostLookStyle->styleHint(QStyle::SH_ComboBox_Popup, &comboOption, hostCombo));
    EXPECT_NE(fusion->styleHint(QStyle::SH_ComboBox_Popup, &comboOption, &nativeCombo),
              hostLookStyle->styleHint(QStyle::SH_ComboBox_Popup, &comboOption, hostCombo))
        << "the case tells the two apart";

    // A tool button's down arrow with an empty rectangle draws nothing.
    QToolButton toolButton;
    QImage canvas(20, 20, QImage::Format_ARGB32);
    canvas.fill(Qt::magenta);
    const QImage before = canvas;
    {
        QPainter painter(&canvas);
        QStyleOption option;
        // The right edge of this rectangle lies left of its left edge, so it has negative width.
        // Drawing the arrow in it must leave every pixel unchanged.
        option.rect = QRect(QPoint(10, 10), QPoint(5, 15));
        style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, &toolButton);
    }
    EXPECT_EQ(canvas, before);
}

TEST_F(QtManagerWidgets, ItemTextTooWideForItsRectangleIsElided) {
    QStyle* style = QApplication::style();
    std::unique_ptr<QStyle> native(QtManager::CreateNativeStyleInstance(nullptr));
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    const QString text = "A label that is rather long";
    const QFontMetrics metrics(font);
    // The width of the unelided text in this font. A rectangle of exactly this width fits the text
    // whole.
    const int width = metrics.boundingRect(QRect(0, 0, 1000, 20), Qt::AlignLeft, text).width();

    auto render = [&](QStyle* with, int rectWidth, const QString& shown) {
        QImage image(200, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        with->drawItemText(&painter, QRect(0, 0, rectWidth, 20), Qt::AlignLeft, QPalette(), true, shown,
                           QPalette::WindowText);
        return image;
    };
    // Fits exactly: drawn whole.
    EXPECT_EQ(render(style, width, text), render(native.get(), width, text));
    // Far too wide: elided at the right.
    const int narrow = width / 2;
    QFont painterFont = font;
    const QString elided = QFontMetrics(painterFont).elidedText(text, Qt::ElideRight, narrow);
    EXPECT_NE(elided, text);
    EXPECT_EQ(render(style, narrow, text), render(native.get(), narrow, elided));
}

TEST_F(QtManagerWidgets, ColoursAndPalettesOfNativeWidgetsComeFromTheApplicationPalette) {
    QWidget widget;
    const QPalette palette = QApplication::palette();
    // Each control colour is read from the application palette: the frame is Mid, the hovered body
    // is Highlight and the checked body is Window. The enabled flag picks the Active or the
    // Disabled group. A value outside the colours checked here, such as 7, gives black.
    EXPECT_EQ(QtManager::GetControlColor(&widget, QtManager::kControlFrameColor, true),
              palette.color(QPalette::Active, QPalette::Mid));
    EXPECT_EQ(QtManager::GetControlColor(&widget, QtManager::kHoveredControlBodyColor, false),
              palette.color(QPalette::Disabled, QPalette::Highlight));
    EXPECT_EQ(QtManager::GetControlColor(&widget, QtManager::kCheckedControlBodyColor, true),
              palette.color(QPalette::Active, QPalette::Window));
    EXPECT_EQ(QtManager::GetControlColor(&widget, static_cast<QtManager::EControlColor>(7), true), QColor(Qt::black));
    EXPECT_EQ(QtManager::GetPalette(&widget, QtManager::kItemViewPalette), QApplication::palette("QAbstractItemView"));
    // The popup palette is the same as the item-view palette.
    EXPECT_EQ(QtManager::GetPalette(&widget, QtManager::kPopupPalette), QApplication::palette("QAbstractItemView"));
    EXPECT_EQ(QtManager::GetPalette(&widget, QtManager::kTextEditPalette), QApplication::palette("QTextEdit"));
    EXPECT_EQ(QtManager::GetPalette(&widget, "QTextEdit"), QApplication::palette("QTextEdit"));
}

TEST_F(QtManagerWidgets, StyleInstancesBelongToTheirOwner) {
    QObject owner;
    // Both styles are created as children of owner, so they go when owner is deleted.
    QPointer<QStyle> native = QtManager::CreateNativeStyleInstance(&owner);
    QPointer<QStyle> hostLook = QtManager::CreateDVAStyleInstance(&owner);
    ASSERT_TRUE(native);
    ASSERT_TRUE(hostLook);
    EXPECT_EQ(native->parent(), &owner);
    EXPECT_STREQ(hostLook->metaObject()->className(), kHostLookStyle);
    // The native style is a proxy around Fusion that answers as the native style does. Here the
    // focus policy of buttons is TabFocus.
    auto* standIn = qobject_cast<QProxyStyle*>(native.data());
    ASSERT_NE(standIn, nullptr);
    EXPECT_STREQ(standIn->baseStyle()->metaObject()->className(), "QFusionStyle")
        << "Fusion stands in for the native style";
    EXPECT_EQ(native->styleHint(QStyle::SH_Button_FocusPolicy), Qt::TabFocus) << "as the native style answers";
}

TEST_F(QtManagerWidgets, DebugOptionsSwitchOnAndOff) {
    QDialog dialog;
    auto* button = new QPushButton("OK", &dialog);
    dialog.show();
    // Switching native windows on and off sets and clears the application attribute, and also the
    // attribute on a widget that already exists.
    QtManager::EnableDebugOption(QtManager::kNativeWindows);
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_NativeWindows));
    EXPECT_TRUE(button->testAttribute(Qt::WA_NativeWindow));
    QtManager::DisableDebugOption(QtManager::kNativeWindows);
    EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_NativeWindows));
    EXPECT_FALSE(button->testAttribute(Qt::WA_NativeWindow));

    QtManager::EnableDebugOption(QtManager::kDrawWidgetBorders);
    // A widget made while border drawing is on must still render; grab returns a non-null image.
    auto* late = new QPushButton("late", &dialog);
    late->show();
    EXPECT_FALSE(dialog.grab().isNull());
    QtManager::DisableDebugOption(QtManager::kDrawWidgetBorders);
    QtManager::EnableDebugOption(QtManager::kDisableAntialiasing);
    QtManager::DisableDebugOption(QtManager::kDisableAntialiasing);
}

TEST_F(QtManagerWidgets, ForcedRepolishKeepsStyleSheets) {
    QDialog dialog;
    auto* button = new QPushButton("OK", &dialog);
    button->setStyleSheet("QPushButton { color: red; }");
    auto* plain = new QPushButton("Cancel", &dialog);
    dialog.ensurePolished();
    // The widgets are already polished, so marking the dialog leaves their style unchanged until
    // ForceRepolish runs.
    QtManager::MakeDVAStyleAware(&dialog, true);  // too late for the polished widgets
    EXPECT_STREQ(StyleOf(plain), kApplicationStyle);
    QtManager::ForceRepolish(&dialog);
    // The repolish keeps the button's style sheet, and both buttons end up polished again, the
    // plain one in the host look.
    EXPECT_EQ(button->styleSheet(), "QPushButton { color: red; }");
    EXPECT_TRUE(button->testAttribute(Qt::WA_WState_Polished));
    EXPECT_TRUE(plain->testAttribute(Qt::WA_WState_Polished));
    EXPECT_STREQ(StyleOf(plain), kHostLookStyle) << "repolished in the look it has now";
}

}  // namespace
