// Worked examples of the four generators under scripted draws: the exact
// cells each one carves and the exact draws it makes.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "maze/aldous_broder_generator.h"
#include "maze/kruskal_generator.h"
#include "maze/maze_checks.h"
#include "maze/prims_generator.h"
#include "maze/recursive_backtracker.h"
#include "maze/test_random.h"

namespace maze {

namespace {

using Generator = void (*)(MazeModel&);

enum class Script { kAlwaysMin, kAlwaysMax, kSequence };

struct Example {
    std::string name;
    Generator generate;
    std::int64_t width;
    std::int64_t height;
    Script script;
    std::vector<std::int64_t> sequence;  // the draws, for kSequence
    std::vector<std::int64_t> cells;     // expected, row by row from the top
    std::int64_t draws;
    friend void PrintTo(const Example& example, std::ostream* out) { *out << example.name; }
};

std::unique_ptr<ScriptedRandom> MakeSource(const Example& example) {
    switch (example.script) {
        case Script::kAlwaysMin:
            return std::make_unique<AlwaysMinRandom>();
        case Script::kAlwaysMax:
            return std::make_unique<AlwaysMaxRandom>();
        case Script::kSequence:
            return std::make_unique<SequenceRandom>(example.sequence);
    }
    return nullptr;
}

std::string ExampleName(const ::testing::TestParamInfo<Example>& info) {
    return info.param.name;
}

class GeneratorExample : public ::testing::TestWithParam<Example> {};

TEST_P(GeneratorExample, CarvesTheExpectedCellsWithTheExpectedNumberOfDraws) {
    const Example& example = GetParam();
    const auto source = MakeSource(example);
    const ScopedRandomSource scope(*source);
    MazeModel model = ModelOfSize(example.width, example.height);

    example.generate(model);

    EXPECT_EQ(model.maze, example.cells);
    EXPECT_EQ(source->DrawCount(), example.draws);
    EXPECT_TRUE(IsPerfectMaze(model));
}

constexpr Script kMin = Script::kAlwaysMin;
constexpr Script kMax = Script::kAlwaysMax;
constexpr Script kSeq = Script::kSequence;

INSTANTIATE_TEST_SUITE_P(
    Backtracker, GeneratorExample,
    ::testing::Values(
        // Always the first open direction in the order up, right, down, left.
        Example{"Min4x3",
                GenerateMazeRecursive,
                4,
                3,
                kMin,
                {},
                {2, 10, 10, 12, 4, 6, 12, 5, 3, 9, 3, 9},
                11},
        // Always the last open direction.
        Example{"Max4x3",
                GenerateMazeRecursive,
                4,
                3,
                kMax,
                {},
                {4, 6, 10, 8, 5, 3, 10, 12, 3, 10, 10, 9},
                11},
        Example{"OneCell", GenerateMazeRecursive, 1, 1, kMin, {}, {0}, 0},
        // A corridor has one candidate at every step, whatever the draws.
        Example{"Column1x4Min", GenerateMazeRecursive, 1, 4, kMin, {}, {4, 5, 5, 1}, 3},
        Example{"Column1x4Max", GenerateMazeRecursive, 1, 4, kMax, {}, {4, 5, 5, 1}, 3},
        Example{"Row4x1", GenerateMazeRecursive, 4, 1, kMax, {}, {2, 10, 10, 8}, 3}),
    ExampleName);

INSTANTIATE_TEST_SUITE_P(
    Prims, GeneratorExample,
    ::testing::Values(
        // Start (0, 0); always the oldest frontier cell.
        Example{"Min4x3",
                GenerateMazePrims,
                4,
                3,
                kMin,
                {},
                {6, 14, 14, 12, 5, 5, 5, 5, 1, 1, 1, 1},
                24},
        // Start (3, 2); always the newest frontier cell.
        Example{"Max4x3",
                GenerateMazePrims,
                4,
                3,
                kMax,
                {},
                {6, 10, 10, 8, 7, 10, 10, 8, 3, 10, 10, 8},
                24},
        Example{"OneCell", GenerateMazePrims, 1, 1, kMax, {}, {0}, 2},
        Example{"Column1x4Min", GenerateMazePrims, 1, 4, kMin, {}, {4, 5, 5, 1}, 8},
        Example{"Column1x4Max", GenerateMazePrims, 1, 4, kMax, {}, {4, 5, 5, 1}, 8},
        // Start (1, 0): the frontier lists the right neighbour, then the
        // left one, and the left one is taken first.
        Example{"Row4x1FromInside",
                GenerateMazePrims,
                4,
                1,
                kSeq,
                {1, 0, 1, 0, 0, 0, 0, 0},
                {2, 10, 10, 8},
                8}),
    ExampleName);

INSTANTIATE_TEST_SUITE_P(
    Kruskal, GeneratorExample,
    ::testing::Values(
        // j = i leaves the walls in building order.
        Example{"Max4x3",
                GenerateMazeKruskal,
                4,
                3,
                kMax,
                {},
                {6, 14, 14, 12, 5, 5, 5, 5, 1, 1, 1, 1},
                16},
        // j = 0 moves the right wall of (0, 0) to the end.
        Example{"Min4x3",
                GenerateMazeKruskal,
                4,
                3,
                kMin,
                {},
                {4, 6, 14, 12, 7, 13, 5, 5, 1, 1, 1, 1},
                16},
        Example{"OneCell", GenerateMazeKruskal, 1, 1, kMin, {}, {0}, 0},
        // Two cells: one wall, no draw.
        Example{"TwoCells", GenerateMazeKruskal, 2, 1, kMin, {}, {2, 8}, 0},
        Example{"Column1x4", GenerateMazeKruskal, 1, 4, kMin, {}, {4, 5, 5, 1}, 2},
        Example{"Row4x1", GenerateMazeKruskal, 4, 1, kMax, {}, {2, 10, 10, 8}, 2}),
    ExampleName);

INSTANTIATE_TEST_SUITE_P(
    AldousBroder, GeneratorExample,
    ::testing::Values(Example{"OneCell", GenerateMazeAldousBroder, 1, 1, kMax, {}, {0}, 2},
                      // Right, down, left.
                      Example{"RightDownLeft",
                              GenerateMazeAldousBroder,
                              2,
                              2,
                              kSeq,
                              {0, 0, 1, 2, 3},
                              {2, 12, 2, 9},
                              5},
                      // Right, back left onto the start (nothing opens), down, right.
                      Example{"ReturnToStart",
                              GenerateMazeAldousBroder,
                              2,
                              2,
                              kSeq,
                              {0, 0, 1, 3, 2, 1},
                              {6, 8, 3, 8},
                              6},
                      // Up and left leave the grid and are spent without a move.
                      Example{"StepsOffTheGrid",
                              GenerateMazeAldousBroder,
                              2,
                              2,
                              kSeq,
                              {0, 0, 0, 3, 1, 2, 3},
                              {2, 12, 2, 9},
                              7},
                      // A column: right and left leave the grid.
                      Example{"Column1x4",
                              GenerateMazeAldousBroder,
                              1,
                              4,
                              kSeq,
                              {0, 0, 1, 3, 2, 2, 2},
                              {4, 5, 5, 1},
                              7},
                      // Start in the middle of a row; up and down leave the grid, and the
                      // walk crosses back over visited cells.
                      Example{"Row4x1FromInside",
                              GenerateMazeAldousBroder,
                              4,
                              1,
                              kSeq,
                              {2, 0, 0, 2, 3, 3, 1, 1, 1},
                              {2, 10, 10, 8},
                              9},
                      // The start can be any cell: here the bottom-right corner; up, left,
                      // down.
                      Example{"StartAtEndCorner",
                              GenerateMazeAldousBroder,
                              2,
                              2,
                              kSeq,
                              {1, 1, 0, 3, 2},
                              {6, 12, 1, 1},
                              5}),
    ExampleName);

}  // namespace

}  // namespace maze
