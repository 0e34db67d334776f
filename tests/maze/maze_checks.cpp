/*
 * Checks that a generator's finished MazeModel is a perfect maze and that its solution marks a
 * single route. IsPerfectMaze first requires one element per cell, then CheckSides requires every
 * cell to hold a value from 0 to 15, every opening to stay in the grid and to be set in both
 * cells, and counts openings once; with W × H − 1 openings and a breadth-first search from (0, 0)
 * reaching every cell, the passages form a spanning tree. IsSolutionPath walks the marked cells
 * from (0, 0) to the far corner. The kSides table gives both walks each direction's step and bit
 * pair.
 */
#include "maze/maze_checks.h"

#include <algorithm>
#include <array>
#include <deque>

namespace maze {

namespace {

// One direction: the step to the neighbour, this cell's passage bit and the bit the neighbour must
// hold for the same opening.
struct Side {
    std::int64_t dx;
    std::int64_t dy;
    std::int64_t bit;
    std::int64_t matchingBit;
};

// North is y − 1, so row 0 is the top row.
constexpr std::array<Side, 4> kSides{{
    {0, -1, PassageNorth, PassageSouth},
    {1, 0, PassageEast, PassageWest},
    {0, 1, PassageSouth, PassageNorth},
    {-1, 0, PassageWest, PassageEast},
}};

bool Inside(const MazeModel& model, std::int64_t x, std::int64_t y) {
    return x >= 0 && x < model.mazeWidth && y >= 0 && y < model.mazeHeight;
}

// Row-major index, valid only for (x, y) inside the grid.
std::int64_t Cell(const MazeModel& model, std::int64_t x, std::int64_t y) {
    return x + y * model.mazeWidth;
}

// Open sides, each counted once, and that every open side is sound.
::testing::AssertionResult CheckSides(const MazeModel& model, std::int64_t& openings) {
    openings = 0;
    for (std::int64_t y = 0; y < model.mazeHeight; ++y) {
        for (std::int64_t x = 0; x < model.mazeWidth; ++x) {
            const std::int64_t bits = model.maze[Cell(model, x, y)];
            // Values outside 0 to 15 fail before any bit is tested.
            if (bits < 0 || bits > 15) {
                return ::testing::AssertionFailure()
                       << "cell (" << x << ", " << y << ") holds " << bits;
            }
            for (const Side& side : kSides) {
                if ((bits & side.bit) == 0) {
                    continue;
                }
                const std::int64_t nx = x + side.dx;
                const std::int64_t ny = y + side.dy;
                if (!Inside(model, nx, ny)) {
                    return ::testing::AssertionFailure()
                           << "cell (" << x << ", " << y << ") opens out of the grid: " << bits;
                }
                if ((model.maze[Cell(model, nx, ny)] & side.matchingBit) == 0) {
                    return ::testing::AssertionFailure()
                           << "opening of (" << x << ", " << y << ") towards (" << nx << ", " << ny
                           << ") is recorded on one side only";
                }
                // Each opening is set in both cells, so counting only east and south sides counts
                // it once: a 2 × 1 row with its one passage gives 1.
                openings += (side.bit == PassageEast || side.bit == PassageSouth) ? 1 : 0;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

std::int64_t CountReachable(const MazeModel& model) {
    // Runs only after the openings matched W × H − 1, which needs at least one cell, so index 0
    // exists.
    std::vector<bool> seen(model.maze.size(), false);
    std::deque<std::pair<std::int64_t, std::int64_t>> pending{{0, 0}};
    seen[0] = true;
    std::int64_t reached = 0;
    while (!pending.empty()) {
        const auto [x, y] = pending.front();
        pending.pop_front();
        ++reached;
        for (const Side& side : kSides) {
            const std::int64_t nx = x + side.dx;
            const std::int64_t ny = y + side.dy;
            if ((model.maze[Cell(model, x, y)] & side.bit) != 0 && Inside(model, nx, ny) &&
                !seen[Cell(model, nx, ny)]) {
                // A cell is marked seen when it is queued, not when it is taken, so no cell is
                // queued twice and reached counts each once.
                seen[Cell(model, nx, ny)] = true;
                pending.emplace_back(nx, ny);
            }
        }
    }
    return reached;
}

}  // namespace

MazeModel ModelOfSize(std::int64_t width, std::int64_t height, std::vector<std::int64_t> cells) {
    MazeModel model;
    model.mazeWidth = width;
    model.mazeHeight = height;
    model.maze = std::move(cells);
    return model;
}

::testing::AssertionResult IsPerfectMaze(const MazeModel& model) {
    const std::int64_t cellCount = model.mazeWidth * model.mazeHeight;
    if (std::ssize(model.maze) != cellCount) {
        return ::testing::AssertionFailure()
               << "maze has " << model.maze.size() << " cells, not " << cellCount;
    }
    std::int64_t openings = 0;
    if (auto sides = CheckSides(model, openings); !sides) {
        return sides;
    }
    // A grid graph with n cells and n − 1 edges is a tree exactly when it is connected, so this
    // count and the reachability below together prove a spanning tree.
    if (openings != cellCount - 1) {
        return ::testing::AssertionFailure() << openings << " openings, not " << cellCount - 1;
    }
    if (const std::int64_t reached = CountReachable(model); reached != cellCount) {
        return ::testing::AssertionFailure()
               << "only " << reached << " of " << cellCount << " cells reachable";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult IsSolutionPath(const MazeModel& model) {
    const std::int64_t width = model.mazeWidth;
    const std::int64_t height = model.mazeHeight;
    if (std::ssize(model.solution) != width * height) {
        return ::testing::AssertionFailure()
               << "solution has " << model.solution.size() << " cells, not " << width * height;
    }
    if (!model.solution[0]) {
        return ::testing::AssertionFailure() << "start cell is not on the path";
    }
    // Walk the chain from the start: each step must have exactly one way on
    // through an open passage to a path cell not just come from.
    std::int64_t x = 0;
    std::int64_t y = 0;
    // -1 matches no cell, so at the start every open, marked neighbour counts as a way on.
    std::int64_t previous = -1;
    std::int64_t length = 1;
    // On a 1 × 1 grid the start is the end, so the loop never runs and length stays 1.
    while (x != width - 1 || y != height - 1) {
        std::int64_t ways = 0;
        std::int64_t nextX = 0;
        std::int64_t nextY = 0;
        for (const Side& side : kSides) {
            const std::int64_t nx = x + side.dx;
            const std::int64_t ny = y + side.dy;
            if ((model.maze[Cell(model, x, y)] & side.bit) != 0 && Inside(model, nx, ny) &&
                model.solution[Cell(model, nx, ny)] && Cell(model, nx, ny) != previous) {
                ++ways;
                nextX = nx;
                nextY = ny;
            }
        }
        // Zero ways is a dead end before the goal; two or more is a branch.
        if (ways != 1) {
            return ::testing::AssertionFailure()
                   << "path at (" << x << ", " << y << ") goes on " << ways << " ways";
        }
        previous = Cell(model, x, y);
        x = nextX;
        y = nextY;
        // More steps than cells means the walk has come back to a cell.
        if (++length > width * height) {
            return ::testing::AssertionFailure() << "path runs in a circle";
        }
    }
    // Marked cells the walk never reached, such as ones not joined to the chain by an open
    // passage, make this count exceed length.
    const auto marked = std::count(model.solution.begin(), model.solution.end(), true);
    if (marked != length) {
        return ::testing::AssertionFailure()
               << marked << " cells marked, but the path from start to end has " << length;
    }
    return ::testing::AssertionSuccess();
}

std::vector<std::pair<std::int64_t, std::int64_t>> SolutionCells(const MazeModel& model) {
    std::vector<std::pair<std::int64_t, std::int64_t>> cells;
    for (std::int64_t index = 0; index < std::ssize(model.solution); ++index) {
        if (model.solution[index]) {
            // The inverse of Cell: index 5 in a grid 4 wide is (1, 1).
            cells.emplace_back(index % model.mazeWidth, index / model.mazeWidth);
        }
    }
    return cells;
}

}  // namespace maze
