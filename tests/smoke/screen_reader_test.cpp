// What a screen reader hears of the real program: the accessibility bus
// (AT-SPI) that screen readers on Linux listen to, read through their
// library, with the program started as a desktop session with a screen
// reader starts it. The keys go in through the X server, as typed.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "accessibility_bus.h"
#include "started_program.h"

namespace screen_reader {

namespace {

constexpr std::chrono::seconds kLimit(30);
constexpr char kMainWindow[] = "Vek Maze";
constexpr char kNameChanged[] = "object:property-change:accessible-name";

class ScreenReaderOnTheProgram : public testing::Test {
  protected:
    // Listens for the events of these kinds from the program's start on.
    explicit ScreenReaderOnTheProgram(const std::vector<std::string>& listened = {})
        : heard_(listened) {}

    void SetUp() override {
        ASSERT_GT(program_.Process(), 0) << "could not start " << VEKMAZE_PROGRAM;
        application_ = WaitForApplication(program_.Process(), kLimit);
        ASSERT_NE(application_, nullptr) << "the program never came onto the accessibility bus";
        ASSERT_NE(WaitForObject(*application_, "frame", kMainWindow, kLimit), nullptr)
            << "the main window never came onto the bus";
    }

    // The control that the label of these words is for, as a screen reader
    // reaches it from the label.
    Accessible ControlLabelledBy(AtspiAccessible& window, const std::string& words) {
        const Accessible label = WaitForObject(window, "label", words, kLimit);
        if (!label) {
            ADD_FAILURE() << "no label \"" << words << "\"";
            return nullptr;
        }
        std::vector<Accessible> controls = RelationTargets(*label, ATSPI_RELATION_LABEL_FOR);
        if (controls.size() != 1) {
            ADD_FAILURE() << "the label \"" << words << "\" is for " << controls.size()
                          << " controls";
            return nullptr;
        }
        return std::move(controls.front());
    }

    // The control is announced as labelled by the label of these words.
    static void ExpectLabelledBy(AtspiAccessible& control, const std::string& words) {
        const std::vector<Accessible> labels = RelationTargets(control, ATSPI_RELATION_LABELLED_BY);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(RoleOf(*labels.front()), "label");
        EXPECT_EQ(NameOf(*labels.front()), words);
    }

    static void Type(const std::string& window, const std::vector<std::string>& chords) {
        std::vector<std::string> command = {X11_WINDOW_TOOL, "key", window};
        command.insert(command.end(), chords.begin(), chords.end());
        ASSERT_EQ(RunToEnd(command), 0) << "could not type into \"" << window << "\"";
    }

    // Opens a menu of the main window with its Alt key, then picks an item
    // by its underlined letter.
    static void PickFromMenu(const std::string& menuKey, const std::string& itemKey) {
        ASSERT_NO_FATAL_FAILURE(Type(kMainWindow, {"alt+" + menuKey}));
        ASSERT_EQ(RunToEnd({X11_WINDOW_TOOL, "menu", "10"}), 0) << "no menu opened";
        Type(kMainWindow, {itemKey});
    }

