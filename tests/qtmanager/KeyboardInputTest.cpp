// The key monitor behind InputHandlerManager: how native key events are classified, which of them
// reach the handlers, the release report, and the handler registry with its monitor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/Host.h"
#include "platform/HostApplication.h"
#include "platform/NativeEvents.h"
#include "platform/SystemLog.h"
#include "qtmanager/InputHandlerManager.h"
#include "qtmanager/KeyboardInputMonitor.h"
#include "qtmanager/KeyboardInputRouting.h"
#include "qtmanager/QtManager.h"
#include "tests/qtmanager/FakeHostSuites.h"

using TQADMQtManager::InputHandlerManager;
using TQADMQtManager::KeyboardReport;
using IHM = InputHandlerManager;

namespace {

// Names parameterised cases after their "name" member.
struct ByName {
    // Serves as the name generator for the INSTANTIATE_TEST_SUITE_P calls below, so each table
    // row's name must be unique in its suite and use only letters, digits and underscores, which
    // are the only characters gtest accepts in a test name.
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& param) const {
        return param.param.name;
    }
};

// Whatever bits these platform flags carry, the expected reports put Shift at 0x1, Option at 0x2,
// Control at 0x4 and Command at 0x8 in the low bits of an input, with the space bar at 0x10.
constexpr uint32_t kShift = platform::kShiftKeyFlag;
constexpr uint32_t kOption = platform::kOptionKeyFlag;
constexpr uint32_t kControl = platform::kControlKeyFlag;
constexpr uint32_t kCommand = platform::kCommandKeyFlag;

// Only the key fields are set here; window, hasFirstResponder and firstResponderIsTextInput keep
// whatever a default NativeEvent holds, until the delivery tests or Feed set them.
platform::NativeEvent Key(uint32_t type, uint16_t code, uint32_t flags = 0, uint32_t character = 0, bool repeat = false) {
    platform::NativeEvent event;
    event.type = type;
    event.keyCode = code;
    event.modifierFlags = flags;
    event.character = character;
    event.isARepeat = repeat;
    return event;
}

platform::NativeEvent Down(uint16_t code, uint32_t flags = 0, uint32_t character = 0) {
    return Key(platform::kKeyDown, code, flags, character);
}
// A repeat is an ordinary key-down with isARepeat set, so it goes through the same classification
// as the first press.
platform::NativeEvent Repeat(uint16_t code, uint32_t flags = 0, uint32_t character = 0) {
    return Key(platform::kKeyDown, code, flags, character, true);
}
platform::NativeEvent Up(uint16_t code, uint32_t flags = 0, uint32_t character = 0) {
    return Key(platform::kKeyUp, code, flags, character);
}
// A modifier change carries the modifier key's own code and the whole set of modifier flags after
// the change, with no character: Flags(56, 0) is Shift going up.
platform::NativeEvent Flags(uint16_t code, uint32_t flags) { return Key(platform::kFlagsChanged, code, flags); }

// Puts a key code in bits 16 and up of an input, above the modifier bits, 0x100 for a key held
// down, 0x200 for a repeat and 0x400 for a right-hand modifier; a Shift press is 0x1 | 0x100 |
// Code(kShiftKey).
constexpr IHM::KeyboardInput Code(IHM::KeyCode code) { return static_cast<IHM::KeyboardInput>(code) << 16; }

// spaceBefore is the remembered space-bar state handed to ClassifyKeyEvent, and spaceAfter is what
// it must hold afterwards; expected is nullopt when the event must give no report.
struct ClassifyCase {
    std::string name;
    platform::NativeEvent event;
    bool spaceBefore;
    std::optional<KeyboardReport> expected;
    bool spaceAfter;
};

// Wraps a report in an optional so each row can compare against nullopt the same way.
std::optional<KeyboardReport> Report(IHM::KeyboardInputClass inputClass, IHM::KeyboardInput input) {
    return KeyboardReport{inputClass, input};
}

