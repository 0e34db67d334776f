/*
 * Checks the text built from a maze host. The default title joins the maze's width and height with
 * the text of the algorithm row that is selected when the title is asked for. The page caption is
 * that same title plus a fixed maker suffix. The suggested file name joins the size and the
 * extension. The host fake supplies both the model and the row text, so a row changed between
 * calls must show in the next title.
 */
#include "render/maze_titles.h"

#include <gtest/gtest.h>

#include "support/render/fake_maze_host.h"
#include "support/render/test_mazes.h"

namespace render {

namespace {

struct TitleCase {
    std::int64_t width;
    std::int64_t height;
    const char* rowText;
    const char* title;
};

void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << c.title;
}

class DefaultTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(DefaultTitleTest, NamesSizeAndRowAndCaptionAddsTheMaker) {
    const TitleCase& c = GetParam();
    const FakeMazeHost host(CombMaze(c.width, c.height), c.rowText);
    EXPECT_EQ(DefaultMazeTitle(host), QString(c.title));
    EXPECT_EQ(PageCaption(host), QString(c.title) + " - By: Vek Software");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DefaultTitleTest,
    testing::Values(
        TitleCase{40, 40, "Recursive Backtracking", "Vek Maze - 40x40 (Recursive Backtracking)"},
        TitleCase{20, 20, "Prim's Algorithm", "Vek Maze - 20x20 (Prim's Algorithm)"},
        TitleCase{5, 200, "Kruskal's Algorithm", "Vek Maze - 5x200 (Kruskal's Algorithm)"},
        TitleCase{80, 80, "Aldous-Broder", "Vek Maze - 80x80 (Aldous-Broder)"},
        TitleCase{200, 5, "Prim's Algorithm", "Vek Maze - 200x5 (Prim's Algorithm)"}),
    [](const testing::TestParamInfo<TitleCase>& info) {
        // Titles hold spaces and punctuation that test names may not, so the cases are named by
        // size, which is unique across them.
        return "Maze" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

TEST(DefaultTitle, FollowsTheRowSelectedAtTheMomentOfUse) {
    FakeMazeHost host(CombMaze(40, 40), "Recursive Backtracking");
    EXPECT_EQ(DefaultMazeTitle(host), "Vek Maze - 40x40 (Recursive Backtracking)");
    // Changing the row after a first title shows the row text is read on each call.
    host.SetAlgorithmRowText("Aldous-Broder");
    EXPECT_EQ(DefaultMazeTitle(host), "Vek Maze - 40x40 (Aldous-Broder)");
    EXPECT_EQ(PageCaption(host), "Vek Maze - 40x40 (Aldous-Broder) - By: Vek Software");
}

TEST(SuggestedFileName, JoinsSizeAndExtension) {
    EXPECT_EQ(SuggestedMazeFileName(CombMaze(40, 40), "png"), "Maze_40x40.png");
    EXPECT_EQ(SuggestedMazeFileName(CombMaze(40, 40), "jpg"), "Maze_40x40.jpg");
    EXPECT_EQ(SuggestedMazeFileName(CombMaze(5, 200), "pdf"), "Maze_5x200.pdf");
}

}  // namespace

}  // namespace render
