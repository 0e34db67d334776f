#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "maze/maze_checks.h"
#include "maze/recursive_backtracker.h"
#include "maze/solution_finder.h"
#include "maze/test_random.h"

namespace maze {

namespace {

using Cells = std::vector<std::pair<std::int64_t, std::int64_t>>;

constexpr std::int64_t N = PassageNorth;
constexpr std::int64_t E = PassageEast;
constexpr std::int64_t S = PassageSouth;
constexpr std::int64_t W = PassageWest;

struct SolverCase {
    const char* name;
    std::int64_t width;
    std::int64_t height;
    std::vector<std::int64_t> cells;
    Cells path;  // the True cells, in index order
    friend void PrintTo(const SolverCase& test, std::ostream* out) { *out << test.name; }
};

class SolverTest : public ::testing::TestWithParam<SolverCase> {};

TEST_P(SolverTest, MarksExactlyThePathCells) {
    const SolverCase& test = GetParam();
    MazeModel model = ModelOfSize(test.width, test.height, test.cells);
    GenerateSolution(model);
    EXPECT_EQ(model.solution.size(), test.cells.size());
    EXPECT_EQ(SolutionCells(model), test.path);
}

// Scratch left by a search over a larger, wide-open grid, then by the same
// maze, changes nothing in what is marked.
TEST_P(SolverTest, KeptScratchMarksTheSameCells) {
    const SolverCase& test = GetParam();
    SolutionScratch scratch;
    MazeModel open = ModelOfSize(9, 9, std::vector<std::int64_t>(81, N | E | S | W));
    GenerateSolution(open, scratch);
    MazeModel model = ModelOfSize(test.width, test.height, test.cells);
    for (int search = 0; search < 2; ++search) {
        GenerateSolution(model, scratch);
        EXPECT_EQ(SolutionCells(model), test.path) << "search " << search;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grids, SolverTest,
    ::testing::Values(
        SolverCase{"OneCell", 1, 1, {0}, {{0, 0}}},
        // Along the top row, then down the last column.
        SolverCase{"TopRowThenDown",
                   4,
                   3,
                   {6, 14, 14, 12, 5, 5, 5, 5, 1, 1, 1, 1},
                   {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}}},
        // Down, right and up, then along the top row and down the last column.
        SolverCase{"DownRightUpThenAlong",
                   4,
                   3,
                   {4, 6, 14, 12, 7, 13, 5, 5, 1, 1, 1, 1},
                   {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {3, 1}, {3, 2}}},
        SolverCase{"AllClosed", 3, 2, {0, 0, 0, 0, 0, 0}, {}},
        // The end is walled off from the rest.
        SolverCase{"EndUnreachable", 2, 2, {E | S, W, N, 0}, {}},
        // Only the start's own bit is open; the neighbour's matching bit is
        // missing, and the passage is followed all the same.
        SolverCase{"OneSidedBitIsFollowed", 2, 1, {E, 0}, {{0, 0}, {1, 0}}},
        // Bits pointing out of the grid on every border cell lead nowhere.
        SolverCase{"BitsOutOfTheGridIgnored",
                   3,
                   2,
                   {N | W | E, N | W | E, N | E | S, W | S, W | E | S, W | E | S | N},
                   {{0, 0}, {1, 0}, {2, 0}, {2, 1}}},
        // A west bit in column 0 would land on the row above's last cell if
        // the index were not tested against the grid: (0, 1) → (1, 0) → end.
        SolverCase{"WestBitDoesNotWrapToThePreviousRow", 2, 2, {S, S, N | W, N}, {}},
        // Likewise an east bit in the last column would land on the next row's
        // first cell: (1, 0) → (0, 1) → end.
        SolverCase{"EastBitDoesNotWrapToTheNextRow", 2, 2, {E, W | E, E, W}, {}},
        // Two routes of equal length: the neighbour to the right enters the
        // queue before the one below, so the route goes right first.
        SolverCase{
            "TieGoesRightFirst", 2, 2, {E | S, W | S, N | E, N | W}, {{0, 0}, {1, 0}, {1, 1}}},
        // A long route that starts to the right, wanders back left, and a
        // short one that starts down; they meet at (1, 2). The short one is
        // marked though the right-hand neighbour entered the queue first.
        SolverCase{"ShortestOfTwoRoutes",
                   3,
                   3,
                   {E | S, W | E, W | S, N | S, E | S, N | W, N | E, W | N | E, W},
                   {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GenerateSolution, TakesTheNewSizeAndKeepsNothingOfTheOld) {
    MazeModel model = ModelOfSize(2, 2, {E | S, W, N, 0});
    model.solution.assign(25, true);
    GenerateSolution(model);
    EXPECT_EQ(model.solution, std::vector<bool>(4, false));

    model = ModelOfSize(3, 1, {E, W | E, W});
    model.solution = {false, false, false, true, true, true};
    GenerateSolution(model);
    EXPECT_EQ(model.solution, std::vector<bool>(3, true));
}

// A backtracker maze from a fixed seed, optionally with every passage into
// the end cell closed, so that the search ends without reaching it.
MazeModel SeededMaze(std::int64_t width, std::int64_t height, bool endWalledOff) {
    SeededRandom source(static_cast<std::uint64_t>(width * 1000 + height));
    const ScopedRandomSource scope(source);
    MazeModel model = ModelOfSize(width, height);
    GenerateMazeRecursive(model);
    if (endWalledOff) {
        const std::int64_t end = width * height - 1;
        model.maze[end] = 0;
        if (width > 1) model.maze[end - 1] &= ~E;
        if (height > 1) model.maze[end - width] &= ~S;
    }
    return model;
}

// One scratch through mazes that grow and shrink, the end reached or not:
// each search marks what a search with memory of its own marks.
TEST(GenerateSolution, KeptScratchFindsWhatFreshMemoryFinds) {
    struct Search {
        std::int64_t width;
        std::int64_t height;
        bool endWalledOff;
    };
    const Search searches[] = {{3, 2, false},   {40, 25, true},  {6, 5, false},  {1, 1, false},
                               {7, 60, false},  {60, 1, false},  {25, 40, true}, {2, 2, true},
                               {25, 40, false}, {30, 30, false}, {1, 50, false}};
    SolutionScratch scratch;
    for (const auto& [width, height, endWalledOff] : searches) {
        SCOPED_TRACE(::testing::Message()
                     << width << " x " << height << (endWalledOff ? ", end walled off" : ""));
        MazeModel fresh = SeededMaze(width, height, endWalledOff);
        GenerateSolution(fresh);
        MazeModel kept = SeededMaze(width, height, endWalledOff);
        GenerateSolution(kept, scratch);
        EXPECT_EQ(kept.solution, fresh.solution);
        if (endWalledOff) {
            EXPECT_EQ(kept.solution, std::vector<bool>(width * height, false));
        } else {
            EXPECT_TRUE(IsSolutionPath(kept));
        }
    }
}

TEST(GenerateSolution, LeavesTheMazeAlone) {
    const std::vector<std::int64_t> cells{6, 14, 14, 12, 5, 5, 5, 5, 1, 1, 1, 1};
    MazeModel model = ModelOfSize(4, 3, cells);
    GenerateSolution(model);
    EXPECT_EQ(model.maze, cells);
}

struct BadModelCase {
    const char* name;
    std::int64_t width;
    std::int64_t height;
    std::size_t cells;
    friend void PrintTo(const BadModelCase& test, std::ostream* out) { *out << test.name; }
};

class SolverRejects : public ::testing::TestWithParam<BadModelCase> {};

TEST_P(SolverRejects, ThrowsAndChangesNothing) {
    const BadModelCase& test = GetParam();
    MazeModel model =
        ModelOfSize(test.width, test.height, std::vector<std::int64_t>(test.cells, 0));
    model.solution = {true, false, true};
    EXPECT_THROW(GenerateSolution(model), std::invalid_argument);
    EXPECT_EQ(model.solution, (std::vector<bool>{true, false, true}));
}

INSTANTIATE_TEST_SUITE_P(Models, SolverRejects,
                         ::testing::Values(BadModelCase{"MazeNotYetGenerated", 40, 40, 0},
                                           BadModelCase{"MazeOfAnotherSize", 4, 3, 9},
                                           BadModelCase{"NoColumns", 0, 5, 0},
                                           BadModelCase{"NegativeSize", -2, -3, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace maze