// The report follows the modifier flag, not the key: a flags event for the right Shift while the
// Shift flag is still set reports a press (OneOfTwoShiftsReleasedStillDown). A release keeps 0x400
// but loses 0x100. Command with Shift held gives 0x9. Caps Lock, a Zero without Command, and a
// Zero with only Control give nothing. Y is matched by character in either case, and the keypad
// Enter (character 3) reports the Return key.
const std::vector<ClassifyCase>& ClassifyCases() {
    static const std::vector<ClassifyCase> cases = {
        // Modifier keys: key code, bit 8 while the modifier is down, bit 10 for the right-hand key.
        {"ShiftPress", Flags(56, kShift), false, Report(IHM::kModifierKeys, 0x1 | 0x100 | Code(IHM::kShiftKey)), false},
        {"ShiftRelease", Flags(56, 0), false, Report(IHM::kModifierKeys, Code(IHM::kShiftKey)), false},
        {"RightShiftPress", Flags(60, kShift), false,
         Report(IHM::kModifierKeys, 0x1 | 0x100 | 0x400 | Code(IHM::kShiftKey)), false},
        {"OneOfTwoShiftsReleasedStillDown", Flags(60, kShift), false,
         Report(IHM::kModifierKeys, 0x1 | 0x100 | 0x400 | Code(IHM::kShiftKey)), false},
        {"CommandPress", Flags(55, kCommand), false, Report(IHM::kModifierKeys, 0x8 | 0x100 | Code(IHM::kCommandKey)),
         false},
        {"RightCommandPress", Flags(54, kCommand), false,
         Report(IHM::kModifierKeys, 0x8 | 0x100 | 0x400 | Code(IHM::kCommandKey)), false},
        {"OptionPress", Flags(58, kOption), false, Report(IHM::kModifierKeys, 0x2 | 0x100 | Code(IHM::kOptionKey)), false},
        {"RightOptionRelease", Flags(61, 0), false, Report(IHM::kModifierKeys, 0x400 | Code(IHM::kOptionKey)), false},
        {"ControlPress", Flags(59, kControl), false, Report(IHM::kModifierKeys, 0x4 | 0x100 | Code(IHM::kControlKey)),
         false},
        {"RightControlPress", Flags(62, kControl), false,
         Report(IHM::kModifierKeys, 0x4 | 0x100 | 0x400 | Code(IHM::kControlKey)), false},
        {"CommandPressWithShiftHeld", Flags(55, kCommand | kShift), false,
         Report(IHM::kModifierKeys, 0x9 | 0x100 | Code(IHM::kCommandKey)), false},
        {"CapsLockNotReported", Flags(57, 1u << 16), false, std::nullopt, false},
        // The space bar: remembered between events, repeats not reported.
        {"SpaceDown", Down(49, 0, ' '), false, Report(IHM::kModifierKeys, 0x10 | 0x100 | Code(IHM::kSpaceKey)), true},
        {"SpaceRepeat", Repeat(49, 0, ' '), true, std::nullopt, true},
        {"SpaceUp", Up(49, 0, ' '), true, Report(IHM::kModifierKeys, Code(IHM::kSpaceKey)), false},
        {"ShiftWhileSpaceHeld", Flags(56, kShift), true,
         Report(IHM::kModifierKeys, 0x1 | 0x10 | 0x100 | Code(IHM::kShiftKey)), true},
        {"ArrowWhileSpaceHeld", Down(123), true, Report(IHM::kNavigationKeys, 0x10 | 0x100 | Code(IHM::kLeftArrowKey)),
         true},
        // Confirm, cancel and delete.
        {"Return", Down(36, 0, '\r'), false, Report(IHM::kConfirmCancelDelete, 0x100 | Code(IHM::kReturnKey)), false},
        {"KeypadEnter", Down(76, 0, 3), false, Report(IHM::kConfirmCancelDelete, 0x100 | Code(IHM::kReturnKey)), false},
        {"ReturnUp", Up(36, 0, '\r'), false, Report(IHM::kConfirmCancelDelete, Code(IHM::kReturnKey)), false},
        {"Delete", Down(51), false, Report(IHM::kConfirmCancelDelete, 0x100 | Code(IHM::kDeleteKey)), false},
        {"Escape", Down(53), false, Report(IHM::kConfirmCancelDelete, 0x100 | Code(IHM::kEscapeKey)), false},
        {"ForwardDelete", Down(117), false, Report(IHM::kConfirmCancelDelete, 0x100 | Code(IHM::kForwardDeleteKey)),
         false},
        // Navigation.
        {"Home", Down(115), false, Report(IHM::kNavigationKeys, 0x100 | Code(IHM::kHomeKey)), false},
        {"PageUp", Down(116), false, Report(IHM::kNavigationKeys, 0x100 | Code(IHM::kPageUpKey)), false},
        {"End", Down(119), false, Report(IHM::kNavigationKeys, 0x100 | Code(IHM::kEndKey)), false},
        {"PageDown", Down(121), false, Report(IHM::kNavigationKeys, 0x100 | Code(IHM::kPageDownKey)), false},
        {"LeftArrow", Down(123), false, Report(IHM::kNavigationKeys, 0x100 | Code(IHM::kLeftArrowKey)), false},
        {"RightArrow", Down(124), false, Report(IHM::kNavigationKeys, 0x100 | Code(IHM::kRightArrowKey)), false},
        {"DownArrow", Down(125), false, Report(IHM::kNavigationKeys, 0x100 | Code(IHM::kDownArrowKey)), false},
        {"UpArrow", Down(126), false, Report(IHM::kNavigationKeys, 0x100 | Code(IHM::kUpArrowKey)), false},
        {"RepeatedArrowHasBit9", Repeat(126), false,
         Report(IHM::kNavigationKeys, 0x100 | 0x200 | Code(IHM::kUpArrowKey)), false},
        {"ArrowWithCommandAndOption", Down(124, kCommand | kOption), false,
         Report(IHM::kNavigationKeys, 0x8 | 0x2 | 0x100 | Code(IHM::kRightArrowKey)), false},
        // By typed character.
        {"LowerY", Down(16, 0, 'y'), false, Report(IHM::kYKey, 0x100 | Code(IHM::kLetterYKey)), false},
        {"UpperYWithShift", Down(16, kShift, 'Y'), false, Report(IHM::kYKey, 0x1 | 0x100 | Code(IHM::kLetterYKey)), false},
        {"YUp", Up(16, 0, 'y'), false, Report(IHM::kYKey, Code(IHM::kLetterYKey)), false},
        {"CommandZero", Down(29, kCommand, '0'), false, Report(IHM::kCommandZero, 0x8 | 0x100 | Code(IHM::kZeroKey)),
         false},
        {"ZeroWithoutCommand", Down(29, 0, '0'), false, std::nullopt, false},
        {"ZeroWithControlOnly", Down(29, kControl, '0'), false, std::nullopt, false},
        {"OtherLetter", Down(0, 0, 'a'), false, std::nullopt, false},
        {"NoCharacter", Down(105), false, std::nullopt, false},
        {"MouseDownIsNoKey", Key(platform::kLeftMouseDown, 0), false, std::nullopt, false},
    };
    // In the space-bar rows, a press sets the remembered flag, a repeat leaves it set and gives no
    // report, and any key classified while it is set carries 0x10; a release clears it.
    return cases;
}

