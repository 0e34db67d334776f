// What holds for every maze, whatever the draws: a spanning tree of the grid,
// a solution that is its one route from corner to corner, the number of
// draws, and nothing kept from the maze before.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "maze/aldous_broder_generator.h"
#include "maze/kruskal_generator.h"
#include "maze/maze_checks.h"
#include "maze/prims_generator.h"
#include "maze/recursive_backtracker.h"
#include "maze/solution_finder.h"
#include "maze/test_random.h"
#include "maze/xoshiro256.h"

namespace maze {

namespace {

using Generator = void (*)(MazeModel&);

// One generator together with the rule for how many draws it must make on a grid of a given size.
struct Algorithm {
    const char* name;
    Generator generate;
    // Draws for a W × H grid when every run makes the same number; -1 when
    // the count is itself random.
    std::int64_t (*expectedDraws)(std::int64_t width, std::int64_t height);
    friend void PrintTo(const Algorithm& algorithm, std::ostream* out) { *out << algorithm.name; }
};

// One draw per cell after the first: 4 × 3 gives 11, as in the backtracker examples, and 40 × 40
// gives 1599.
std::int64_t BacktrackerDraws(std::int64_t w, std::int64_t h) {
    return w * h - 1;
}
// Two draws per cell: 4 × 3 gives 24 and 1 × 1 gives 2.
std::int64_t PrimsDraws(std::int64_t w, std::int64_t h) {
    return 2 * w * h;
}
// A W × H grid has W(H − 1) + H(W − 1) = 2WH − W − H inner walls, and the shuffle draws once for
// each wall but the first: 4 × 3 has 17 walls and 16 draws, 40 × 40 has 3120 and 3119, and one or
// two cells draw nothing.
std::int64_t KruskalDraws(std::int64_t w, std::int64_t h) {
    const std::int64_t walls = 2 * w * h - w - h;
    return walls < 2 ? 0 : walls - 1;
}
// The random walk runs until every cell is visited, so no count is fixed; -1 sends the check to
// the lower bound instead.
std::int64_t RandomDraws(std::int64_t, std::int64_t) {
    return -1;
}

// Shared by the property, production-source, reuse, solution and bad-size tests; the
// forty-by-forty draw test lists its own three.
const Algorithm kAlgorithms[] = {
    {"Backtracker", GenerateMazeRecursive, BacktrackerDraws},
    {"Prims", GenerateMazePrims, PrimsDraws},
    {"Kruskal", GenerateMazeKruskal, KruskalDraws},
    {"AldousBroder", GenerateMazeAldousBroder, RandomDraws},
};

// A grid shape and how many seeds, 0 up to seeds − 1, to run on it.
struct Size {
    std::int64_t width;
    std::int64_t height;
    int seeds;
};

// Single cells, one-wide strips both ways, squares up to 200 × 200 and very wide or tall grids;
// the largest sizes get a single seed.
std::vector<Size> SizesToTry() {
    std::vector<Size> sizes{{1, 1, 3},   {2, 1, 5},   {1, 2, 5},   {2, 2, 20},  {3, 3, 20},
                            {4, 3, 20},  {1, 37, 3},  {37, 1, 3},  {5, 5, 10},  {20, 20, 4},
                            {40, 40, 2}, {5, 200, 2}, {200, 5, 2}, {80, 80, 1}, {200, 200, 1}};
    // Odd shapes from a fixed seed, so a failure can be run again.
    auto random = Xoshiro256StarStar::FromSeed(1234);
    // Sixteen more shapes, each side drawn from 1 to 60 inclusive.
    for (int extra = 0; extra < 16; ++extra) {
        sizes.push_back({random.InRange(1, 60), random.InRange(1, 60), 2});
    }
    return sizes;
}

struct PropertyCase {
    Algorithm algorithm;
    Size size;
    friend void PrintTo(const PropertyCase& test, std::ostream* out) {
        *out << test.algorithm.name << " " << test.size.width << " x " << test.size.height;
    }
};

// Every algorithm crossed with every size; each call to SizesToTry rebuilds the same list because
// its generator always starts from seed 1234.
std::vector<PropertyCase> AllCases() {
    std::vector<PropertyCase> cases;
    for (const Algorithm& algorithm : kAlgorithms) {
        for (const Size& size : SizesToTry()) {
            cases.push_back({algorithm, size});
        }
    }
    return cases;
}

// The case index is appended so names stay unique when a drawn size repeats another.
std::string CaseName(const ::testing::TestParamInfo<PropertyCase>& info) {
    return std::string(info.param.algorithm.name) + "_" + std::to_string(info.param.size.width) +
           "x" + std::to_string(info.param.size.height) + "_" + std::to_string(info.index);
}

class GeneratorProperties : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(GeneratorProperties, EverySeedGivesASpanningTreeAndItsRoute) {
    const auto& [algorithm, size] = GetParam();
    for (int seed = 0; seed < size.seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // A fresh source per seed, installed by the scope guard for the generator, so DrawCount
        // counts only this run.
        SeededRandom source(static_cast<std::uint64_t>(seed));
        const ScopedRandomSource scope(source);
        MazeModel model = ModelOfSize(size.width, size.height);

        algorithm.generate(model);
        ASSERT_TRUE(IsPerfectMaze(model));
        // The solution is built from the finished maze, so a broken maze stops at the assertion
        // above before reaching it.
        GenerateSolution(model);
        ASSERT_TRUE(IsSolutionPath(model));

        const std::int64_t expected = algorithm.expectedDraws(size.width, size.height);
        if (expected >= 0) {
            EXPECT_EQ(source.DrawCount(), expected);
        } else {
            // Two for the start, then at least one step per further cell.
            EXPECT_GE(source.DrawCount(), 2 + size.width * size.height - 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GeneratorProperties, ::testing::ValuesIn(AllCases()), CaseName);

class EachGenerator : public ::testing::TestWithParam<Algorithm> {};

std::string AlgorithmName(const ::testing::TestParamInfo<Algorithm>& info) {
    return info.param.name;
}

// The program's own source, seeded by the system.
TEST_P(EachGenerator, ProductionSourceGivesASpanningTreeAndItsRoute) {
    // No ScopedRandomSource is installed, so only the structure can be checked, not the draws.
    for (const auto& [width, height] : {std::pair{40, 40}, std::pair{13, 7}}) {
        MazeModel model = ModelOfSize(width, height);
        GetParam().generate(model);
        ASSERT_TRUE(IsPerfectMaze(model));
        GenerateSolution(model);
        ASSERT_TRUE(IsSolutionPath(model));
    }
}

struct FortyByForty {
    const char* name;
    Generator generate;
    std::int64_t draws;
    friend void PrintTo(const FortyByForty& test, std::ostream* out) { *out << test.name; }
};

class DrawsAtFortyByForty : public ::testing::TestWithParam<FortyByForty> {};

// The counts at the window's first size hold for any draws.
TEST_P(DrawsAtFortyByForty, DoNotDependOnTheDraws) {
    // The lowest draw, the highest draw and a seeded sequence: a count that moved with the values
    // drawn would differ between them.
    const FortyByForty& test = GetParam();
    AlwaysMinRandom low;
    AlwaysMaxRandom high;
    SeededRandom seeded(99);
    for (TestRandom* source : std::initializer_list<TestRandom*>{&low, &high, &seeded}) {
        const ScopedRandomSource scope(*source);
        MazeModel model = ModelOfSize(40, 40);
        test.generate(model);
        EXPECT_EQ(source->DrawCount(), test.draws);
    }
}

// 1599, 3200 and 3119 are the three formulas above at 40 × 40.
INSTANTIATE_TEST_SUITE_P(Algorithms, DrawsAtFortyByForty,
                         ::testing::Values(FortyByForty{"Backtracker", GenerateMazeRecursive, 1599},
                                           FortyByForty{"Prims", GenerateMazePrims, 3200},
                                           FortyByForty{"Kruskal", GenerateMazeKruskal, 3119}),
                         [](const auto& info) { return std::string(info.param.name); });

// A maze made over an earlier one, larger or of the same size, equals the
// maze made from the same draws in a fresh model.
TEST_P(EachGenerator, KeepsNothingOfTheMazeBefore) {
    const Algorithm& algorithm = GetParam();
    // The reference: a 20 × 20 maze made from seed 5 in a model with no cells.
    MazeModel fresh = ModelOfSize(20, 20);
    {
        SeededRandom source(5);
        const ScopedRandomSource scope(source);
        algorithm.generate(fresh);
    }
    // 80 leaves a larger maze behind, 20 one of the same size; each is first filled from seed 6.
    for (const std::int64_t before : {80, 20}) {
        MazeModel reused = ModelOfSize(before, before);
        {
            SeededRandom source(6);
            const ScopedRandomSource scope(source);
            algorithm.generate(reused);
        }
        // Only the size is reset; maze still holds the earlier cells, so the generator must size
        // and clear it itself to match fresh.
        reused.mazeWidth = 20;
        reused.mazeHeight = 20;
        SeededRandom source(5);
        const ScopedRandomSource scope(source);
        algorithm.generate(reused);
        EXPECT_EQ(reused.maze, fresh.maze) << "after " << before << " x " << before;
    }
}

TEST_P(EachGenerator, LeavesTheSolutionAlone) {
    MazeModel model = ModelOfSize(6, 4);
    // Three elements that fit no grid of 6 × 4; the generators must leave them as they are.
    model.solution = {true, false, true};
    GetParam().generate(model);
    EXPECT_EQ(model.solution, (std::vector<bool>{true, false, true}));
}

TEST_P(EachGenerator, RejectsAGridWithoutCellsOrTooLargeToIndexAndChangesNothing) {
    // 2^40 × 2^40 is 2^80 cells, far past what std::int64_t holds.
    constexpr std::int64_t kHuge = std::int64_t{1} << 40;
    for (const auto& [width, height] :
         {std::pair<std::int64_t, std::int64_t>{0, 5}, {5, 0}, {-1, -1}, {kHuge, kHuge}}) {
        // Two starting elements, so any change to maze would show.
        MazeModel model = ModelOfSize(width, height, {3, 12});
        AlwaysMinRandom source;
        const ScopedRandomSource scope(source);
        EXPECT_THROW(GetParam().generate(model), std::invalid_argument);
        EXPECT_EQ(model.maze, (std::vector<std::int64_t>{3, 12}));
        // The size must be rejected before the first draw.
        EXPECT_EQ(source.DrawCount(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Algorithms, EachGenerator, ::testing::ValuesIn(kAlgorithms),
                         AlgorithmName);

}  // namespace

}  // namespace maze
