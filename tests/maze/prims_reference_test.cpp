// Prim's generator against a plain rendering of the same steps: cells as
// pairs, a frontier array searched from the front and closed up on removal.
// Same draws in, same maze out, for sizes where the frontier grows long.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "maze/maze_checks.h"
#include "maze/prims_generator.h"
#include "maze/test_random.h"

namespace maze {

namespace {

using Cell = std::pair<std::int64_t, std::int64_t>;

// Offsets in the order up, right, down, left, with y growing downward, as the side choice treats a
// larger y as south. This order fixes which frontier entries and neighbours come first, and so
// what each drawn index selects.
constexpr std::int64_t kDx[] = {0, 1, 0, -1};
constexpr std::int64_t kDy[] = {-1, 0, 1, 0};

// Builds the same maze as GenerateMazePrims by direct steps, so both must make the same draws in
// the same order. First one draw for the start's x and one for its y. Then, per frontier cell
// taken, one draw for its index and one draw among its visited neighbours. A frontier entry is
// added only if it is inside the grid, unvisited and not already listed; the linear find keeps
// duplicates out.
void PlainPrims(MazeModel& model) {
    const std::int64_t w = model.mazeWidth;
    const std::int64_t h = model.mazeHeight;
    model.maze.assign(w * h, 0);
    std::vector<bool> visited(w * h, false);
    const auto inside = [&](std::int64_t x, std::int64_t y) {
        return x >= 0 && x < w && y >= 0 && y < h;
    };
    std::vector<Cell> frontier;
    const auto addFrontier = [&](std::int64_t x, std::int64_t y) {
        for (int d = 0; d < 4; ++d) {
            const Cell next{x + kDx[d], y + kDy[d]};
            if (inside(next.first, next.second) && !visited[next.first + next.second * w] &&
                std::find(frontier.begin(), frontier.end(), next) == frontier.end()) {
                frontier.push_back(next);
            }
        }
    };

    // x is drawn before y, and the generator under test must draw in that same order to see the
    // same values.
    const std::int64_t sx = SystemRandom().InRange(0, w - 1);
    const std::int64_t sy = SystemRandom().InRange(0, h - 1);
    visited[sx + sy * w] = true;
    addFrontier(sx, sy);
    while (!frontier.empty()) {
        // The index counts entries in insertion order, with removed ones closed up. So, for
        // example, 0 is always the oldest entry still waiting.
        const std::int64_t k = SystemRandom().InRange(0, std::ssize(frontier) - 1);
        const auto [fx, fy] = frontier[k];
        // Erasing shifts every later entry down by one, keeping the rest in the order they were
        // added.
        frontier.erase(frontier.begin() + k);
        if (visited[fx + fy * w]) {
            continue;
        }
        std::vector<Cell> neighbours;
        for (int d = 0; d < 4; ++d) {
            const Cell next{fx + kDx[d], fy + kDy[d]};
            if (inside(next.first, next.second) && visited[next.first + next.second * w]) {
                neighbours.push_back(next);
            }
        }
        if (neighbours.empty()) {
            continue;
        }
        // The neighbour draw happens only when some visited neighbour exists. DrawCount comparison
        // later confirms both sides skip it alike.
        const auto [nx, ny] = neighbours[SystemRandom().InRange(0, std::ssize(neighbours) - 1)];
        // The frontier cell gains its side first.
        const std::int64_t side = nx > fx   ? PassageEast
                                  : nx < fx ? PassageWest
                                  : ny > fy ? PassageSouth
                                            : PassageNorth;
        // The neighbour opens the opposite side, so the new passage is recorded in both cells.
        const std::int64_t back = side == PassageEast    ? PassageWest
                                  : side == PassageWest  ? PassageEast
                                  : side == PassageSouth ? PassageNorth
                                                         : PassageSouth;
        model.maze[fx + fy * w] |= side;
        model.maze[nx + ny * w] |= back;
        // Marked visited before its neighbours are added, so it is not re-added by them.
        visited[fx + fy * w] = true;
        addFrontier(fx, fy);
    }
}

struct ReferenceCase {
    std::int64_t width;
    std::int64_t height;
    friend void PrintTo(const ReferenceCase& test, std::ostream* out) {
        *out << test.width << " x " << test.height;
    }
};

class PrimsAgainstPlainSteps : public ::testing::TestWithParam<ReferenceCase> {};

// Each seed gets two separate engines started from the same seed, so both builders see identical
// streams. The scopes route every SystemRandom draw to one engine at a time.
TEST_P(PrimsAgainstPlainSteps, SameDrawsGiveTheSameMaze) {
    const auto [width, height] = GetParam();
    for (std::uint64_t seed = 0; seed < 4; ++seed) {
        MazeModel expected = ModelOfSize(width, height);
        MazeModel actual = ModelOfSize(width, height);
        SeededRandom plainSource(seed);
        SeededRandom source(seed);
        {
            const ScopedRandomSource scope(plainSource);
            PlainPrims(expected);
        }
        {
            const ScopedRandomSource scope(source);
            GenerateMazePrims(actual);
        }
        EXPECT_EQ(actual.maze, expected.maze) << "seed " << seed;
        // Equal counts show the same number of draws was made, not just that the mazes came out
        // equal.
        EXPECT_EQ(source.DrawCount(), plainSource.DrawCount());
    }
}

// The sizes run from the smallest square to long thin grids of 200 × 5 and 5 × 200 and a 120 × 90
// grid, where the frontier grows long.
INSTANTIATE_TEST_SUITE_P(Sizes, PrimsAgainstPlainSteps,
                         ::testing::Values(ReferenceCase{2, 2}, ReferenceCase{9, 4},
                                           ReferenceCase{31, 17}, ReferenceCase{64, 64},
                                           ReferenceCase{200, 5}, ReferenceCase{5, 200},
                                           ReferenceCase{120, 90}));

// The always-min and always-max orders too: the oldest and the newest cell.
TEST(PrimsAgainstPlainSteps, ScriptedExtremesGiveTheSameMaze) {
    for (const bool newest : {false, true}) {
        MazeModel expected = ModelOfSize(30, 20);
        MazeModel actual = ModelOfSize(30, 20);
        AlwaysMinRandom low;
        AlwaysMaxRandom high;
        // The cast gives both branches of the conditional the type ScriptedRandom&. Min always
        // takes frontier index 0 and the first neighbour; max always takes the last.
        ScriptedRandom& source = newest ? static_cast<ScriptedRandom&>(high) : low;
        const ScopedRandomSource scope(source);
        PlainPrims(expected);
        GenerateMazePrims(actual);
        EXPECT_EQ(actual.maze, expected.maze) << (newest ? "newest" : "oldest");
    }
}

}  // namespace

}  // namespace maze