class KeyClassification : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(KeyClassification, GivesTheReportOfTheTable) {
    const ClassifyCase& row = GetParam();
    bool space = row.spaceBefore;
    // The space-bar state is passed by reference and updated, so the check at the end tests what
    // classification leaves for the next event.
    const std::optional<KeyboardReport> report = TQADMQtManager::ClassifyKeyEvent(row.event, space);
    // Checking presence first with ASSERT stops the test before row.expected is dereferenced when
    // only one side has a report.
    ASSERT_EQ(report.has_value(), row.expected.has_value());
    if (report) {
        EXPECT_EQ(report->inputClass, row.expected->inputClass);
        // Printed in hex, so a wrong bit in the mask is easy to spot.
        EXPECT_EQ(report->input, row.expected->input) << std::hex << report->input << " vs " << row.expected->input;
    }
    EXPECT_EQ(space, row.spaceAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyClassification, ::testing::ValuesIn(ClassifyCases()),
                         ByName());

// Delivery: a stand-in main window and a Qt window.
int sMainWindow = 0;
// Only the addresses of these two ints are used, as two distinct window identities: &sMainWindow
// is handed to ShouldDeliverKey as the host's main window, and &sQtWindow is any other window.
int sQtWindow = 0;

// focusType takes the values GetFocusedQtWidgetType returns in the focus test below: 0 with no
// focused Qt widget, 1 for a widget with strong focus such as a line edit, 2 for one without
// strong focus.
struct DeliveryCase {
    std::string name;
    void* window;
    bool hasFirstResponder;
    bool textInput;
    bool commandZero;
    int focusType;
    bool delivered;
};

class KeyDelivery : public ::testing::TestWithParam<DeliveryCase> {};

// Across the table, a key is held back only when it reaches a window other than the main one, has
// a first responder that is a text input, is not Command-0, and the Qt focus type is 0 or 1; any
// one of these failing delivers it.
TEST_P(KeyDelivery, FollowsTheRule) {
    const DeliveryCase& row = GetParam();
    // Left arrow is the ordinary key and Command-0 the exception; both give a report, which the
    // ASSERT below needs before it dereferences report.
    platform::NativeEvent event = row.commandZero ? Down(29, kCommand, '0') : Down(123);
    event.window = row.window;
    event.hasFirstResponder = row.hasFirstResponder;
    event.firstResponderIsTextInput = row.textInput;
    bool space = false;
    const auto report = TQADMQtManager::ClassifyKeyEvent(event, space);
    ASSERT_TRUE(report);
    EXPECT_EQ(TQADMQtManager::ShouldDeliverKey(event, &sMainWindow, *report, row.focusType), row.delivered);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeyDelivery,
    ::testing::Values(DeliveryCase{"NoWindow", nullptr, true, true, false, 1, true},
                      DeliveryCase{"NoFirstResponder", &sQtWindow, false, true, false, 1, true},
                      DeliveryCase{"HostMainWindow", &sMainWindow, true, true, false, 1, true},
                      DeliveryCase{"FirstResponderNotTextInput", &sQtWindow, true, false, false, 1, true},
                      DeliveryCase{"CommandZeroIntoTextField", &sQtWindow, true, true, true, 1, true},
                      DeliveryCase{"FocusWithoutStrongFocus", &sQtWindow, true, true, false, 2, true},
                      DeliveryCase{"StrongFocusTextInput", &sQtWindow, true, true, false, 1, false},
                      DeliveryCase{"NoQtFocusTextInput", &sQtWindow, true, true, false, 0, false}),
    ByName());

// A report is sent only when last holds a bit that current lacks. The report is current & last,
// which is also stored back into last: current 0x6 and last 0x3 give 0x2. When nothing was
// released, last is left alone, so a new modifier (0x3 over 0x1) does not add to it.
TEST(KeyReleaseReport, SentOnlyWhenARememberedModifierWasReleased) {
    struct Row {
        IHM::KeyboardInput current;
        IHM::KeyboardInput last;
        std::optional<IHM::KeyboardInput> report;
        IHM::KeyboardInput lastAfter;
    };
    const Row rows[] = {
        {0x8, 0x9, 0x8, 0x8},           // Shift released, Command still held
        {0x0, 0x11, 0x0, 0x0},          // everything released, space bar included
        {0x1, 0x1, std::nullopt, 0x1},  // nothing released
        {0x3, 0x1, std::nullopt, 0x1},  // a new modifier is no release
        {0x6, 0x3, 0x2, 0x2},           // Shift released while Control was pressed: only what both have
        {0x0, 0x0, std::nullopt, 0x0},
    };
    for (const Row& row : rows) {
        IHM::KeyboardInput last = row.last;
        // last is updated through the reference; the second check reads what the call left in it.
        EXPECT_EQ(TQADMQtManager::ReleaseReport(row.current, last), row.report) << row.current << " " << row.last;
        EXPECT_EQ(last, row.lastAfter);
    }
}

// What the handlers received.
struct Received {
    // One handler call as recorded, so a whole delivery can be compared in order with a single
    // EXPECT_EQ on the vector.
    std::string handler;
    IHM::KeyboardInputClass inputClass;
    IHM::KeyboardInput input;
    bool operator==(const Received& other) const {
        return handler == other.handler && inputClass == other.inputClass && input == other.input;
    }
};

// gtest finds this through argument-dependent lookup and uses it to print mismatching entries,
// with the input in hex.
void PrintTo(const Received& received, std::ostream* out) {
    *out << received.handler << " class " << received.inputClass << " input 0x" << std::hex << received.input << std::dec;
}

// Handlers are plain function pointers with only a void* for user data, so what they receive is
// collected in this global, which the fixture clears.
std::vector<Received> sReceived;

void RecordA(IHM::KeyboardInputClass inputClass, IHM::KeyboardInput input, void* userData) {
    // Appending the user data string lets two registrations of the same function be told apart,
    // for example "A" and "A2".
    sReceived.push_back({std::string("A") + (userData ? static_cast<const char*>(userData) : ""), inputClass, input});
}

void RecordB(IHM::KeyboardInputClass inputClass, IHM::KeyboardInput input, void*) {
    sReceived.push_back({"B", inputClass, input});
}

void UnregisterSelf(IHM::KeyboardInputClass inputClass, IHM::KeyboardInput input, void* userData) {
    sReceived.push_back({"self", inputClass, input});
    // Removes itself during a delivery with the same user data it was registered with, since a
    // registration is identified by its function together with its user data.
    IHM::UnregisterKeyboardInputHandler(UnregisterSelf, userData);
}

void RegisterB(IHM::KeyboardInputClass inputClass, IHM::KeyboardInput input, void*) {
    sReceived.push_back({"registerB", inputClass, input});
    // Adds a new RecordB entry on every call it receives; duplicates are allowed, so each key it
    // sees registers one more.
    IHM::RegisterKeyboardInputHandler(IHM::kModifierKeys, RecordB, nullptr);
}

class KeyboardHandlers : public ::testing::Test {
protected:
    // The keyboard state is global: it holds the registry, the monitor and the remembered
    // modifiers. Resetting it on both sides keeps one test's handlers and held keys out of the
    // next.
    void SetUp() override {
        TQADMQtManager::ResetKeyboardInputState();
        sReceived.clear();
    }
    void TearDown() override {
        TQADMQtManager::ResetKeyboardInputState();
        sReceived.clear();
    }
    // A key typed while the host's main window has the keyboard.
    static void Feed(platform::NativeEvent event, void* window = platform::HostMainWindow()) {
        event.window = window;
        event.hasFirstResponder = true;
        // Any window other than the host's main window gets a text-input first responder, so
        // whether a key fed there reaches the handlers depends on the Qt focus type.
        event.firstResponderIsTextInput = window != platform::HostMainWindow();
        // Runs the event through the installed monitor; the return value is the event handed back
        // to the host, which later tests check.
        platform::FeedKeyEvent(&event);
    }
};

TEST_F(KeyboardHandlers, RegistryInstallsTheMonitorWithTheFirstHandlerAndRemovesItWithTheLast) {
    EXPECT_EQ(platform::InstalledMonitorCount(), 0);
    // Removing a registration that does not exist reports false and must not disturb the empty
    // state.
    EXPECT_FALSE(IHM::UnregisterKeyboardInputHandler(RecordA, nullptr)) << "nothing to remove";

    EXPECT_TRUE(IHM::RegisterKeyboardInputHandler(IHM::kModifierKeys, RecordA, nullptr));
    EXPECT_TRUE(TQADMQtManager::IsInputHandlerInstalled());
    EXPECT_EQ(platform::InstalledMonitorCount(), 1);
    char other[] = "2";
    EXPECT_TRUE(IHM::RegisterKeyboardInputHandler(IHM::kModifierKeys, RecordA, nullptr)) << "duplicates are allowed";
    EXPECT_TRUE(IHM::RegisterKeyboardInputHandler(IHM::kModifierKeys, RecordA, other));
    EXPECT_EQ(platform::InstalledMonitorCount(), 1) << "one monitor for all handlers";

    // HandleKeyboardInput calls the handlers directly, without going through the monitor or
    // classification.
    IHM::HandleKeyboardInput(IHM::kModifierKeys, 0x1);
    EXPECT_EQ(sReceived.size(), 3u) << "the duplicate is called twice";

    // Every entry of the pair goes, the one with other user data stays.
    EXPECT_TRUE(IHM::UnregisterKeyboardInputHandler(RecordA, nullptr));
    // The previous call removed both duplicate entries, so nothing with null user data is left.
    EXPECT_FALSE(IHM::UnregisterKeyboardInputHandler(RecordA, nullptr));
    EXPECT_TRUE(TQADMQtManager::IsInputHandlerInstalled());
    sReceived.clear();
    IHM::HandleKeyboardInput(IHM::kModifierKeys, 0x1);
    EXPECT_EQ(sReceived, (std::vector<Received>{{"A2", IHM::kModifierKeys, 0x1}}));

    EXPECT_TRUE(IHM::UnregisterKeyboardInputHandler(RecordA, other));
    // Removing the last registration uninstalls the monitor as well.
    EXPECT_FALSE(TQADMQtManager::IsInputHandlerInstalled());
    EXPECT_EQ(platform::InstalledMonitorCount(), 0);
}

// A handler's mask is an OR of classes, and each input has one class. A gets only the navigation
// input, B gets navigation and modifier, and nobody gets the kYKey input; for each input, handlers
// are called in registration order.
TEST_F(KeyboardHandlers, DeliveryFollowsRegistrationOrderAndTheClassMask) {
    IHM::RegisterKeyboardInputHandler(IHM::kNavigationKeys | IHM::kConfirmCancelDelete, RecordA, nullptr);
    IHM::RegisterKeyboardInputHandler(IHM::kModifierKeys | IHM::kNavigationKeys, RecordB, nullptr);
    IHM::HandleKeyboardInput(IHM::kNavigationKeys, 7);
    IHM::HandleKeyboardInput(IHM::kModifierKeys, 8);
    IHM::HandleKeyboardInput(IHM::kYKey, 9);
    EXPECT_EQ(sReceived, (std::vector<Received>{{"A", IHM::kNavigationKeys, 7},
                                                {"B", IHM::kNavigationKeys, 7},
                                                {"B", IHM::kModifierKeys, 8}}));
}

// During a key, handlers registered in the middle of the delivery are not called for it, and a
// handler that removes itself is not called for later keys.
TEST_F(KeyboardHandlers, HandlersChangingTheRegistryDoNotDisturbTheDelivery) {
    int token = 0;
    IHM::RegisterKeyboardInputHandler(IHM::kModifierKeys, UnregisterSelf, &token);
    IHM::RegisterKeyboardInputHandler(IHM::kModifierKeys, RegisterB, nullptr);
    IHM::RegisterKeyboardInputHandler(IHM::kModifierKeys, RecordA, nullptr);

    Feed(Flags(56, kShift));
    const IHM::KeyboardInput press = 0x1 | 0x100 | Code(IHM::kShiftKey);
    EXPECT_EQ(sReceived, (std::vector<Received>{{"self", IHM::kModifierKeys, press},
                                                {"registerB", IHM::kModifierKeys, press},
                                                {"A", IHM::kModifierKeys, press}}))
        << "the handler added during the delivery waits for the next key";

    sReceived.clear();
    // UnregisterSelf is gone by now. The B registered during the first key is called, while the
    // second B that RegisterB adds now waits for the next key.
    Feed(Flags(56, 0));
    const IHM::KeyboardInput release = Code(IHM::kShiftKey);
    EXPECT_EQ(sReceived, (std::vector<Received>{{"registerB", IHM::kModifierKeys, release},
                                                {"A", IHM::kModifierKeys, release},
                                                {"B", IHM::kModifierKeys, release}}))
        << "the handler added during the first key is called, the one added now waits";
}

// The only handler removes itself on the first arrow, which uninstalls the monitor during that
// key, so the second arrow reaches nobody.
TEST_F(KeyboardHandlers, TheLastHandlerRemovingItselfRemovesTheMonitorDuringTheKey) {
    int token = 0;
    IHM::RegisterKeyboardInputHandler(IHM::kNavigationKeys, UnregisterSelf, &token);
    Feed(Down(123));
    Feed(Down(124));
    EXPECT_EQ(sReceived.size(), 1u);
    EXPECT_EQ(platform::InstalledMonitorCount(), 0);
}

// The exception's what() text is what ends up in the system log line checked below.
void Throws(IHM::KeyboardInputClass, IHM::KeyboardInput, void*) { throw std::runtime_error("no room"); }

TEST_F(KeyboardHandlers, AHandlerThatThrowsDoesNotKeepTheKeyFromTheOthersOrTheHost) {
    platform::ClearSystemLog();
    IHM::RegisterKeyboardInputHandler(IHM::kNavigationKeys, Throws, nullptr);
    IHM::RegisterKeyboardInputHandler(IHM::kNavigationKeys, RecordB, nullptr);
    platform::NativeEvent event = Down(123);
    // Even with a throwing handler, the monitor hands the same event back to the host, the next
    // handler still runs, and the failure becomes one log line.
    EXPECT_EQ(platform::FeedKeyEvent(&event), &event);
    EXPECT_EQ(sReceived.size(), 1u);
    EXPECT_EQ(platform::SystemLogLines(), std::vector<std::string>{"A keyboard input handler failed: no room"});
}

TEST_F(KeyboardHandlers, TheMonitorHandsEveryEventOnUnchanged) {
    IHM::RegisterKeyboardInputHandler(IHM::kModifierKeys, RecordA, nullptr);
    // A plain 'a' gives no report, and the handler is registered for modifiers only; the check is
    // only that the monitor returns the same pointer with the event's fields untouched.
    platform::NativeEvent event = Down(0, 0, 'a');
    event.window = platform::HostMainWindow();
    EXPECT_EQ(platform::FeedKeyEvent(&event), &event);
    EXPECT_EQ(event.keyCode, 0);
    EXPECT_EQ(event.character, static_cast<uint32_t>('a'));
}

// With the Qt application: the focused widget's type, and keys typed into Qt's windows.
class KeyboardHandlersInQt : public KeyboardHandlers {
protected:
    void SetUp() override {
        KeyboardHandlers::SetUp();
        fakehost::Reset();
        // The fake host's basic suite has to be set before IncreaseDialogCount, which is what
        // brings up the QApplication that the ASSERT then requires.
        TQADMQtManager::QtManager::SetSPBasicSuite(fakehost::Basic());
        TQADMQtManager::QtManager::IncreaseDialogCount();
        ASSERT_NE(qApp, nullptr);
    }
    void TearDown() override {
        // Calls DecreaseDialogCount until qApp is gone, at most 100 times, so the application does
        // not outlive the test however many counts it added.
        for (int guard = 0; qApp && guard < 100; ++guard) TQADMQtManager::QtManager::DecreaseDialogCount();
        KeyboardHandlers::TearDown();
    }
    // Shows and activates the widget's window, then processes events so the focus change is
    // applied before QApplication::focusWidget or GetFocusedQtWidgetType reads it.
    static void Focus(QWidget* widget) {
        widget->window()->show();
        QApplication::setActiveWindow(widget->window());
        widget->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }
};

TEST(KeyboardFocusType, IsZeroWithoutAnApplication) {
    // This needs no QApplication alive when it runs; without one the focus type is 0.
    ASSERT_EQ(qApp, nullptr);
    EXPECT_EQ(IHM::GetFocusedQtWidgetType(), 0);
}

TEST_F(KeyboardHandlersInQt, FocusedWidgetTypeFollowsItsFocusPolicy) {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* button = new QPushButton("OK", &window);
    // As the host platform's native style makes them: push buttons take no strong focus.
    EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
    auto* clickOnly = new QWidget(&window);
    clickOnly->setFocusPolicy(Qt::ClickFocus);
    Focus(edit);
    edit->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(IHM::GetFocusedQtWidgetType(), 0) << "no focus widget";
    Focus(edit);
    ASSERT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(IHM::GetFocusedQtWidgetType(), 1);
    Focus(button);
    ASSERT_EQ(QApplication::focusWidget(), button);
    EXPECT_EQ(IHM::GetFocusedQtWidgetType(), 2);
    Focus(clickOnly);
    ASSERT_EQ(QApplication::focusWidget(), clickOnly);
    EXPECT_EQ(IHM::GetFocusedQtWidgetType(), 2);
}

TEST_F(KeyboardHandlersInQt, KeysTypedIntoAQtTextFieldStayThereAndAReleaseIsReported) {
    dh::Host host(dh::HostOptions{});
    QWidget panel;
    auto* edit = new QLineEdit(&panel);
    auto* button = new QPushButton("OK", &panel);  // its focus policy as the native style gives it
    panel.show();
    // The shown panel's window handle differs from HostMainWindow, so Feed marks keys sent to it
    // as arriving at a text-input first responder.
    void* qtWindow = panel.windowHandle();
    IHM::RegisterKeyboardInputHandler(IHM::kModifierKeys | IHM::kNavigationKeys | IHM::kConfirmCancelDelete, RecordB,
                                      nullptr);

    // Command and Shift pressed while the host's main window has the keyboard: both reported.
    Feed(Flags(55, kCommand));
    Feed(Flags(56, kCommand | kShift));
    // One report for the Command press and one for the Shift press, both from the main window.
    ASSERT_EQ(sReceived.size(), 2u);

    // In the Qt text field arrows and return stay with the field; Shift's release there is
    // reported with the modifiers still held and no key code.
    Focus(edit);
    sReceived.clear();
    // With the line edit focused (type 1), these keys are not delivered, yet the monitor still
    // tracks the modifiers held with them.
    Feed(Down(123, kCommand | kShift), qtWindow);
    Feed(Down(36, kCommand | kShift, '\r'), qtWindow);
    EXPECT_TRUE(sReceived.empty());
    Feed(Flags(56, kCommand), qtWindow);
    // Shift's release inside the Qt window is not delivered as a key. Instead the release report
    // gives 0x8, the Command bit still held, with no key code and no 0x100.
    EXPECT_EQ(sReceived, (std::vector<Received>{{"B", IHM::kModifierKeys, 0x8}}));
    sReceived.clear();
    // The remembered modifiers are now 0x8 and Command is still down, so there is no released bit
    // and no report.
    Feed(Down(0, kCommand, 'a'), qtWindow);
    EXPECT_TRUE(sReceived.empty()) << "nothing more was released";

    // With the button focused the same keys are delivered.
    Focus(button);
    // The button has focus type 2, so the same keys are delivered, now carrying only the Command
    // bit.
    Feed(Down(123, kCommand), qtWindow);
    Feed(Down(36, kCommand, '\r'), qtWindow);
    EXPECT_EQ(sReceived, (std::vector<Received>{{"B", IHM::kNavigationKeys, 0x8 | 0x100 | Code(IHM::kLeftArrowKey)},
                                                {"B", IHM::kConfirmCancelDelete, 0x8 | 0x100 | Code(IHM::kReturnKey)}}));
}

}  // namespace
