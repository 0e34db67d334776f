// The main window before and after it opens, its Generate button with each
// pop-up row, the custom row, and the show-solution check box.
#include "app/win_main.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <optional>

#include "maze/random_source.h"
#include "platform/draw/desktop_canvas.h"
#include "platform/kit/custom_button.h"
#include "platform/kit/custom_check_box.h"
#include "support/app/custom_size_dialog_driver.h"
#include "support/app/main_window_harness.h"
#include "support/platform/draw/test_images.h"
#include "support/render/generated_mazes.h"
#include "support/render/seeded_random_source.h"

namespace {

// The status the window shows before any maze is made.
const QString kReady = "Ready to generate maze...";

// Records what the window showed when the generator made its first draw.
class WatchingSource : public maze::RandomSource {
  public:
    // All draws come from a SeededRandomSource, so the maze still matches GeneratedMaze with the
    // same seed.
    WatchingSource(winMain& window, std::uint32_t seed) : window_(window), draws_(seed) {}

    // Only the first draw records anything; statusAtFirstDraw stays unset until the generator
    // draws.
    std::int64_t InRange(std::int64_t min, std::int64_t max) override {
        if (!statusAtFirstDraw) {
            statusAtFirstDraw = window_.lblStatus()->text();
            outputsEnabledAtFirstDraw = window_.btnPrint()->isEnabled();
        }
        return draws_.InRange(min, max);
    }

    std::optional<QString> statusAtFirstDraw;
    // Whether Print was already enabled at the first draw.
    bool outputsEnabledAtFirstDraw = false;

  private:
    // Held by reference, so the window must outlive this source.
    winMain& window_;
    SeededRandomSource draws_;
};

class MainWindowTest : public testing::Test {
  protected:
    winMain& Window() { return harness.Window(); }

    // The five widgets that need a maze: print, the three saves and the solution check box.
    std::vector<QWidget*> Outputs() {
        return {Window().btnPrint(), Window().btnSavePDF(), Window().btnSavePNG(),
                Window().btnSaveJPG(), Window().chkSolution()};
    }

    // Presses Generate with the shared generator drawing from `seed`.
    void PressGenerate(std::uint32_t seed) {
        // The source lives only for this call, so only this press draws from it.
        SeededRandomSource source(seed);
        const maze::ScopedRandomSource scope(source);
        Window().btnGenerate()->click();
    }

    MainWindowHarness harness;
};

// Pixels that anything was painted on.
int CoveredPixels(const QImage& image) {
    // Counts every pixel whose alpha is not zero.
    int covered = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) covered += qAlpha(image.pixel(x, y)) != 0 ? 1 : 0;
    }
    return covered;
}

QString Generated(std::int64_t width, std::int64_t height, const QString& algorithm) {
    return QString("Maze generated successfully! Size: %1x%2 using %3")
        .arg(width)
        .arg(height)
        .arg(algorithm);
}

// --- Opening -------------------------------------------------------------------

TEST_F(MainWindowTest, BeforeOpeningHoldsAnEmptyFortyByFortyMazeWithTheOutputsOff) {
    // No showing has happened yet, so no maze has been generated.
    const maze::MazeModel& model = Window().Model();
    EXPECT_EQ(model.mazeWidth, 40);
    EXPECT_EQ(model.mazeHeight, 40);
    // The stored size is already 40 x 40, but the maze and solution are empty.
    EXPECT_TRUE(model.maze.empty());
    EXPECT_TRUE(model.solution.empty());
    for (QWidget* output : Outputs()) {
        EXPECT_FALSE(output->isEnabled()) << output->objectName().toStdString();
    }
    EXPECT_TRUE(Window().btnGenerate()->isEnabled());
    EXPECT_FALSE(Window().chkSolution()->Value());
    EXPECT_EQ(Window().lblStatus()->text(), kReady);
    // Row text, not index, is checked here: the initial row reads Medium (40x40).
    EXPECT_EQ(Window().popSize()->currentText(), "Medium (40x40)");
    EXPECT_EQ(Window().popAlgorithm()->currentIndex(), 0);
    // The canvas draws nothing while there is no maze: it stays see-through.
    EXPECT_EQ(CoveredPixels(harness.CanvasRendered()), 0);
}

