// The main window's menu commands, each chosen through its menu item found by
// name: QAction::trigger reaches the handler connected to the item, as a
// click or a shortcut does.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "app/win_about.h"
#include "app/win_license.h"
#include "app/win_main.h"
#include "maze/random_source.h"
#include "platform/kit/custom_button.h"
#include "platform/kit/custom_check_box.h"
#include "support/app/custom_size_dialog_driver.h"
#include "support/app/main_window_harness.h"
#include "support/platform/kit/modal_driver.h"
#include "support/platform/top_level_windows.h"
#include "support/render/generated_mazes.h"
#include "support/render/seeded_random_source.h"

namespace {

using Kind = DesktopServiceCall::Kind;

// What a command may change, to tell whether it changed anything.
struct WindowState {
    // Width and height of the stored maze, as the model holds them after the last generation.
    std::int64_t width;
    std::int64_t height;
    // The maze and its solution are copied in by value, so a snapshot cannot change when the
    // window later makes a new maze.
    std::vector<std::int64_t> maze;
    std::vector<bool> solution;
    // Current rows of the size and algorithm pop-ups, which a command may move without generating.
    int sizeRow;
    int algorithmRow;
    bool solutionShown;
    QString status;

    // The defaulted comparison checks every field in order, so a change to any one of them makes
    // two snapshots unequal; tests use EXPECT_TRUE on it because WindowState has no printer for
    // failure messages.
    bool operator==(const WindowState&) const = default;
};

// Google Test builds a new fixture, and so a new harness, for each test, so no maze, row or status
// carries over from one test to the next.
class MenuCommandsTest : public testing::Test {
  protected:
    // About and License windows are counted by type in some tests, so any left from elsewhere are
    // closed before the test starts.
    void SetUp() override {
        CloseAll<winAbout>();
        CloseAll<winLicense>();
    }
    // Windows this test opened are closed again so that later tests start with none.
    void TearDown() override {
        CloseAll<winAbout>();
        CloseAll<winLicense>();
    }

    winMain& Window() { return harness.Window(); }

    // Chooses the item of that name, with the shared generator drawing from
    // `seed` while the command runs.
    void Choose(const char* name, std::uint32_t seed = 1) {
        // If the item is missing, the fatal assertion ends only Choose, not the calling test, and
        // the failure message names the item.
        QAction* const item = Window().MenuItem(name);
        ASSERT_NE(item, nullptr) << name;
        // The source is declared before the scope object, so the scope is destroyed first and
        // never outlives the source it was given.
        SeededRandomSource source(seed);
        const maze::ScopedRandomSource scope(source);
        item->trigger();
    }

    // Reads every field of WindowState from the model and the widgets in one go, so a test can
    // compare before and after a command.
    WindowState State() {
        const maze::MazeModel& model = Window().Model();
        return {model.mazeWidth,
                model.mazeHeight,
                model.maze,
                model.solution,
                Window().popSize()->currentIndex(),
                Window().popAlgorithm()->currentIndex(),
                Window().chkSolution()->Value(),
                Window().lblStatus()->text()};
    }

