// The library inside the host's window system: the native mouse-down filter on Qt's real native
// event filter chain, undo and redo for Qt editors with the host's fallback, the key equivalents,
// the panel overrides, the walk that adds the methods, and the native window helpers.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/Host.h"
#include "host/HostApplication.h"
#include "host/Script.h"
#include "platform/NativeEvents.h"
#include "platform/SystemLog.h"
#include "platform/SystemVersion.h"
#include "qtmanager/CocoaHookTable.h"
#include "qtmanager/CocoaIntegration.h"
#include "qtmanager/CocoaViewHooks.h"
#include "qtmanager/InputHandlerManager.h"
#include "qtmanager/KeyboardInputMonitor.h"
#include "qtmanager/NativeWindows.h"
#include "qtmanager/QtManager.h"
#include "qtmanager/TQADMShared.h"
#include "tests/qtmanager/FakeHostSuites.h"

using namespace TQADMQtManager;

namespace {

// The offscreen screen is 800 x 600: a point at Qt's (x, y) is at (x, 600 - y) for the system.
constexpr int kScreenHeight = 600;

// Flips y against the screen height; (700, 550) in Qt becomes (700, 50) for the system.
platform::NativePoint SystemPoint(QPoint qtGlobal) {
    return platform::NativePoint{static_cast<double>(qtGlobal.x()), static_cast<double>(kScreenHeight - qtGlobal.y())};
}

// Counts only lines equal to the wanted text as a whole.
size_t CountLines(const std::vector<std::string>& lines, const std::string& wanted) {
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), wanted));
}

class CocoaIntegration : public ::testing::Test {
protected:
    // The basic suite must be set before IncreaseDialogCount, which creates the QApplication when
    // the count first rises. The screen check guards the y flip used by SystemPoint.
    void SetUp() override {
        fakehost::Reset();
        QtManager::SetSPBasicSuite(fakehost::Basic());
        QtManager::IncreaseDialogCount();
        ASSERT_NE(qApp, nullptr);
        host = std::make_unique<dh::Host>(dh::HostOptions{});
        ASSERT_EQ(QGuiApplication::screens().first()->geometry().height(), kScreenHeight);
    }
    // The host goes first, then the mouse location is cleared. The dialog count is then lowered
    // until qApp is gone, at most 100 times, so the next test starts with a new application.
    void TearDown() override {
        host.reset();
        platform::SetCurrentMouseLocation({});
        for (int guard = 0; qApp && guard < 100; ++guard) QtManager::DecreaseDialogCount();
    }

    const std::vector<std::string>& Log() { return host->Log().Lines(); }
    // The host's palette window, which is no window of Qt.
    static void* Palette() { return &dh::Application().paletteWindow; }

    // A window of Qt with the given geometry, shown and active.
    static void ShowActive(QWidget* window, const QRect& geometry) {
        window->setGeometry(geometry);
        window->show();
        QApplication::setActiveWindow(window);
        // processEvents delivers the show and activation events before the test checks the focus.
        QCoreApplication::processEvents();
    }

    static void Focus(QWidget* widget) {
        widget->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }

    // Pushes a native event through Qt's native event filters, as the application does.
    static bool SendNative(platform::NativeEvent event, const char* type = "mac_generic_NSEvent") {
        long result = 0;
        // Returns true only when a filter consumed the event. The type string names the window
        // system the event claims to come from; the result value is not read.
        return QAbstractEventDispatcher::instance()->filterNativeEvent(QByteArray(type), &event, &result);
    }

    // Builds a native mouse event at a Qt global point, converted to system coordinates.
    static platform::NativeEvent MouseDown(uint32_t type, void* window, QPoint qtGlobal, uint32_t flags = 0) {
        platform::NativeEvent event;
        event.type = type;
        event.window = window;
        event.location = SystemPoint(qtGlobal);
        event.modifierFlags = flags;
        return event;
    }

    std::unique_ptr<dh::Host> host;
};

// ---- The mouse-down filter ----

TEST_F(CocoaIntegration, AClickInAHostPaletteClosesTheComboPopupAndGivesTheKeyboardBack) {
    QWidget panel;
    auto* combo = new QComboBox(&panel);
    combo->addItems({"Thru-cut", "Kiss-cut", "Crease"});
    combo->setGeometry(10, 10, 150, 24);
    ShowActive(&panel, QRect(100, 100, 200, 100));
    Focus(combo);
    combo->showPopup();
    QCoreApplication::processEvents();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);

    // (700, 550) lies outside the panel at (100, 100, 200 x 100), so this is a click in a host
    // window.
    dh::UserClickInHostWindow(*host, SystemPoint(QPoint(700, 550)), platform::kLeftMouseDown, 0);
    QCoreApplication::processEvents();

    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the popup closed";
    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_EQ(combo->currentIndex(), 0) << "closing chose nothing";
    EXPECT_EQ(QApplication::focusWidget(), nullptr) << "no Qt widget has the keyboard";
    // (Qt's offscreen windows are not activated again when a popup closes, so the combo box has
    // lost the focus with its window already; the next test has a focused widget left.)
}

