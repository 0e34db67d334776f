/*
 * Checks ConnectCells and ResizeAndClearMaze on grids stored row-major, with cell (x, y) at index
 * x + y × width. Each parameterised case names two neighbouring cells and the side bits each must
 * hold afterwards. The fixture gives every case a fresh 5 × 8 model whose cells all start at 0.
 * Against that model the tests check what changes, that a second call changes nothing, and that
 * sides already open are kept. Plain tests cover cells outside the grid and clearing after a
 * resize.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "maze/maze_checks.h"
#include "maze/passage_carving.h"

namespace maze {

namespace {

constexpr std::int64_t kWidth = 5;
constexpr std::int64_t kHeight = 8;

struct ConnectCase {
    const char* name;
    std::int64_t x1, y1, x2, y2;
    std::int64_t firstBits;   // cell 1 afterwards
    std::int64_t secondBits;  // cell 2 afterwards
    friend void PrintTo(const ConnectCase& test, std::ostream* out) { *out << test.name; }
};

class ConnectCellsTest : public ::testing::TestWithParam<ConnectCase> {
  protected:
    // Forty zeroed cells. At uses the same row-major index as the maze, so (3, 4) is index 3 + 4 ×
    // 5 = 23.
    MazeModel model = ModelOfSize(kWidth, kHeight, std::vector<std::int64_t>(kWidth* kHeight, 0));
    std::int64_t& At(std::int64_t x, std::int64_t y) { return model.maze[x + y * kWidth]; }
};

TEST_P(ConnectCellsTest, OpensTheSharedSideInBothCellsAndNothingElse) {
    const ConnectCase& test = GetParam();
    ConnectCells(model, test.x1, test.y1, test.x2, test.y2);

    EXPECT_EQ(At(test.x1, test.y1), test.firstBits);
    EXPECT_EQ(At(test.x2, test.y2), test.secondBits);
    // Only the two named cells may turn non-zero, so a count of 2 shows no third cell was touched.
    const auto open = std::count_if(model.maze.begin(), model.maze.end(),
                                    [](std::int64_t cell) { return cell != 0; });
    EXPECT_EQ(open, 2);
}

// Connecting twice must leave the cells as the first call did, so opening a side ORs in its bit
// and toggles nothing.
TEST_P(ConnectCellsTest, ConnectingAgainChangesNothing) {
    const ConnectCase& test = GetParam();
    ConnectCells(model, test.x1, test.y1, test.x2, test.y2);
    const std::vector<std::int64_t> once = model.maze;
    ConnectCells(model, test.x1, test.y1, test.x2, test.y2);
    EXPECT_EQ(model.maze, once);
}

TEST_P(ConnectCellsTest, KeepsSidesThatWereAlreadyOpen) {
    const ConnectCase& test = GetParam();
    // Open the side of each cell that faces away from the other one.
    const std::int64_t awayFromSecond = test.secondBits;
    const std::int64_t awayFromFirst = test.firstBits;
    At(test.x1, test.y1) = awayFromSecond;
    At(test.x2, test.y2) = awayFromFirst;
    ConnectCells(model, test.x1, test.y1, test.x2, test.y2);
    EXPECT_EQ(At(test.x1, test.y1), test.firstBits | awayFromSecond);
    EXPECT_EQ(At(test.x2, test.y2), test.secondBits | awayFromFirst);
}

// One case for each direction. The cases sit on the top row at (0, 0), the bottom row at y = 7 and
// the left column, so edge cells are covered. The name lambda turns each case's name into its test
// name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectCellsTest,
    ::testing::Values(ConnectCase{"SecondBelow", 3, 4, 3, 5, PassageSouth, PassageNorth},
                      ConnectCase{"SecondAbove", 3, 5, 3, 4, PassageNorth, PassageSouth},
                      ConnectCase{"SecondLeft", 2, 7, 1, 7, PassageWest, PassageEast},
                      ConnectCase{"SecondRight", 0, 0, 1, 0, PassageEast, PassageWest}),
    [](const auto& info) { return std::string(info.param.name); });

// (0, −1) lies above the top row and (1, 2) lies below the bottom row of a 2 × 2 grid. Each must
// throw std::out_of_range.
TEST(ConnectCells, CellOutsideTheMazeThrows) {
    MazeModel model = ModelOfSize(2, 2, {0, 0, 0, 0});
    EXPECT_THROW(ConnectCells(model, 0, 0, 0, -1), std::out_of_range);
    EXPECT_THROW(ConnectCells(model, 1, 1, 1, 2), std::out_of_range);
}

// The 100 non-zero cells are more than 3 × 2 needs. The call must return the new count, 6, and
// zero exactly that many cells. It must also leave solution untouched.
TEST(ResizeAndClearMaze, GivesEveryCellOfTheNewSizeNoOpenSide) {
    MazeModel model = ModelOfSize(3, 2, std::vector<std::int64_t>(100, 15));
    model.solution = {true, false};
    EXPECT_EQ(ResizeAndClearMaze(model), 6);
    EXPECT_EQ(model.maze, std::vector<std::int64_t>(6, 0));
    EXPECT_EQ(model.solution, (std::vector<bool>{true, false}));
}

}  // namespace

}  // namespace maze