TEST_F(MainWindowTest, OpeningDrawsAFortyByFortyMazeByRecursiveBacktracking) {
    // Only opening runs inside the scope, so the seed-4 draws are the ones opening made.
    SeededRandomSource source(4);
    {
        const maze::ScopedRandomSource scope(source);
        harness.Open();
    }
    const maze::MazeModel& model = Window().Model();
    const maze::MazeModel expected = GeneratedMaze(40, 40, MazeAlgorithm::Recursive, 4);
    EXPECT_EQ(model.maze, expected.maze);
    EXPECT_EQ(model.solution, expected.solution);
    // Opening paints the canvas exactly once.
    EXPECT_EQ(harness.CanvasPaints(), 1);

    const QImage shown = harness.CanvasOnScreen();
    EXPECT_EQ(CanvasDifference(shown, model, false), "");
    // 12-pixel cells, centred: the outer wall's corners, and white around.
    const CanvasCells cells(shown.size(), model);
    // Forty 12-pixel cells span 480 pixels, so the origin (190, 10) and 190 + 480 = 670, 10 + 480
    // = 490 give the outer wall's opposite corners checked below.
    EXPECT_EQ(cells.cellSize, 12);
    EXPECT_EQ(cells.origin, QPoint(190, 10));
    EXPECT_EQ(PixelColor(shown, 190, 10), QColor(0, 0, 0));
    EXPECT_EQ(PixelColor(shown, 670, 490), QColor(0, 0, 0));
    // 100 is left of the maze and 750 right of it, in the white margin.
    EXPECT_EQ(PixelColor(shown, 100, 250), QColor(255, 255, 255));
    EXPECT_EQ(PixelColor(shown, 750, 250), QColor(255, 255, 255));
    // The solution check box is off, so no solution dot is drawn.
    EXPECT_EQ(CountPixels(shown, kSolutionDot), 0);
}

TEST_F(MainWindowTest, AfterOpeningTheOutputsAreOnAndTheStatusNamesTheMaze) {
    harness.Open();
    for (QWidget* output : Outputs()) {
        EXPECT_TRUE(output->isEnabled()) << output->objectName().toStdString();
    }
    EXPECT_FALSE(Window().chkSolution()->Value());
    // Row 1 is Medium, the 40 x 40 preset.
    EXPECT_EQ(Window().popSize()->currentIndex(), 1);
    EXPECT_EQ(Window().popSize()->currentText(), "Medium (40x40)");
    EXPECT_EQ(Window().popAlgorithm()->currentIndex(), 0);
    EXPECT_EQ(Window().lblStatus()->text(),
              "Maze generated successfully! Size: 40x40 using Recursive Backtracking");
}

TEST_F(MainWindowTest, OnlyTheFirstShowingGenerates) {
    harness.Open();
    const auto first = Window().Model().maze;
    // Hiding and showing again must not regenerate.
    Window().hide();
    Window().show();
    // Waits until the window is on screen again, so any handler for showing has already run before
    // the comparison.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    EXPECT_EQ(Window().Model().maze, first);
}

// The status says "Generating maze..." while the generator runs, and the
// outputs come on only after it.
TEST_F(MainWindowTest, GenerationReportsItselfFirstAndEnablesTheOutputsAfterTheGenerator) {
    // Watches what the window shows when the generator first draws during opening.
    WatchingSource source(Window(), 8);
    {
        const maze::ScopedRandomSource scope(source);
        harness.Open();
    }
    // No draw at all would leave the value unset; the test stops then.
    ASSERT_TRUE(source.statusAtFirstDraw.has_value());
    EXPECT_EQ(*source.statusAtFirstDraw, "Generating maze...");
    // The outputs were still off while the generator ran.
    EXPECT_FALSE(source.outputsEnabledAtFirstDraw);
    EXPECT_EQ(Window().lblStatus()->text(), Generated(40, 40, "Recursive Backtracking"));
}

// --- The Generate button ---------------------------------------------------------

struct SizeRowCase {
    // Row of the size pop-up and the side it stands for.
    int row;
    std::int64_t side;
};

// Names each case by its row in test output.
void PrintTo(const SizeRowCase& c, std::ostream* out) {
    *out << "row " << c.row;
}

class GenerateWithSizeRow : public MainWindowTest,
                            public testing::WithParamInterface<SizeRowCase> {};