TEST_F(CocoaIntegration, AClickInAHostPaletteTakesTheKeyboardFromAFocusedQtWidget) {
    QWidget panel;
    auto* edit = new QLineEdit(&panel);
    ShowActive(&panel, QRect(100, 100, 200, 100));
    Focus(edit);
    ASSERT_EQ(QApplication::focusWidget(), edit);

    dh::UserClickInHostWindow(*host, SystemPoint(QPoint(700, 550)), platform::kLeftMouseDown, 0);
    EXPECT_EQ(QApplication::focusWidget(), nullptr) << "the Qt widget lost the keyboard";
    EXPECT_FALSE(edit->hasFocus());
    // One "make-key-window document" line shows the host's document window was made key exactly
    // once.
    EXPECT_EQ(CountLines(Log(), "make-key-window document"), 1u) << "the host's main window became key";
}

TEST_F(CocoaIntegration, ThePopupGetsAPressAndReleaseAtTheClickWithTheEventsModifiers) {
    struct Seen {
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        QPoint global;
        bool spontaneous;
    };
    struct Recorder : QObject {
        std::vector<Seen> seen;
        // Records presses and releases delivered to the popup and never consumes them.
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
                auto* mouse = static_cast<QMouseEvent*>(event);
                seen.push_back({event->type(), mouse->button(), mouse->buttons(), mouse->modifiers(), mouse->globalPos(),
                                event->spontaneous()});
            }
            return false;
        }
    };
    const struct {
        uint32_t type;
        uint32_t flags;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
    } rows[] = {
        // The flags move up by 8 bits: Command becomes Meta and Control stays Control.
        {platform::kLeftMouseDown, platform::kCommandKeyFlag, Qt::LeftButton, Qt::MetaModifier},
        {platform::kRightMouseDown, platform::kControlKeyFlag | platform::kShiftKeyFlag, Qt::RightButton,
         Qt::ControlModifier | Qt::ShiftModifier},
        {platform::kOtherMouseDown, platform::kOptionKeyFlag, Qt::NoButton, Qt::AltModifier},
    };
    for (const auto& row : rows) {
        // WA_DeleteOnClose may delete the popup when it closes. The QPointer tells whether it
        // still needs removing its filter and deleting before the stack recorder goes away.
        auto* popup = new QWidget(nullptr, Qt::Popup);
        popup->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QWidget> alive(popup);
        Recorder recorder;
        popup->installEventFilter(&recorder);
        popup->setGeometry(50, 50, 100, 100);
        popup->show();
        ASSERT_EQ(QApplication::activePopupWidget(), popup);

        ASSERT_FALSE(SendNative(MouseDown(row.type, Palette(), QPoint(400, 300), row.flags)))
            << "the filter never consumes";
        ASSERT_GE(recorder.seen.size(), 1u);
        EXPECT_EQ(recorder.seen[0].type, QEvent::MouseButtonPress);
        EXPECT_EQ(recorder.seen[0].button, row.button);
        // The buttons state holds just the pressed button; for kOtherMouseDown, NoButton gives an
        // empty state.
        EXPECT_EQ(recorder.seen[0].buttons, Qt::MouseButtons(row.button));
        EXPECT_EQ(recorder.seen[0].modifiers, row.modifiers);
        EXPECT_EQ(recorder.seen[0].global, QPoint(400, 300));
        // The press is sent by the filter, not by the window system, so Qt marks it as not
        // spontaneous.
        EXPECT_FALSE(recorder.seen[0].spontaneous);
        // The popup closes only once the events the press caused have been processed.
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the popup closed";
        if (alive) {
            alive->removeEventFilter(&recorder);
            delete alive;
        }
    }
}

TEST_F(CocoaIntegration, AWindowlessClickIsTakenAtTheMouseLocation) {
    QWidget panel;
    auto* edit = new QLineEdit(&panel);
    ShowActive(&panel, QRect(100, 100, 200, 100));
    Focus(edit);
    ASSERT_EQ(QApplication::focusWidget(), edit);

    // The event's own location would lie in the Qt window; the mouse is elsewhere.
    platform::SetCurrentMouseLocation(SystemPoint(QPoint(600, 500)));
    platform::NativeEvent click = MouseDown(platform::kLeftMouseDown, nullptr, QPoint(150, 150));
    SendNative(click);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(CountLines(Log(), "make-key-window document"), 1u);
}

