// The bounds of every draw, in order: the generators ask the shared source
// exactly the questions they are meant to, including the InRange(0, 0) ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "maze/aldous_broder_generator.h"
#include "maze/kruskal_generator.h"
#include "maze/maze_checks.h"
#include "maze/prims_generator.h"
#include "maze/recursive_backtracker.h"
#include "maze/test_random.h"

namespace maze {

namespace {

using Bounds = std::vector<std::pair<std::int64_t, std::int64_t>>;

template <typename Source>
Bounds BoundsOf(void (*generate)(MazeModel&), std::int64_t width, std::int64_t height,
                Source source) {
    const ScopedRandomSource scope(source);
    MazeModel model = ModelOfSize(width, height);
    generate(model);
    return source.Bounds();
}

TEST(DrawBounds, BacktrackerDrawsOverItsCandidatesEvenWhenThereIsOne) {
    // The always-min walk on 4 × 3: two candidates at (0, 0), (1, 0), (2, 0),
    // one at (3, 0), two at (3, 1), one at (3, 2), two at (2, 2), one at
    // (2, 1), two at (1, 1), one at (1, 2) and at (0, 2).
    const Bounds expected{{0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 1}, {0, 0},
                          {0, 1}, {0, 0}, {0, 1}, {0, 0}, {0, 0}};
    EXPECT_EQ(BoundsOf(GenerateMazeRecursive, 4, 3, AlwaysMinRandom{}), expected);
    EXPECT_EQ(BoundsOf(GenerateMazeRecursive, 1, 4, AlwaysMaxRandom{}), Bounds(3, {0, 0}));
}

TEST(DrawBounds, PrimsDrawsTheStartColumnFirstThenFrontierAndNeighbour) {
    // Start (4, 2) lists (4, 1) and (3, 2); the newest, (3, 2), has one
    // neighbour in the maze.
    const Bounds bounds = BoundsOf(GenerateMazePrims, 5, 3, AlwaysMaxRandom{});
    ASSERT_GE(bounds.size(), 4u);
    EXPECT_EQ(Bounds(bounds.begin(), bounds.begin() + 4), (Bounds{{0, 4}, {0, 2}, {0, 1}, {0, 0}}));
    EXPECT_EQ(BoundsOf(GenerateMazePrims, 1, 1, AlwaysMaxRandom{}), (Bounds{{0, 0}, {0, 0}}));
}

TEST(DrawBounds, KruskalShufflesFromTheLastWallDown) {
    // 4 × 3 has 17 walls: draws over 0..16, then 0..15, down to 0..1.
    Bounds expected;
    for (std::int64_t i = 16; i >= 1; --i) {
        expected.emplace_back(0, i);
    }
    EXPECT_EQ(BoundsOf(GenerateMazeKruskal, 4, 3, AlwaysMinRandom{}), expected);
}

TEST(DrawBounds, AldousBroderDrawsTheStartColumnFirstThenADirectionPerStep) {
    const Bounds expected{{0, 2}, {0, 0}, {0, 3}, {0, 3}};
    EXPECT_EQ(BoundsOf(GenerateMazeAldousBroder, 3, 1, SequenceRandom({0, 0, 1, 1})), expected);
}

}  // namespace

}  // namespace maze