    // Registered before the program starts, so that it sends them from the
    // first moment.
    HeardEvents heard_;
    StartedProgram program_{VEKMAZE_PROGRAM, {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"}};
    Accessible application_;
};

struct PopUp {
    const char* label;
    const char* chosenRow;
};

constexpr PopUp kPopUps[] = {{"Maze Size:", "Medium (40x40)"},
                             {"Algorithm:", "Recursive Backtracking"}};

TEST_F(ScreenReaderOnTheProgram, HearsEachPopUpAsItsChosenRowLabelledByItsLabel) {
    const Accessible window = WaitForObject(*application_, "frame", kMainWindow, kLimit);
    for (const PopUp& expected : kPopUps) {
        SCOPED_TRACE(expected.label);
        const Accessible popUp = ControlLabelledBy(*window, expected.label);
        ASSERT_NE(popUp, nullptr);
        EXPECT_EQ(RoleOf(*popUp), "combo box");
        EXPECT_EQ(NameOf(*popUp), expected.chosenRow);
        ExpectLabelledBy(*popUp, expected.label);
        // It says that it opens, and that it is closed.
        EXPECT_TRUE(HasState(*popUp, ATSPI_STATE_EXPANDABLE));
        EXPECT_FALSE(HasState(*popUp, ATSPI_STATE_EXPANDED));
        EXPECT_TRUE(HasState(*popUp, ATSPI_STATE_FOCUSABLE));
    }
    // Opened from the keyboard, the size pop-up says that it is open.
    const Accessible sizes = ControlLabelledBy(*window, kPopUps[0].label);
    ASSERT_NE(sizes, nullptr);
    ASSERT_NO_FATAL_FAILURE(Type(kMainWindow, {"alt+Down"}));
    EXPECT_TRUE(RunBusUntil(
        [&] {
            atspi_accessible_clear_cache(sizes.get());
            return HasState(*sizes, ATSPI_STATE_EXPANDED);
        },
        kLimit));
}

class ScreenReaderListening : public ScreenReaderOnTheProgram {
  protected:
    // Qt tells of a pop-up's new row only to those who listen for changes of
    // value, as screen readers do.
    ScreenReaderListening()
        : ScreenReaderOnTheProgram({kNameChanged, "object:value-changed",
                                    "object:selection-changed", "object:state-changed:focused"}) {}
};

TEST_F(ScreenReaderListening, HearsTheNewRowWhenDownChangesAPopUp) {
    const Accessible window = WaitForObject(*application_, "frame", kMainWindow, kLimit);
    // The keyboard starts on the size pop-up; Tab moves on to the algorithm.
    const struct {
        const char* label;
        std::vector<std::string> keys;
        const char* newRow;
    } steps[] = {{"Maze Size:", {"Down"}, "Large (60x60)"},
                 {"Algorithm:", {"Tab", "Down"}, "Prim's Algorithm"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.label);
        const Accessible popUp = ControlLabelledBy(*window, step.label);
        ASSERT_NE(popUp, nullptr);
        ASSERT_NO_FATAL_FAILURE(Type(kMainWindow, step.keys));
        EXPECT_TRUE(heard_.WaitFor(kNameChanged, *popUp, step.newRow, kLimit)) << "heard instead:\n"
                                                                               << heard_.Listed();
        EXPECT_EQ(NameOf(*popUp), step.newRow);
        ExpectLabelledBy(*popUp, step.label);
    }
}

struct DialogFields {
    const char* name;
    const char* menuKey;
    const char* itemKey;
    // The dialogs that come first, each answered with Return.
    int dialogsBefore;
    const char* window;
    std::vector<const char*> fields;
};

// The dialogs open from the menu bar by its Alt keys, which the program
// leaves unanswered while anyone listens for its events (Tab, the arrows and
// Ctrl shortcuts still work). Names are read, not heard: nobody listens here.
class ScreenReaderOnADialog : public ScreenReaderOnTheProgram,
                              public testing::WithParamInterface<DialogFields> {};

TEST_P(ScreenReaderOnADialog, HearsEachFieldNamedAndLabelledByItsLabel) {
    const DialogFields& dialog = GetParam();
    ASSERT_NO_FATAL_FAILURE(PickFromMenu(dialog.menuKey, dialog.itemKey));
    for (int answered = 0; answered < dialog.dialogsBefore; ++answered) {
        const Accessible before = WaitForWindow(*application_, 1, kLimit);
        ASSERT_NE(before, nullptr) << "no dialog opened";
        ASSERT_NO_FATAL_FAILURE(Type(NameOf(*before), {"Return"}));
    }
    const Accessible window = WaitForObject(*application_, "dialog", dialog.window, kLimit);
    ASSERT_NE(window, nullptr) << "no window \"" << dialog.window << "\"";
    for (const char* words : dialog.fields) {
        SCOPED_TRACE(words);
        const Accessible field = ControlLabelledBy(*window, words);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(RoleOf(*field), "text");
        EXPECT_EQ(NameOf(*field), words);
        ExpectLabelledBy(*field, words);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, ScreenReaderOnADialog,
    testing::Values(DialogFields{"CustomSize",
                                 "m",
                                 "c",
                                 0,
                                 "Vek Maze - Custom Maze Size",
                                 {"Width (5-200):", "Height (5-200):"}},
                    // Save as JPG asks for the file first, then for the title.
                    DialogFields{"Title", "f", "j", 1, "Vek Maze - Enter Title", {"Title"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace screen_reader