TEST_P(GenerateWithSizeRow, PicksTheRowsSizeAndDrawsANewMaze) {
    const SizeRowCase& c = GetParam();
    harness.Open();
    const auto before = Window().Model().maze;
    const int paints = harness.CanvasPaints();

    // Choosing a row does nothing by itself.
    Window().popSize()->setCurrentIndex(c.row);
    // Picking a row alone changes neither size, maze nor paints.
    EXPECT_EQ(Window().Model().mazeWidth, 40);
    EXPECT_EQ(Window().Model().maze, before);
    EXPECT_EQ(harness.CanvasPaints(), paints);

    // Seed 12 matches the GeneratedMaze call below.
    PressGenerate(12);
    const maze::MazeModel& model = Window().Model();
    EXPECT_EQ(model.mazeWidth, c.side);
    EXPECT_EQ(model.mazeHeight, c.side);
    // The same size still makes a fresh maze.
    EXPECT_EQ(model.maze, GeneratedMaze(c.side, c.side, MazeAlgorithm::Recursive, 12).maze);
    // The pop-up keeps the row that was picked.
    EXPECT_EQ(Window().popSize()->currentIndex(), c.row);
    EXPECT_EQ(Window().lblStatus()->text(), Generated(c.side, c.side, "Recursive Backtracking"));
    // Generating paints exactly once.
    EXPECT_EQ(harness.CanvasPaints(), paints + 1);
    EXPECT_EQ(CanvasDifference(harness.CanvasOnScreen(), model, false), "");
}

INSTANTIATE_TEST_SUITE_P(PresetRows, GenerateWithSizeRow,
                         testing::Values(SizeRowCase{0, 20}, SizeRowCase{1, 40}, SizeRowCase{2, 60},
                                         SizeRowCase{3, 80}));

struct AlgorithmRowCase {
    int row;
    MazeAlgorithm algorithm;
    // Row text of the algorithm pop-up, also used in the status.
    const char* text;
};

void PrintTo(const AlgorithmRowCase& c, std::ostream* out) {
    *out << c.text;
}

class GenerateWithAlgorithmRow : public MainWindowTest,
                                 public testing::WithParamInterface<AlgorithmRowCase> {};

// With the same draws every generator makes its own maze, so the maze tells
// which generator ran.
TEST_P(GenerateWithAlgorithmRow, RunsTheRowsGeneratorAndNamesIt) {
    const AlgorithmRowCase& c = GetParam();
    harness.Open();
    Window().popAlgorithm()->setCurrentIndex(c.row);
    // Row 0 gives 20 x 20, matching the GeneratedMaze calls below.
    Window().popSize()->setCurrentIndex(0);
    PressGenerate(21);

    const maze::MazeModel& model = Window().Model();
    for (const MazeAlgorithm other : {MazeAlgorithm::Recursive, MazeAlgorithm::Prims,
                                      MazeAlgorithm::Kruskal, MazeAlgorithm::AldousBroder}) {
        const maze::MazeModel made = GeneratedMaze(20, 20, other, 21);
        // The maze equals only the one made by the row's own generator; every other generator with
        // seed 21 must give a different one.
        EXPECT_EQ(model.maze == made.maze, other == c.algorithm)
            << "generator " << static_cast<int>(other);
        if (other == c.algorithm) {
            // The solution is compared only for the generator that ran.
            EXPECT_EQ(model.solution, made.solution);
        }
    }
    EXPECT_EQ(Window().popAlgorithm()->currentText(), c.text);
    EXPECT_EQ(Window().lblStatus()->text(), Generated(20, 20, c.text));
}

INSTANTIATE_TEST_SUITE_P(
    AllRows, GenerateWithAlgorithmRow,
    testing::Values(AlgorithmRowCase{0, MazeAlgorithm::Recursive, "Recursive Backtracking"},
                    AlgorithmRowCase{1, MazeAlgorithm::Prims, "Prim's Algorithm"},
                    AlgorithmRowCase{2, MazeAlgorithm::Kruskal, "Kruskal's Algorithm"},
                    AlgorithmRowCase{3, MazeAlgorithm::AldousBroder, "Aldous-Broder"}));

// --- The custom row ----------------------------------------------------------------