    // Each test reaches the window and its recorded paints and desktop calls only through this
    // member.
    MainWindowHarness harness;
};

// Builds the status the window shows after generating: Generated(20, 20, "Kruskal's Algorithm")
// gives "Maze generated successfully! Size: 20x20 using Kruskal's Algorithm".
QString Generated(std::int64_t width, std::int64_t height, const QString& algorithm) {
    return QString("Maze generated successfully! Size: %1x%2 using %3")
        .arg(width)
        .arg(height)
        .arg(algorithm);
}

// --- Sizes ---------------------------------------------------------------------------

struct SizeCommand {
    // Name of the menu item looked up with MenuItem.
    const char* name;
    // Side the command must set for both width and height.
    std::int64_t side;
    // Row the size pop-up must show afterwards.
    int row;
};

// Google Test prints the parameter with this in test output and failure messages, so only the item
// name appears.
void PrintTo(const SizeCommand& c, std::ostream* out) {
    *out << c.name;
}

class SizeCommandTest : public MenuCommandsTest, public testing::WithParamInterface<SizeCommand> {};

// Each preset size command must set the size, move the pop-up to its row and generate at once with
// the algorithm row shown.
TEST_P(SizeCommandTest, SetsTheSizeMovesThePopUpAndGenerates) {
    const SizeCommand& c = GetParam();
    harness.Open();
    // Algorithm row 2 makes the expected generator Kruskal.
    Window().popAlgorithm()->setCurrentIndex(2);
    // A row picked by hand does not matter: the command sets its own.
    Window().popSize()->setCurrentIndex((c.row + 2) % 4);
    // The size row picked by hand is always a different preset: (row + 2) % 4 sends row 0 to 2 and
    // row 3 to 1. The paints are counted after these changes, so only the paints the command
    // causes are compared.
    const int paints = harness.CanvasPaints();

    // Seed 5 here matches the seed given to GeneratedMaze below, so the two mazes agree only if
    // the command draws exactly those numbers.
    Choose(c.name, 5);

    const maze::MazeModel& model = Window().Model();
    EXPECT_EQ(model.mazeWidth, c.side);
    EXPECT_EQ(model.mazeHeight, c.side);
    EXPECT_EQ(Window().popSize()->currentIndex(), c.row);
    EXPECT_EQ(model.maze, GeneratedMaze(c.side, c.side, MazeAlgorithm::Kruskal, 5).maze);
    EXPECT_EQ(Window().lblStatus()->text(), Generated(c.side, c.side, "Kruskal's Algorithm"));
    // Exactly one paint: generating must not leave the canvas painted twice.
    EXPECT_EQ(harness.CanvasPaints(), paints + 1);
    // An empty difference means the screen matches the model; false goes with the solution check
    // box, which is still unticked.
    EXPECT_EQ(CanvasDifference(harness.CanvasOnScreen(), model, false), "");

    // The pop-up shows the size in use, so Generate keeps it.
    Window().btnGenerate()->click();
    // Generate reads the pop-up, and the command moved it to c.row, so the size is still c.side.
    EXPECT_EQ(Window().Model().mazeWidth, c.side);
    EXPECT_EQ(Window().Model().mazeHeight, c.side);
    // The same item is chosen again with the default seed; nothing is checked after it.
    Choose(c.name);
}

// The four preset rows run 0 to 3 with sides 20, 40, 60 and 80; row 4 is the custom row used
// further down.
INSTANTIATE_TEST_SUITE_P(Presets, SizeCommandTest,
                         testing::Values(SizeCommand{"MazeSizeSmall", 20, 0},
                                         SizeCommand{"MazeSizeMedium", 40, 1},
                                         SizeCommand{"MazeSizeLarge", 60, 2},
                                         SizeCommand{"MazeSizeXLarge", 80, 3}));

// --- Algorithms ------------------------------------------------------------------------

struct AlgorithmCommand {
    const char* name;
    int row;
    MazeAlgorithm algorithm;
    // Generator name as the status message spells it.
    const char* text;
};

void PrintTo(const AlgorithmCommand& c, std::ostream* out) {
    *out << c.name;
}

class AlgorithmCommandTest : public MenuCommandsTest,
                             public testing::WithParamInterface<AlgorithmCommand> {};

TEST_P(AlgorithmCommandTest, MovesThePopUpAndGeneratesAtTheStoredSize) {
    const AlgorithmCommand& c = GetParam();
    harness.Open();
    // Stores a 20 x 20 size first, so the size the algorithm command keeps differs from the 40 x
    // 40 the window opened with.
    Choose("MazeSizeSmall");
    // Picked by hand and never generated: the command keeps the stored 20 x 20.
    Window().popSize()->setCurrentIndex(3);
    // Starts the algorithm pop-up on another row (3 when c.row is 0, otherwise 0), so the check
    // below shows that the command moved it.
    Window().popAlgorithm()->setCurrentIndex(c.row == 0 ? 3 : 0);

    Choose(c.name, 6);

    const maze::MazeModel& model = Window().Model();
    EXPECT_EQ(Window().popAlgorithm()->currentIndex(), c.row);
    EXPECT_EQ(model.mazeWidth, 20);
    EXPECT_EQ(model.mazeHeight, 20);
    // The size pop-up is left on the hand-picked row 3 even though the maze is 20 x 20: algorithm
    // commands do not touch it.
    EXPECT_EQ(Window().popSize()->currentIndex(), 3);
    EXPECT_EQ(model.maze, GeneratedMaze(20, 20, c.algorithm, 6).maze);
    EXPECT_EQ(Window().lblStatus()->text(), Generated(20, 20, c.text));
}

INSTANTIATE_TEST_SUITE_P(
    AllAlgorithms, AlgorithmCommandTest,
    testing::Values(
        AlgorithmCommand{"MazeAlgorithmRecursive", 0, MazeAlgorithm::Recursive,
                         "Recursive Backtracking"},
        AlgorithmCommand{"MazeAlgorithmPrims", 1, MazeAlgorithm::Prims, "Prim's Algorithm"},
        AlgorithmCommand{"MazeAlgorithmKruskal", 2, MazeAlgorithm::Kruskal, "Kruskal's Algorithm"},
        AlgorithmCommand{"MazeAlgorithmAldous", 3, MazeAlgorithm::AldousBroder, "Aldous-Broder"}));

// The window opens on row 0, Recursive Backtracking, so this command changes no row and must still
// generate.
TEST_F(MenuCommandsTest, ChoosingTheAlgorithmInUseStillMakesANewMaze) {
    harness.Open();
    Choose("MazeAlgorithmRecursive", 7);
    // 40 x 40 is the size stored at opening; the seed-7 maze proves a new generation ran after the
    // opening one.
    EXPECT_EQ(Window().Model().maze, GeneratedMaze(40, 40, MazeAlgorithm::Recursive, 7).maze);
    EXPECT_EQ(Window().lblStatus()->text(), Generated(40, 40, "Recursive Backtracking"));
}

// --- New maze and Generate -----------------------------------------------------------------

class NewMazeCommandTest : public MenuCommandsTest,
                           public testing::WithParamInterface<const char*> {};

// FileNew and MazeGenerate both run through this test.
TEST_P(NewMazeCommandTest, GeneratesAtTheStoredSizeIgnoringARowPickedByHand) {
    harness.Open();
    // Size row 0 (Small) is picked by hand and algorithm row 1 (Prim's) as well; only the
    // algorithm row is expected to take effect.
    Window().popSize()->setCurrentIndex(0);
    Window().popAlgorithm()->setCurrentIndex(1);

    Choose(GetParam(), 8);

    // The size stays at the 40 x 40 stored at opening, not the 20 x 20 of row 0.
    EXPECT_EQ(Window().Model().mazeWidth, 40);
    EXPECT_EQ(Window().Model().mazeHeight, 40);
    // The hand-picked row is not reset to match the stored size.
    EXPECT_EQ(Window().popSize()->currentIndex(), 0);
    // Unlike the size row, the hand-picked algorithm row is used: the maze is Prim's.
    EXPECT_EQ(Window().Model().maze, GeneratedMaze(40, 40, MazeAlgorithm::Prims, 8).maze);
    EXPECT_EQ(Window().lblStatus()->text(), Generated(40, 40, "Prim's Algorithm"));
}

// One choice runs the handler once: a second run would have drawn again and
// left the second maze of the seed, and painted twice.
TEST_P(NewMazeCommandTest, OneChoiceGeneratesOnce) {
    harness.Open();
    const int paints = harness.CanvasPaints();
    Choose(GetParam(), 9);
    // Seed 9's first maze; a second run of the handler inside the same Choose would have left a
    // different one.
    EXPECT_EQ(Window().Model().maze, GeneratedMaze(40, 40, MazeAlgorithm::Recursive, 9).maze);
    EXPECT_EQ(harness.CanvasPaints(), paints + 1);
}

INSTANTIATE_TEST_SUITE_P(FileNewAndMazeGenerate, NewMazeCommandTest,
                         testing::Values("FileNew", "MazeGenerate"));

// --- Custom size -----------------------------------------------------------------------------

TEST_F(MenuCommandsTest, CustomSizeWithOkOffersTheCurrentSizeAndMovesThePopUpToCustom) {
    // Small sets 20 x 20, the size the custom dialog should then offer.
    harness.Open();
    Choose("MazeSizeSmall");
    // Algorithm row 3 makes the expected generator Aldous-Broder.
    Window().popAlgorithm()->setCurrentIndex(3);
    // The answer is arranged before the choice because the dialog appears during the command; the
    // returned record is filled in when it shows.
    const auto seen = AnswerNextCustomSizeDialog(CustomSizeAnswer::OkTyping("120", "45"));

    Choose("MazeSizeCustom", 10);

    // If the dialog never showed, the offered fields below would mean nothing, so the test stops
    // here.
    ASSERT_TRUE(seen->shown);
    // The offered size is checked as the text in the fields, "20" and "20".
    EXPECT_EQ(seen->offeredWidth, "20");
    EXPECT_EQ(seen->offeredHeight, "20");
    const maze::MazeModel& model = Window().Model();
    EXPECT_EQ(model.mazeWidth, 120);
    EXPECT_EQ(model.mazeHeight, 45);
    // Row 4 is the custom row.
    EXPECT_EQ(Window().popSize()->currentIndex(), 4);
    EXPECT_EQ(model.maze, GeneratedMaze(120, 45, MazeAlgorithm::AldousBroder, 10).maze);
    EXPECT_EQ(Window().lblStatus()->text(), Generated(120, 45, "Aldous-Broder"));

    // With the pop-up on its custom row, Generate asks again with that size.
    const auto again = AnswerNextCustomSizeDialog(CustomSizeAnswer::Cancel());
    // The pop-up now sits on row 4, so Generate opens the dialog again instead of using a preset;
    // the queued Cancel leaves the maze as it is.
    Window().btnGenerate()->click();
    ASSERT_TRUE(again->shown);
    // The dialog now offers the last size used, 120 x 45, not the 20 x 20 from before.
    EXPECT_EQ(again->offeredWidth, "120");
    EXPECT_EQ(again->offeredHeight, "45");
}

// The keyboard alone: Alt+M, C opens the dialog with the focus in Width;
// Tab moves on, and Space presses the button reached.
class CustomSizeByKeyboardTest : public MenuCommandsTest {
  protected:
    // Keys go to the active window, so the window is opened, activated and awaited before any key
    // is typed.
    void OpenActive() {
        harness.Open();
        Window().activateWindow();
        // A fatal assertion here ends only OpenActive; the calling test carries on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    }

    void ChooseCustomSizeByKeys(std::uint32_t seed) {
        SeededRandomSource source(seed);
        const maze::ScopedRandomSource scope(source);
        // Keys are typed inside the scope, so a generation that the dialog's OK starts draws from
        // the seeded source.
        TypeOnKeyboard({{Qt::Key_M, Qt::AltModifier}, {Qt::Key_C}});
    }
};

TEST_F(CustomSizeByKeyboardTest, TypedSizeAndOKMakeThatMaze) {
    OpenActive();
    // Width offers "40": two Backspaces empty it and 7 types "7". Tab moves to Height, which ends
    // as "33" rather than "4033", so arriving there by Tab replaced its offered 40. One more Tab
    // reaches OK and Space presses it.
    const auto seen = AnswerNextCustomSizeDialogByKeys({{Qt::Key_Backspace},
                                                        {Qt::Key_Backspace},
                                                        {Qt::Key_7},
                                                        {Qt::Key_Tab},
                                                        {Qt::Key_3},
                                                        {Qt::Key_3},
                                                        {Qt::Key_Tab},
                                                        {Qt::Key_Space}});
    // Seed 14 matches the GeneratedMaze call below.
    ChooseCustomSizeByKeys(14);

    ASSERT_TRUE(seen->shown);
    const maze::MazeModel& model = Window().Model();
    EXPECT_EQ(model.mazeWidth, 7);
    EXPECT_EQ(model.mazeHeight, 33);
    EXPECT_EQ(model.maze, GeneratedMaze(7, 33, MazeAlgorithm::Recursive, 14).maze);
    EXPECT_EQ(Window().lblStatus()->text(), Generated(7, 33, "Recursive Backtracking"));
    // The canvas shown must be the new 7 x 33 maze with the solution hidden.
    EXPECT_EQ(CanvasDifference(harness.CanvasOnScreen(), model, false), "");
}

TEST_F(CustomSizeByKeyboardTest, CancelReachedByTabKeepsTheSize) {
    OpenActive();
    // Window state and screen are captured before the dialog, to prove Cancel left both alone.
    const WindowState before = State();
    const QImage shown = harness.CanvasOnScreen();
    // Width becomes "49" after one Backspace and a 9, and Height becomes "1". Two Tabs pass OK and
    // reach Cancel, which Space presses, so the typed size must be thrown away.
    const auto seen = AnswerNextCustomSizeDialogByKeys({{Qt::Key_Backspace},
                                                        {Qt::Key_9},
                                                        {Qt::Key_Tab},
                                                        {Qt::Key_1},
                                                        {Qt::Key_Tab},
                                                        {Qt::Key_Tab},
                                                        {Qt::Key_Space}});
    ChooseCustomSizeByKeys(15);

    ASSERT_TRUE(seen->shown);
    // Size, maze, rows, check box and status all match the snapshot.
    EXPECT_TRUE(State() == before);
    // The screen image must match the earlier one pixel for pixel.
    EXPECT_EQ(harness.CanvasOnScreen(), shown);
}

// The pop-up row shown before: the initial one, or one picked by hand.
class CustomSizeCancelTest : public MenuCommandsTest, public testing::WithParamInterface<int> {};

// Both dialogs are cancelled: one after typing, one untouched; neither may change anything.
TEST_P(CustomSizeCancelTest, ChangesNothingAndStillReportsHandled) {
    harness.Open();
    // GetParam is 1, 2 or 4: the initial row, or one picked by hand.
    Window().popSize()->setCurrentIndex(GetParam());
    // Algorithm row 2 is set before the snapshot, so the snapshot includes it.
    Window().popAlgorithm()->setCurrentIndex(2);
    const WindowState before = State();
    const QImage shown = harness.CanvasOnScreen();
    // Paints are counted before both dialogs; a cancelled dialog must not cause a repaint.
    const int paints = harness.CanvasPaints();

    // 150 x 8 is typed and then cancelled, so nothing typed may leak into the model.
    const auto first = AnswerNextCustomSizeDialog(CustomSizeAnswer::CancelTyping("150", "8"));
    Choose("MazeSizeCustom");
    const auto second = AnswerNextCustomSizeDialog(CustomSizeAnswer::Cancel());
    Choose("MazeSizeCustom");

    ASSERT_TRUE(first->shown);
    ASSERT_TRUE(second->shown);
    EXPECT_TRUE(State() == before);
    // The paint count must be unchanged: cancelling repaints nothing.
    EXPECT_EQ(harness.CanvasPaints(), paints);
    EXPECT_EQ(harness.CanvasOnScreen(), shown);
}

INSTANTIATE_TEST_SUITE_P(RowShownBefore, CustomSizeCancelTest, testing::Values(1, 2, 4));

// --- Show solution ----------------------------------------------------------------------------

TEST_F(MenuCommandsTest, ShowSolutionTwiceLeavesEverythingAsItWasAndRepaintsEachTime) {
    harness.Open();
    const WindowState before = State();
    const QImage hidden = harness.CanvasOnScreen();
    // Not const: it is read again after the first toggle so each toggle is measured on its own.
    int paints = harness.CanvasPaints();

    Choose("MazeShowSolution");
    EXPECT_TRUE(Window().chkSolution()->Value());
    // At least one paint, not exactly one: here no waiting events are handled before counting.
    EXPECT_GT(harness.CanvasPaints(), paints);
    // True goes with the ticked check box: the screen must show the solution.
    EXPECT_EQ(CanvasDifference(harness.CanvasOnScreen(), Window().Model(), true), "");
    paints = harness.CanvasPaints();

    Choose("MazeShowSolution");
    EXPECT_FALSE(Window().chkSolution()->Value());
    EXPECT_GT(harness.CanvasPaints(), paints);
    // Hiding again must give back the very same image as before the first toggle.
    EXPECT_EQ(harness.CanvasOnScreen(), hidden);
    // Two toggles in a row leave every field as it was.
    EXPECT_TRUE(State() == before);
    // A third choice runs with nothing checked after it.
    Choose("MazeShowSolution");
}

// Each road to the check box's value: the Maze menu by the keyboard (Alt+M
// opens it on its first entry, Down skips the separator), its shortcut, and
// a click on the check box itself.
struct SolutionToggleRoad {
    // Used as the test's name suffix and printed in output.
    const char* name;
    // A plain function pointer; the lambdas below capture nothing, so they convert to it.
    void (*toggle)(winMain&);
};

void PrintTo(const SolutionToggleRoad& road, std::ostream* os) {
    *os << road.name;
}

// The keyboard roads ignore the window argument: keys go to whichever window is active.
const SolutionToggleRoad kSolutionToggleRoads[] = {
    {"MazeMenu",
     [](winMain&) {
         // Opens the Maze menu, moves past the separator to Show Solution and presses it.
         TypeOnKeyboard({{Qt::Key_M, Qt::AltModifier}, {Qt::Key_Down}, {Qt::Key_Return}});
     }},
    {"CtrlL",
     [](winMain&) {
         // The shortcut reaches the same handler without opening a menu.
         TypeOnKeyboard({{Qt::Key_L, Qt::ControlModifier}});
     }},
    {"CheckBox", [](winMain& window) { QTest::mouseClick(window.chkSolution(), Qt::LeftButton); }},
};

// Runs once for each road in kSolutionToggleRoads.
class SolutionToggleTest : public MenuCommandsTest,
                           public testing::WithParamInterface<SolutionToggleRoad> {};

// Paints that the toggle leaves for later count too: every event it caused
// is handled before the paints are counted.
void HandleEveryWaitingEvent() {
    // Posted events are delivered first, then the event loop handles anything else that is
    // pending.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Exactly one paint per toggle, whatever road is taken.
TEST_P(SolutionToggleTest, OneToggleRepaintsTheCanvasOnce) {
    harness.Open();
    // The window must be active for the keyboard roads to reach it.
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    // Events left over from opening are handled before the loop, so they are not counted as paints
    // the toggle caused.
    HandleEveryWaitingEvent();
    // The check box starts unticked after opening, so the first toggle shows the solution and the
    // second hides it.
    for (const bool shown : {true, false}) {
        // Failures are labelled with the half of the loop they came from.
        SCOPED_TRACE(shown ? "showing" : "hiding");
        const int paints = harness.CanvasPaints();
        GetParam().toggle(Window());
        HandleEveryWaitingEvent();
        EXPECT_EQ(Window().chkSolution()->Value(), shown);
        // Exactly one paint once every waiting event is handled: stricter than the GT checks
        // elsewhere.
        EXPECT_EQ(harness.CanvasPaints(), paints + 1);
        EXPECT_EQ(CanvasDifference(harness.CanvasOnScreen(), Window().Model(), shown), "");
    }
}

// The name generator makes each road's name the test's suffix, so the names must stay valid
// identifiers, as MazeMenu, CtrlL and CheckBox are.
INSTANTIATE_TEST_SUITE_P(Roads, SolutionToggleTest, testing::ValuesIn(kSolutionToggleRoads),
                         [](const testing::TestParamInfo<SolutionToggleRoad>& info) {
                             return std::string(info.param.name);
                         });

// --- File commands without a maze ------------------------------------------------------------

class EmptyMazeFileCommandTest : public MenuCommandsTest,
                                 public testing::WithParamInterface<const char*> {};

// A window never shown has made no maze: nothing is asked of the desktop,
// no dialog shows, and the handler still reports the command handled.
TEST_P(EmptyMazeFileCommandTest, DoesNothingAndReportsHandled) {
    // The harness was never opened here, so no maze exists; the test stops if one does.
    ASSERT_TRUE(Window().Model().maze.empty());
    const WindowState before = State();
    // Records any dialog shown while it lives; Seen lists them.
    const ModalSentry sentry;

    // Each command is chosen twice, so a second choice must not ask for anything either.
    Choose(GetParam());
    Choose(GetParam());

    // No desktop service may have been called at all.
    EXPECT_TRUE(harness.Services().Calls().empty());
    // On failure the names of the dialogs that showed are printed.
    EXPECT_TRUE(sentry.Seen().isEmpty()) << sentry.Seen().join(", ").toStdString();
    EXPECT_TRUE(State() == before);
}

// The four file commands that need a maze: print and three save formats.
INSTANTIATE_TEST_SUITE_P(FileCommands, EmptyMazeFileCommandTest,
                         testing::Values("FilePrint", "FileSaveJPG", "FileSavePDF", "FileSavePNG"));

// --- Help --------------------------------------------------------------------------------------

TEST_F(MenuCommandsTest, UserGuideHandsTheFileUrlOfUserHtmlToTheSystem) {
    harness.Open();
    // The status before the command, to check that the user guide leaves it alone.
    const QString status = Window().lblStatus()->text();
    Choose("HelpUserGuide");

    // Only calls of the GotoURL kind are kept; exactly one is expected.
    const auto opened = harness.Services().CallsOf(Kind::GotoURL);
    ASSERT_EQ(opened.size(), 1u);
    const QUrl url(opened[0].text);
    EXPECT_TRUE(url.isLocalFile());
    // Only the file name at the end of the path is checked, not the folder it lives in.
    EXPECT_TRUE(url.path().endsWith("/User.html")) << url.toString().toStdString();
    // The GotoURL call was the only desktop call made.
    EXPECT_EQ(harness.Services().Calls().size(), 1u);
    EXPECT_EQ(Window().lblStatus()->text(), status);
    // A second choice runs with nothing checked after it.
    Choose("HelpUserGuide");
}

TEST_F(MenuCommandsTest, AboutTwiceShowsTheOneWindowAndAfterItsOkTheSameOneAgain) {
    // The main window is not opened; the About command works without it.
    Choose("HelpAbout");
    // A second choice must reuse the existing window rather than open another.
    Choose("HelpAbout");
    ASSERT_EQ(OpenWindows<winAbout>().size(), 1);
    // QPointer becomes null if the window it points to is deleted, which the check after OK relies
    // on.
    const QPointer<winAbout> about = OpenWindows<winAbout>().first();
    EXPECT_TRUE(about->isVisible());

    // Button1 is the About window's OK.
    about->findChild<QPushButton*>("Button1")->click();
    // OK only hides the window; it is not deleted.
    ASSERT_FALSE(about.isNull());
    EXPECT_FALSE(about->isVisible());

    Choose("HelpAbout");
    // The only open About window is still the same object as before.
    EXPECT_EQ(OpenWindows<winAbout>(), QList<winAbout*>{about.data()});
    EXPECT_TRUE(about->isVisible());
}

TEST_F(MenuCommandsTest, LicenseAgreementTwiceGivesOneWindow) {
    Choose("HelpLicenseAgreement");
    Choose("HelpLicenseAgreement");
    // Two choices still give exactly one License window.
    ASSERT_EQ(OpenWindows<winLicense>().size(), 1);
    EXPECT_TRUE(OpenWindows<winLicense>().first()->isVisible());
    Choose("HelpLicenseAgreement");
    // A third choice adds no window.
    EXPECT_EQ(OpenWindows<winLicense>().size(), 1);
}

// --- Every handler ------------------------------------------------------------------------------

const char* const kCommands[] = {
    "FileNew",
    "FilePrint",
    "FileSaveJPG",
    "FileSavePDF",
    "FileSavePNG",
    "HelpAbout",
    "HelpLicenseAgreement",
    "HelpUserGuide",
    "MazeAlgorithmAldous",
    "MazeAlgorithmKruskal",
    "MazeAlgorithmPrims",
    "MazeAlgorithmRecursive",
    "MazeGenerate",
    "MazeShowSolution",
    "MazeSizeCustom",
    "MazeSizeLarge",
    "MazeSizeMedium",
    "MazeSizeSmall",
    "MazeSizeXLarge",
};

// With a maze in place every command acts; the dialogs it opens are cancelled
// (the scripted save and print dialogs cancel when given no answer).
TEST_F(MenuCommandsTest, EveryCommandActsWhenItsItemIsChosen) {
    // Opening makes a maze first, so the file commands have something to act on.
    harness.Open();
    for (const char* name : kCommands) {
        // Only the custom-size dialog needs an answer queued here; it is cancelled so the size is
        // kept.
        if (QString(name) == "MazeSizeCustom") {
            AnswerNextCustomSizeDialog(CustomSizeAnswer::Cancel());
        }
        Choose(name);
    }
    // Each of the three save commands (JPG, PDF, PNG) asked for a file once.
    EXPECT_EQ(harness.Services().CallsOf(Kind::SaveFileDialog).size(), 3u);
    // Print asked for a printer once.
    EXPECT_EQ(harness.Services().CallsOf(Kind::PrinterDialog).size(), 1u);
}

// Items with no handler of the program's own: menus, separators and the
// hidden Edit entries change nothing when chosen.
TEST_F(MenuCommandsTest, ItemsWithoutAHandlerDoNothing) {
    // Opening makes a maze, so the snapshot has real contents to compare.
    harness.Open();
    const WindowState before = State();
    // Menus, separators and hidden Edit entries; each is triggered once.
    for (const char* name : {"FileMenu", "FileSeparator1", "EditCopy", "EditUndo", "MazeSeparator3",
                             "UntitledSeparator", "HelpMenu"}) {
        Choose(name);
    }
    // No window field changed.
    EXPECT_TRUE(State() == before);
    // No desktop service was asked for anything.
    EXPECT_TRUE(harness.Services().Calls().empty());
}

}  // namespace
