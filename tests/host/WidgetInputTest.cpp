// The host's mouse and key events on Qt widgets: typed text arrives whole, clicks carry their
// modifiers and move the keyboard focus, two clicks stay two clicks, and key equivalents reach the
// shortcuts of the window before the focused widget.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyleHints>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "host/WidgetInput.h"
#include "tests/support/QtApplicationEnvironment.h"

namespace {

using dh::WidgetMouseAction;

// AddGlobalTestEnvironment runs during static initialisation, so the environment is registered
// before any test here runs. gtest takes ownership of it, and the pointer exists only to make the
// call.
const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new testsupport::QtApplicationEnvironment("host_widget_input"));

// The type and event timestamp of one mouse button event, as seen by MouseRecorder.
struct MouseRecord {
    QEvent::Type type;
    ulong timestamp;
};

class MouseRecorder : public QObject {
public:
    std::vector<MouseRecord> records;

protected:
    // Records presses, releases and double-clicks with their timestamps. It returns false, so the
    // watched widget still handles every event normally.
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick) {
            records.push_back({type, static_cast<QMouseEvent*>(event)->timestamp()});
        }
        return false;
    }
};

// A shown, active window with two text fields and a list of three rows that selects the way a
// palette does.
class WidgetInputTest : public ::testing::Test {
protected:
    // The layout takes ownership of the three widgets. ExtendedSelection gives the Control and
    // Shift behaviour the modifier cases rely on. The window must be shown, active and have its
    // events processed before focus changes and typed keys land. The assert stops a test whose
    // window did not become active.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&fWindow);
        layout->addWidget(fEdit = new QLineEdit);
        layout->addWidget(fOther = new QLineEdit);
        layout->addWidget(fList = new QListWidget);
        fList->addItems({"Dashed", "Dotted", "Solid"});
        fList->setSelectionMode(QAbstractItemView::ExtendedSelection);
        fWindow.resize(240, 320);
        fWindow.show();
        QApplication::setActiveWindow(&fWindow);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &fWindow);
    }

    // Clicks at the centre of the row's rectangle, on the viewport, since that is where the list
    // receives its mouse events.
    void ClickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        dh::WidgetMouse(WidgetMouseAction::Click, fList->viewport(), Qt::LeftButton, modifiers,
                        fList->visualItemRect(fList->item(row)).center());
    }

    // The indices of the selected rows, in ascending order.
    std::vector<int> SelectedRows() const {
        std::vector<int> rows;
        for (int row = 0; row < fList->count(); ++row) {
            if (fList->item(row)->isSelected()) rows.push_back(row);
        }
        return rows;
    }

    QWidget fWindow;
    QLineEdit* fEdit = nullptr;
    QLineEdit* fOther = nullptr;
    QListWidget* fList = nullptr;
};

struct TypingCase {
    const char* name;
    const char* utf8;
    friend void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }
};

class TypingTest : public WidgetInputTest, public ::testing::WithParamInterface<TypingCase> {};

// Letters outside ASCII stopped the host, or never reached the field.
TEST_P(TypingTest, TheFieldGetsExactlyTheTypedText) {
    const QString text = QString::fromUtf8(GetParam().utf8);
    QString edited;
    // textEdited is emitted for user edits but not for setText. Receiving the whole text through
    // it, and having undo available, shows the text came in as typing.
    QObject::connect(fEdit, &QLineEdit::textEdited, [&](const QString& now) { edited = now; });
    fEdit->setFocus();
    dh::WidgetKeyClicks(fEdit, text);
    EXPECT_EQ(fEdit->text(), text);
    EXPECT_EQ(edited, text) << "the field reports the text as the user's typing";
    EXPECT_TRUE(fEdit->isUndoAvailable());
}

INSTANTIATE_TEST_SUITE_P(Texts, TypingTest,
                         ::testing::Values(TypingCase{"Ascii", "Offset 12.5 mm, ~50%!"},
                                           TypingCase{"Latin1", "Gr\xc3\xbc\xc3\x9f" "e \xc3\xa0 la fa\xc3\xa7" "ade"},
                                           TypingCase{"BeyondLatin1", "\xe2\x82\xac \xd0\x96\xd0\xb6 \xc5\x81\xc3\xb3" "d\xc5\xba \xf0\x9f\x98\x80"}),
                         [](const ::testing::TestParamInfo<TypingCase>& param) { return std::string(param.param.name); });

struct ModifierCase {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    std::vector<int> selected;
    friend void PrintTo(const ModifierCase& c, std::ostream* os) { *os << c.name; }
};