TEST_F(MainWindowTest, CustomRowWithOkGeneratesTheTypedSizeAndAsksAgainNextTime) {
    harness.Open();
    // Row 4 is the custom row; Aldous-Broder is picked as well.
    Window().popSize()->setCurrentIndex(4);
    Window().popAlgorithm()->setCurrentIndex(3);
    const auto seen = AnswerNextCustomSizeDialog(CustomSizeAnswer::OkTyping("200", "5"));
    PressGenerate(30);

    ASSERT_TRUE(seen->shown);
    // The dialog offers the current size, 40 x 40, as text.
    EXPECT_EQ(seen->offeredWidth, "40");
    EXPECT_EQ(seen->offeredHeight, "40");
    const maze::MazeModel& model = Window().Model();
    EXPECT_EQ(model.mazeWidth, 200);
    EXPECT_EQ(model.mazeHeight, 5);
    EXPECT_EQ(model.maze, GeneratedMaze(200, 5, MazeAlgorithm::AldousBroder, 30).maze);
    EXPECT_EQ(Window().popSize()->currentIndex(), 4);
    EXPECT_EQ(Window().lblStatus()->text(),
              "Maze generated successfully! Size: 200x5 using Aldous-Broder");

    // The next press opens the dialog again, filled with the size last used.
    const auto again = AnswerNextCustomSizeDialog(CustomSizeAnswer::OkTyping("7", "190"));
    // Row 4 is still shown, so pressing Generate again asks again.
    PressGenerate(31);
    ASSERT_TRUE(again->shown);
    // The dialog now offers 200 x 5, the last size used.
    EXPECT_EQ(again->offeredWidth, "200");
    EXPECT_EQ(again->offeredHeight, "5");
    EXPECT_EQ(Window().Model().mazeWidth, 7);
    EXPECT_EQ(Window().Model().mazeHeight, 190);
    EXPECT_EQ(CanvasDifference(harness.CanvasOnScreen(), Window().Model(), false), "");
}

TEST_F(MainWindowTest, CustomRowWithCancelChangesNothing) {
    harness.Open();
    Window().popSize()->setCurrentIndex(4);
    // A copy, so the comparison below is against the model as it was before Generate.
    const maze::MazeModel before = Window().Model();
    const QString status = Window().lblStatus()->text();
    const QImage shown = harness.CanvasOnScreen();
    const int paints = harness.CanvasPaints();

    // 120 x 9 is typed and then cancelled.
    const auto seen = AnswerNextCustomSizeDialog(CustomSizeAnswer::CancelTyping("120", "9"));
    PressGenerate(40);

    ASSERT_TRUE(seen->shown);
    const maze::MazeModel& after = Window().Model();
    EXPECT_EQ(after.mazeWidth, before.mazeWidth);
    EXPECT_EQ(after.mazeHeight, before.mazeHeight);
    EXPECT_EQ(after.maze, before.maze);
    EXPECT_EQ(after.solution, before.solution);
    EXPECT_EQ(Window().lblStatus()->text(), status);
    EXPECT_EQ(Window().popSize()->currentIndex(), 4);
    // No repaint happens after a cancelled dialog.
    EXPECT_EQ(harness.CanvasPaints(), paints);
    EXPECT_EQ(harness.CanvasOnScreen(), shown);
}

// --- Show Solution -----------------------------------------------------------------

TEST_F(MainWindowTest, TickingShowSolutionRepaintsAtOnceAndUntickingTakesTheDotsAway) {
    harness.Open();
    const maze::MazeModel& model = Window().Model();
    const QImage hidden = harness.CanvasOnScreen();
    const int paints = harness.CanvasPaints();

    // No event is processed in between: what is on screen was painted by the
    // click itself.
    Window().chkSolution()->click();
    // The click flips the check box's value to ticked.
    EXPECT_TRUE(Window().chkSolution()->Value());
    EXPECT_GT(harness.CanvasPaints(), paints);
    const QImage shown = harness.CanvasOnScreen();
    EXPECT_EQ(CanvasDifference(shown, model, true), "");
    // At least one solution dot is now on the canvas.
    EXPECT_GT(CountPixels(shown, kSolutionDot), 0);

    // The count is taken again so the untick is measured on its own.
    const int paintsTicked = harness.CanvasPaints();
    Window().chkSolution()->click();
    EXPECT_FALSE(Window().chkSolution()->Value());
    EXPECT_GT(harness.CanvasPaints(), paintsTicked);
    // Unticking must restore the unticked image exactly.
    EXPECT_EQ(harness.CanvasOnScreen(), hidden);
}

TEST_F(MainWindowTest, ANewMazeMadeWhileTheSolutionIsShownShowsItsPathAtOnce) {
    harness.Open();
    // The solution is ticked before generating.
    Window().chkSolution()->click();
    // Row 0 makes the new maze 20 x 20.
    Window().popSize()->setCurrentIndex(0);
    PressGenerate(50);
    // True: the new maze's path is on screen straight after generating, with no further toggle.
    EXPECT_EQ(CanvasDifference(harness.CanvasOnScreen(), Window().Model(), true), "");
}

}  // namespace