TEST_F(CocoaIntegration, ClicksThatAreNotTheFiltersBusinessChangeNothing) {
    QWidget panel;
    auto* edit = new QLineEdit(&panel);
    ShowActive(&panel, QRect(100, 100, 200, 100));
    Focus(edit);
    ASSERT_EQ(QApplication::focusWidget(), edit);
    void* qtWindow = GetWrappingNSWindow(&panel);
    ASSERT_NE(qtWindow, nullptr);

    // Each row must leave the line edit focused and the host window not made key.
    const struct {
        const char* name;
        std::function<void()> send;
    } rows[] = {
        {"a click inside the Qt window", [&] { SendNative(MouseDown(platform::kLeftMouseDown, qtWindow, QPoint(150, 150))); }},
        {"a right click inside the Qt window",
         [&] { SendNative(MouseDown(platform::kRightMouseDown, qtWindow, QPoint(299, 199))); }},
        {"a key event of the host platform",
         [&] { SendNative(MouseDown(platform::kKeyDown, Palette(), QPoint(700, 550))); }},
        {"a mouse-up", [&] { SendNative(MouseDown(2, Palette(), QPoint(700, 550))); }},
        {"an event of another window system", [&] {
             // A record that would read as a click outside: it must not be taken for one.
             SendNative(MouseDown(platform::kLeftMouseDown, Palette(), QPoint(700, 550)), "xcb_generic_event_t");
         }},
        {"a click while the host runs a modal window", [&] {
             dh::Application().modalWindowOpen = true;
             dh::UserClickInHostWindow(*host, SystemPoint(QPoint(700, 550)), platform::kLeftMouseDown, 0);
             dh::Application().modalWindowOpen = false;
         }},
    };
    // The log is shared across rows, so a count of 0 after every row shows none of them reached
    // the host.
    for (const auto& row : rows) {
        row.send();
        EXPECT_EQ(QApplication::focusWidget(), edit) << row.name;
        EXPECT_EQ(CountLines(Log(), "make-key-window document"), 0u) << row.name;
    }

    // A host window lying over the Qt window: the click is the host's.
    SendNative(MouseDown(platform::kLeftMouseDown, Palette(), QPoint(150, 150)));
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(CountLines(Log(), "make-key-window document"), 1u);
}

// Filled by the handler registered in the script test and cleared at its start.
std::vector<InputHandlerManager::KeyboardInput> sScriptKeys;
void RecordScriptKey(InputHandlerManager::KeyboardInputClass, InputHandlerManager::KeyboardInput input, void*) {
    sScriptKeys.push_back(input);
}

TEST_F(CocoaIntegration, TheHostsScriptCommandsReachTheKeyHandlersAndTheMouseFilter) {
    // The keyboard monitor's remembered state is reset before and after the script, so no earlier
    // modifier state changes what the handler records.
    ResetKeyboardInputState();
    sScriptKeys.clear();
    InputHandlerManager::RegisterKeyboardInputHandler(InputHandlerManager::kModifierKeys, RecordScriptKey, nullptr);
    QWidget panel;
    auto* edit = new QLineEdit(&panel);
    ShowActive(&panel, QRect(100, 100, 200, 100));
    Focus(edit);

    // The first click-outside comes while a host modal window is open and must change nothing; the
    // second, after it closes, takes the keyboard.
    std::istringstream script("key flags 56 shift\nkey flags 56\nhost-modal open\nclick-outside 700 50\n"
                              "host-modal close\nclick-outside 700 50\n");
    dh::RunScript(*host, script);
    // Each "key flags" line yields one input, in script order.
    EXPECT_EQ(sScriptKeys, (std::vector<InputHandlerManager::KeyboardInput>{0x1 | 0x100 | (1u << 16), 1u << 16}));
    EXPECT_EQ(QApplication::focusWidget(), nullptr) << "the second click gave the keyboard to the host";
    EXPECT_EQ(CountLines(Log(), "make-key-window document"), 1u) << "the first click, under the host's modal window, did not";
    ResetKeyboardInputState();
}

// ---- Undo and redo ----

// A widget that is no editor but takes Command-Z itself when asked to.
class UndoableCanvas : public QWidget {
public:
    explicit UndoableCanvas(QWidget* parent, bool accepts) : QWidget(parent), fAccepts(accepts) {
        // StrongFocus lets Focus() give the canvas the keyboard.
        setFocusPolicy(Qt::StrongFocus);
    }
    std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;

protected:
    // Records each keystroke and checks it arrives with no text, no auto-repeat and a count of 1.
    // Accepting or ignoring it decides whether the host's undo runs afterwards.
    void keyPressEvent(QKeyEvent* event) override {
        keys.emplace_back(event->key(), event->modifiers());
        EXPECT_TRUE(event->text().isEmpty());
        EXPECT_FALSE(event->isAutoRepeat());
        EXPECT_EQ(event->count(), 1);
        if (fAccepts) event->accept();
        else event->ignore();
    }

private:
    bool fAccepts;
};