class ModifierClickTest : public WidgetInputTest, public ::testing::WithParamInterface<ModifierCase> {};

// A plain click selects row 0 first. Then a click on row 2 either replaces the selection (no
// modifier), adds row 2 to row 0 (Control), or extends the range from 0 to 2, taking in row 1
// (Shift).
TEST_P(ModifierClickTest, TheListSelectsAsTheModifierSays) {
    ClickRow(0);
    ClickRow(2, GetParam().modifiers);
    EXPECT_EQ(SelectedRows(), GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(Modifiers, ModifierClickTest,
                         ::testing::Values(ModifierCase{"None", Qt::NoModifier, {2}},
                                           ModifierCase{"Control", Qt::ControlModifier, {0, 2}},
                                           ModifierCase{"Shift", Qt::ShiftModifier, {0, 1, 2}}),
                         [](const ::testing::TestParamInfo<ModifierCase>& param) { return std::string(param.param.name); });

// Focus starts on the other field, so a pass proves the click moved it; no modifiers or point are
// given.
TEST_F(WidgetInputTest, AClickMovesTheKeyboardFocusAsAUsersClickDoes) {
    fOther->setFocus();
    ASSERT_TRUE(fOther->hasFocus());
    dh::WidgetMouse(WidgetMouseAction::Click, fEdit, Qt::LeftButton);
    EXPECT_TRUE(fEdit->hasFocus());
}

TEST_F(WidgetInputTest, TwoClicksAreNoDoubleClickUnlessOneIsAsked) {
    int doubleClicks = 0;
    QObject::connect(fList, &QListWidget::itemDoubleClicked, [&] { ++doubleClicks; });
    MouseRecorder recorder;
    fList->viewport()->installEventFilter(&recorder);
    ClickRow(1);
    ClickRow(1);
    EXPECT_EQ(doubleClicks, 0);
    // Two clicks must give exactly press, release, press, release, with no double-click event in
    // between.
    ASSERT_EQ(recorder.records.size(), 4U);
    for (const MouseRecord& record : recorder.records) EXPECT_NE(record.type, QEvent::MouseButtonDblClick);
    // The gap is measured from the first release to the second press. It must exceed the
    // platform's double-click interval even though the clicks are sent back to back, so their
    // timestamps are spaced apart.
    const ulong gap = recorder.records[2].timestamp - recorder.records[1].timestamp;
    EXPECT_GT(gap, static_cast<ulong>(QGuiApplication::styleHints()->mouseDoubleClickInterval()))
        << "a double-click detector would pair the second press with the first click";

    const QPoint point = fList->visualItemRect(fList->item(1)).center();
    // A double-click has to be asked for: press, release, DoubleClick, release, the order Qt
    // delivers a real one. It raises itemDoubleClicked exactly once.
    for (const WidgetMouseAction action : {WidgetMouseAction::Press, WidgetMouseAction::Release,
                                           WidgetMouseAction::DoubleClick, WidgetMouseAction::Release}) {
        dh::WidgetMouse(action, fList->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    }
    EXPECT_EQ(doubleClicks, 1);
}

TEST_F(WidgetInputTest, KeyEquivalentsEditTheFocusedField) {
    // The clipboard is cleared, so "Dotted" on it can only come from the cut below.
    QApplication::clipboard()->clear();
    fEdit->setText("Dotted");
    fEdit->setFocus();
    // Select all, then cut, then paste into the other field; each check depends on the step before
    // it.
    dh::WidgetKeyClick(fEdit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(fEdit->selectedText(), "Dotted");
    dh::WidgetKeyClick(fEdit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(fEdit->text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "Dotted");
    fOther->setFocus();
    dh::WidgetKeyClick(fOther, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(fOther->text(), "Dotted");
}

// A window's own Copy action takes the key before the focused list (which would copy its current
// row itself).
TEST_F(WidgetInputTest, AKeyEquivalentGoesToTheWindowsShortcutFirst) {
    // The action belongs to the window and uses the standard Copy sequence. The clipboard staying
    // empty shows the list's own copy never ran.
    QAction copy("Copy", &fWindow);
    copy.setShortcut(QKeySequence::Copy);
    fWindow.addAction(&copy);
    int copies = 0;
    QObject::connect(&copy, &QAction::triggered, [&] { ++copies; });
    QApplication::clipboard()->clear();
    // Row 1 is made current and the list focused, so the list would have a row to copy if the key
    // reached it.
    fList->setCurrentRow(1);
    fList->setFocus();
    dh::WidgetKeyClick(fList, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(QApplication::clipboard()->text(), "");
}

}  // namespace