TEST_F(CocoaIntegration, UndoAndRedoGoToTheFocusedLineEditFirstThenToTheHost) {
    QWidget panel;
    auto* edit = new QLineEdit(&panel);
    ShowActive(&panel, QRect(100, 100, 200, 100));
    Focus(edit);
    QTest::keyClicks(edit, "12");
    ASSERT_EQ(edit->text(), "12");
    QWindow* view = panel.windowHandle();

    // Typing "12" is one undo step for the line edit, so one undo empties it and one redo brings
    // it back, without calling the host.
    QNSView_undo__fyrnel(view);
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(dh::Application().undoCount, 0) << "the line edit undid; the host was not asked";
    QNSView_redo__fyrnel(view);
    EXPECT_EQ(edit->text(), "12");
    EXPECT_EQ(dh::Application().redoCount, 0);

    // Nothing left to redo: the host redoes; then undo until nothing is left, and the host undoes.
    QNSView_redo__fyrnel(view);
    EXPECT_EQ(dh::Application().redoCount, 1);
    QNSView_undo__fyrnel(view);
    QNSView_undo__fyrnel(view);
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(dh::Application().undoCount, 1);
    EXPECT_EQ(CountLines(Log(), "edit-action undo"), 1u);
    EXPECT_EQ(CountLines(Log(), "edit-action redo"), 1u);

    // In a window at the modal-panel level the host's undo is not run.
    SetWindowLevel(view, kModalPanelWindowLevel);
    QNSView_undo__fyrnel(view);
    QNSView_redo__fyrnel(view);
    EXPECT_EQ(dh::Application().undoCount, 1);
    EXPECT_EQ(dh::Application().redoCount, 1);

    // A view that is not Qt's does nothing.
    SetWindowLevel(view, kNormalWindowLevel);
    // A null view changes nothing, not even the host's count.
    QNSView_undo__fyrnel(nullptr);
    EXPECT_EQ(dh::Application().undoCount, 1);
}

TEST_F(CocoaIntegration, UndoFindsTheEditorInsideSpinBoxesTextEditsAndEditableComboBoxes) {
    const struct {
        const char* name;
        std::function<QWidget*(QWidget*)> make;
        std::function<QString(QWidget*)> text;
    } rows[] = {
        {"spin box", [](QWidget* parent) { return new QSpinBox(parent); },
         [](QWidget* w) { return static_cast<QSpinBox*>(w)->text(); }},
        {"text edit", [](QWidget* parent) { return new QTextEdit(parent); },
         [](QWidget* w) { return static_cast<QTextEdit*>(w)->toPlainText(); }},
        {"plain text edit", [](QWidget* parent) { return new QPlainTextEdit(parent); },
         [](QWidget* w) { return static_cast<QPlainTextEdit*>(w)->toPlainText(); }},
        {"editable combo box",
         [](QWidget* parent) {
             auto* combo = new QComboBox(parent);
             combo->setEditable(true);
             return combo;
         },
         [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); }},
    };
    // For each editor kind, the focused widget is checked to be the editor itself before typing.
    // Undo and redo must then be handled inside it, leaving the host's counts at 0.
    for (const auto& row : rows) {
        QWidget panel;
        QWidget* editor = row.make(&panel);
        ShowActive(&panel, QRect(100, 100, 300, 200));
        Focus(editor);
        ASSERT_EQ(QApplication::focusWidget(), editor) << row.name;
        const QString before = row.text(editor);
        QTest::keyClicks(editor, "7");
        ASSERT_NE(row.text(editor), before) << row.name;
        QNSView_undo__fyrnel(panel.windowHandle());
        EXPECT_EQ(row.text(editor), before) << row.name;
        EXPECT_EQ(dh::Application().undoCount, 0) << row.name;
        QNSView_redo__fyrnel(panel.windowHandle());
        EXPECT_NE(row.text(editor), before) << row.name;
        EXPECT_EQ(dh::Application().redoCount, 0) << row.name;
    }
    // A read-only display with nothing to undo leaves undo to the host.
    QWidget panel;
    auto* button = new QPushButton("Apply", &panel);
    ShowActive(&panel, QRect(100, 100, 300, 200));
    Focus(button);
    QNSView_undo__fyrnel(panel.windowHandle());
    EXPECT_EQ(dh::Application().undoCount, 1);
}

TEST_F(CocoaIntegration, TheBypassPropertyHandsTheUndoKeystrokesToTheWidget) {
    QWidget panel;
    auto* taker = new UndoableCanvas(&panel, true);
    auto* refuser = new UndoableCanvas(&panel, false);
    ShowActive(&panel, QRect(100, 100, 200, 100));
    QWindow* view = panel.windowHandle();

    // Without the property the widget is not asked.
    Focus(taker);
    // Without the property the canvas gets no keystroke, and the host undoes.
    QNSView_undo__fyrnel(view);
    EXPECT_TRUE(taker->keys.empty());
    EXPECT_EQ(dh::Application().undoCount, 1);

    taker->setProperty(kPropBypassUndoRedoWidget, true);
    QNSView_undo__fyrnel(view);
    QNSView_redo__fyrnel(view);
    ASSERT_EQ(taker->keys.size(), 2u);
    // Undo reaches the widget as Z with Control, redo as Z with Control and Shift.
    EXPECT_EQ(taker->keys[0], std::make_pair(int(Qt::Key_Z), Qt::KeyboardModifiers(Qt::ControlModifier)));
    EXPECT_EQ(taker->keys[1], std::make_pair(int(Qt::Key_Z), Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_EQ(dh::Application().undoCount, 1) << "the widget took them";
    EXPECT_EQ(dh::Application().redoCount, 0);

    // A widget that does not accept the keystroke leaves it to the host.
    refuser->setProperty(kPropBypassUndoRedoWidget, true);
    Focus(refuser);
    // The refuser ignores the keystroke, so the host undoes as well, and the shared count goes
    // from 1 to 2.
    QNSView_undo__fyrnel(view);
    EXPECT_EQ(refuser->keys.size(), 1u);
    EXPECT_EQ(dh::Application().undoCount, 2);
}

TEST_F(CocoaIntegration, UndoWithoutFocusGoesToTheWidgetOfTheViewsWindow) {
    QWidget panel;
    panel.setFocusPolicy(Qt::NoFocus);
    ShowActive(&panel, QRect(100, 100, 200, 100));
    // Any focus left after showing is cleared, so the target must come from the view's window
    // rather than from the focus.
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    ASSERT_EQ(UndoRedoTarget(panel.windowHandle()), &panel);
    EXPECT_EQ(UndoRedoTarget(nullptr), nullptr);
}

// ---- Key equivalents ----

TEST_F(CocoaIntegration, KeyEquivalentsFollowTheTable) {
    // Only Command alone with upper-case C, A, V or X is performed, and only on a focused widget
    // that can edit. A lower-case letter, another letter, a missing Command or an extra modifier
    // gives false. kPropCopyableWidget lets a read-only or non-editor widget answer true for
    // Command-C in the rows shown.
    constexpr unsigned kCommand = platform::kCommandKeyFlag;
    enum Kind { kLineEdit, kSpinBox, kTextEdit, kPlainTextEdit, kComboBox, kButton };
    const struct {
        const char* name;
        Kind kind;
        bool readOnly;  // for the combo box: not editable
        bool copyable;
        int character;
        unsigned flags;
        bool expected;
    } rows[] = {
        {"line edit copy", kLineEdit, false, false, 'C', kCommand, true},
        {"line edit select all", kLineEdit, false, false, 'A', kCommand, true},
        {"line edit paste", kLineEdit, false, false, 'V', kCommand, true},
        {"line edit cut", kLineEdit, false, false, 'X', kCommand, true},
        {"line edit other letter", kLineEdit, false, false, 'Z', kCommand, false},
        {"line edit lower-case letter", kLineEdit, false, false, 'c', kCommand, false},
        {"line edit without Command", kLineEdit, false, false, 'C', 0, false},
        {"line edit with Shift added", kLineEdit, false, false, 'C', kCommand | platform::kShiftKeyFlag, false},
        {"line edit with Option added", kLineEdit, false, false, 'V', kCommand | platform::kOptionKeyFlag, false},
        {"line edit with Control added", kLineEdit, false, false, 'X', kCommand | platform::kControlKeyFlag, false},
        {"read-only line edit", kLineEdit, true, false, 'C', kCommand, false},
        {"read-only copyable line edit", kLineEdit, true, true, 'C', kCommand, true},
        {"spin box", kSpinBox, false, false, 'V', kCommand, true},
        {"read-only spin box", kSpinBox, true, false, 'V', kCommand, false},
        {"text edit", kTextEdit, false, false, 'A', kCommand, true},
        {"read-only text edit", kTextEdit, true, false, 'A', kCommand, false},
        {"plain text edit", kPlainTextEdit, false, false, 'X', kCommand, true},
        {"read-only plain text edit", kPlainTextEdit, true, false, 'X', kCommand, false},
        {"editable combo box", kComboBox, false, false, 'C', kCommand, true},
        {"combo box", kComboBox, true, false, 'C', kCommand, false},
        {"button", kButton, false, false, 'C', kCommand, false},
        {"copyable button", kButton, false, true, 'C', kCommand, true},
        {"copyable button with Shift added", kButton, false, true, 'C', kCommand | platform::kShiftKeyFlag, false},
    };
    for (const auto& row : rows) {
        QWidget panel;
        QWidget* target = nullptr;
        switch (row.kind) {
            case kLineEdit: {
                auto* edit = new QLineEdit(&panel);
                edit->setReadOnly(row.readOnly);
                target = edit;
                break;
            }
            case kSpinBox: {
                auto* spin = new QSpinBox(&panel);
                spin->setReadOnly(row.readOnly);
                target = spin;
                break;
            }
            case kTextEdit: {
                auto* edit = new QTextEdit(&panel);
                edit->setReadOnly(row.readOnly);
                target = edit;
                break;
            }
            case kPlainTextEdit: {
                auto* edit = new QPlainTextEdit(&panel);
                edit->setReadOnly(row.readOnly);
                target = edit;
                break;
            }
            case kComboBox: {
                auto* combo = new QComboBox(&panel);
                combo->setEditable(!row.readOnly);
                target = combo;
                break;
            }
            case kButton:
                target = new QPushButton("Apply", &panel);
                break;
        }
        // The property is set before the window is shown and the widget focused.
        if (row.copyable) target->setProperty(kPropCopyableWidget, true);
        target->setFocusPolicy(Qt::StrongFocus);
        ShowActive(&panel, QRect(100, 100, 300, 200));
        Focus(target);
        ASSERT_EQ(QApplication::focusWidget(), target) << row.name;
        EXPECT_EQ(QNSView_qt_shouldPerformKeyEquivalent__fyrnel(panel.windowHandle(), row.character, row.flags),
                  row.expected)
            << row.name;
        // A null view refuses every key equivalent.
        EXPECT_FALSE(QNSView_qt_shouldPerformKeyEquivalent__fyrnel(nullptr, row.character, row.flags)) << row.name;
    }
}

// ---- Panel overrides ----

struct PanelWindows {
    QWindow dialog;
    QWindow tool;
    QWindow window;
    // Dialog and Tool flags make the two panels; the plain Window is the case left alone.
    PanelWindows() {
        dialog.setFlags(Qt::Dialog);
        tool.setFlags(Qt::Tool);
        window.setFlags(Qt::Window);
    }
};

TEST_F(CocoaIntegration, DialogAndToolPanelsRefuseToWorkWhenModal) {
    // A non-null value shows that the walk run by the application kept the implementation it
    // replaced.
    ASSERT_NE(ReplacedSetWorksWhenModal(), nullptr) << "the window's own implementation was kept";
    PanelWindows windows;
    // Dialog and tool windows end up not working when modal whatever is asked; the plain window
    // takes the requested value either way.
    QNSPanel_setWorksWhenModal__fyrnel(&windows.dialog, true);
    QNSPanel_setWorksWhenModal__fyrnel(&windows.tool, true);
    QNSPanel_setWorksWhenModal__fyrnel(&windows.window, true);
    EXPECT_FALSE(WindowWorksWhenModal(&windows.dialog));
    EXPECT_FALSE(WindowWorksWhenModal(&windows.tool));
    EXPECT_TRUE(WindowWorksWhenModal(&windows.window));
    QNSPanel_setWorksWhenModal__fyrnel(&windows.window, false);
    EXPECT_FALSE(WindowWorksWhenModal(&windows.window));
}

// A modal window, application or window modal, of the active application asking for a level below
// 8 gets 8, the modal-panel level. Levels of 8 or above pass unchanged, as does any level for a
// non-modal window or an inactive application.
TEST_F(CocoaIntegration, ModalPanelsOfTheActiveApplicationAreRaisedToTheModalPanelLevel) {
    ASSERT_NE(ReplacedSetLevel(), nullptr);
    const struct {
        const char* name;
        Qt::WindowModality modality;
        bool active;
        int requested;
        int expected;
    } rows[] = {
        {"application modal", Qt::ApplicationModal, true, 3, 8},
        {"window modal at 7", Qt::WindowModal, true, 7, 8},
        {"normal level", Qt::ApplicationModal, true, 0, 8},
        {"non-modal", Qt::NonModal, true, 3, 3},
        {"application inactive", Qt::ApplicationModal, false, 3, 3},
        {"above the modal-panel level", Qt::ApplicationModal, true, 9, 9},
        {"at the modal-panel level", Qt::ApplicationModal, true, 8, 8},
    };
    for (const auto& row : rows) {
        QWindow panel;
        panel.setModality(row.modality);
        dh::Application().active = row.active;
        QNSPanel_setLevel__fyrnel(&panel, row.requested);
        EXPECT_EQ(WindowLevel(&panel), row.expected) << row.name;
    }
    // Application() is shared by every test, so it is left active again.
    dh::Application().active = true;
}

// ---- Adding the methods ----

std::vector<std::string> sBaseCalls;
// These record what reaches the implementations the walk replaces.
void FakeWindowSetLevel(QWindow*, int level) { sBaseCalls.push_back("setLevel " + std::to_string(level)); }
void FakeWindowSetWorksWhenModal(QWindow*, bool works) {
    sBaseCalls.push_back(std::string("setWorksWhenModal ") + (works ? "1" : "0"));
}

// A runtime with Qt's two classes, the panel's inheriting the window's two methods.
std::unique_ptr<ClassTableRuntime> QtClassesRuntime(bool withView = true, bool withPanel = true) {
    // NSWindow carries the two methods. QNSPanel__fyrnel inherits them, so the walk finds
    // inherited implementations to keep. Each Qt class can be left out to test a missing class.
    auto runtime = std::make_unique<ClassTableRuntime>();
    runtime->DefineClass("NSWindow");
    runtime->DefineMethod("NSWindow", "setLevel:", reinterpret_cast<MethodImp>(FakeWindowSetLevel));
    runtime->DefineMethod("NSWindow", "setWorksWhenModal:", reinterpret_cast<MethodImp>(FakeWindowSetWorksWhenModal));
    runtime->DefineClass("NSView");
    if (withView) runtime->DefineClass("QNSView__fyrnel", "NSView");
    if (withPanel) runtime->DefineClass("QNSPanel__fyrnel", "NSWindow");
    return runtime;
}

class CocoaHookWalk : public ::testing::Test {
protected:
    // The process-wide kept implementations and the version code are saved and cleared here, then
    // restored in TearDown. Walks over private runtimes therefore never disturb the process's own.
    void SetUp() override {
        fakehost::Reset();
        QtManager::SetSPBasicSuite(fakehost::Basic());
        QtManager::IncreaseDialogCount();
        ASSERT_NE(qApp, nullptr);
        fSavedWorks = ReplacedSetWorksWhenModal();
        fSavedLevel = ReplacedSetLevel();
        SetReplacedPanelMethods(nullptr, nullptr);
        fVersion = platform::MacOSVersionCode();
        sBaseCalls.clear();
    }
    void TearDown() override {
        SetReplacedPanelMethods(fSavedWorks, fSavedLevel);
        platform::SetMacOSVersionCode(fVersion);
        for (int guard = 0; qApp && guard < 100; ++guard) QtManager::DecreaseDialogCount();
    }
    using Added = std::vector<std::pair<std::string, std::string>>;
    // The order the walk adds in: the four view methods, then the two panel methods.
    const Added kAllSix = {{"QNSView__fyrnel", "undo:"},
                           {"QNSView__fyrnel", "redo:"},
                           {"QNSView__fyrnel", "cancel:"},
                           {"QNSView__fyrnel", "qt_shouldPerformKeyEquivalent:keyModifiers:"},
                           {"QNSPanel__fyrnel", "setWorksWhenModal:"},
                           {"QNSPanel__fyrnel", "setLevel:"}};

private:
    SetWorksWhenModalImp fSavedWorks = nullptr;
    SetLevelImp fSavedLevel = nullptr;
    int fVersion = 0;
};

TEST_F(CocoaHookWalk, AddsTheSixMethodsAndKeepsThePanelsOwnImplementations) {
    // From version code 14 all six methods are added and nothing is logged.
    platform::SetMacOSVersionCode(14);
    auto runtime = QtClassesRuntime();
    AddMethodsToQtClasses(*runtime);
    EXPECT_EQ(runtime->Added(), kAllSix);
    EXPECT_TRUE(runtime->LogLines().empty());
    EXPECT_EQ(runtime->InstanceMethod("QNSView__fyrnel", "undo:"), reinterpret_cast<MethodImp>(QNSView_undo__fyrnel));
    EXPECT_EQ(runtime->InstanceMethod("QNSPanel__fyrnel", "setLevel:"),
              reinterpret_cast<MethodImp>(QNSPanel_setLevel__fyrnel));

    // The added panel methods pass the (changed) value on to the implementation they replaced.
    QWindow dialog;
    dialog.setFlags(Qt::Dialog);
    dialog.setModality(Qt::ApplicationModal);
    // The dialog's request for true is changed to false and passed to the replaced NSWindow
    // implementation.
    QNSPanel_setWorksWhenModal__fyrnel(&dialog, true);
    EXPECT_EQ(sBaseCalls, (std::vector<std::string>{"setWorksWhenModal 0"}));

    // A second application finds every method there and logs each one.
    AddMethodsToQtClasses(*runtime);
    EXPECT_EQ(runtime->Added().size(), 6u);
    EXPECT_EQ(runtime->LogLines(),
              (std::vector<std::string>{"selector 'undo:' of class QNSView__fyrnel already exists.",
                                        "selector 'redo:' of class QNSView__fyrnel already exists.",
                                        "selector 'cancel:' of class QNSView__fyrnel already exists.",
                                        "selector 'qt_shouldPerformKeyEquivalent:keyModifiers:' of class "
                                        "QNSView__fyrnel already exists.",
                                        "selector 'setWorksWhenModal:' of class QNSPanel__fyrnel already exists.",
                                        "selector 'setLevel:' of class QNSPanel__fyrnel already exists."}));
    EXPECT_EQ(ReplacedSetLevel(), FakeWindowSetLevel) << "the first implementation kept stays";
}

TEST_F(CocoaHookWalk, SetLevelIsAddedOnlyFromSystemVersionCode14) {
    platform::SetMacOSVersionCode(13);
    auto runtime = QtClassesRuntime();
    AddMethodsToQtClasses(*runtime);
    // At 13 every method but setLevel: is added, and no setLevel implementation is kept.
    EXPECT_EQ(runtime->Added(), Added(kAllSix.begin(), kAllSix.begin() + 5));
    EXPECT_EQ(ReplacedSetLevel(), nullptr);
}

TEST_F(CocoaHookWalk, AMissingClassIsLoggedAndSkipped) {
    platform::SetMacOSVersionCode(15);
    auto runtime = QtClassesRuntime(false, true);
    AddMethodsToQtClasses(*runtime);
    // Each of the four view methods logs the missing class, while both panel methods are still
    // added.
    EXPECT_EQ(runtime->LogLines(), std::vector<std::string>(4, "Not able to find class QNSView__fyrnel."));
    EXPECT_EQ(runtime->Added(), Added(kAllSix.begin() + 4, kAllSix.end()));
}

TEST_F(CocoaHookWalk, AViewMethodAlreadyPresentIsLoggedAndAFailedAddEndsTheWalk) {
    platform::SetMacOSVersionCode(15);
    auto runtime = QtClassesRuntime();
    // redo: inherited from NSView counts as already present and is logged. The failed add of the
    // key-equivalent method stops the walk without a log line, so only undo: and cancel: are added
    // and the panel is never reached.
    runtime->DefineMethod("NSView", "redo:", reinterpret_cast<MethodImp>(FakeWindowSetLevel));
    runtime->FailToAdd("qt_shouldPerformKeyEquivalent:keyModifiers:");
    AddMethodsToQtClasses(*runtime);
    EXPECT_EQ(runtime->LogLines(), (std::vector<std::string>{"selector 'redo:' of class QNSView__fyrnel already exists."}));
    EXPECT_EQ(runtime->Added(), (Added{{"QNSView__fyrnel", "undo:"}, {"QNSView__fyrnel", "cancel:"}}));
    EXPECT_EQ(ReplacedSetWorksWhenModal(), nullptr) << "the walk ended before the panel";
}

TEST_F(CocoaIntegration, TheApplicationAddedTheMethodsToTheProcessOnce) {
    // A further application finds them there and says so in the system log.
    platform::ClearSystemLog();
    // Dropping the dialog count to zero destroys the application. Raising it again creates a new
    // one, whose walk over the process runtime finds all six methods already there.
    QtManager::DecreaseDialogCount();
    ASSERT_EQ(qApp, nullptr);
    QtManager::IncreaseDialogCount();
    const std::vector<std::string> lines = platform::SystemLogLines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines.front(), "selector 'undo:' of class QNSView__fyrnel already exists.");
    EXPECT_EQ(lines.back(), "selector 'setLevel:' of class QNSPanel__fyrnel already exists.");
    const auto& added = ProcessRuntime().Added();
    // The process runtime's additions are still the six made by the first application.
    EXPECT_EQ(added.size(), 6u);
    EXPECT_EQ(added.front(), std::make_pair(std::string("QNSView__fyrnel"), std::string("undo:")));
    EXPECT_EQ(added.back(), std::make_pair(std::string("QNSPanel__fyrnel"), std::string("setLevel:")));
}

// ---- Native window helpers ----

TEST_F(CocoaIntegration, WindowHelpersActOnTheNativeWindowOfTheWidgetsWindow) {
    // A null widget and a widget never shown have no native window, and both helpers accept null.
    EXPECT_EQ(GetWrappingNSWindow(nullptr), nullptr);
    QWidget neverShown;
    EXPECT_EQ(GetWrappingNSWindow(&neverShown), nullptr);
    DisableWindowAnimation(nullptr);
    MakeWindowResizable(nullptr);

    QWidget panel;
    auto* child = new QPushButton("OK", &panel);
    panel.show();
    // A child widget gives the native window of its top-level window.
    void* native = GetWrappingNSWindow(child);
    ASSERT_EQ(native, NativeWindowOf(panel.windowHandle()));
    QWindow* window = panel.windowHandle();

    EXPECT_EQ(WindowAnimationBehavior(window), 0);
    DisableWindowAnimation(native);
    // Animation behaviour starts at 0 and becomes none.
    EXPECT_EQ(WindowAnimationBehavior(window), kWindowAnimationBehaviorNone);

    const unsigned before = WindowStyleMask(window);
    ASSERT_FALSE(before & kResizableWindowMask);
    ASSERT_FALSE(StandardButtonFrame(window, kCloseButton).isEmpty());
    MakeWindowResizable(native);
    // Only the resizable bit is added to the style mask; the other bits are kept.
    EXPECT_EQ(WindowStyleMask(window), before | kResizableWindowMask);
    for (StandardWindowButton button : {kCloseButton, kMiniaturizeButton, kZoomButton}) {
        // After the change, each of the three standard buttons has a zero-size frame at the
        // origin.
        EXPECT_EQ(StandardButtonFrame(window, button), QRect(0, 0, 0, 0));
    }
}

}  // namespace
