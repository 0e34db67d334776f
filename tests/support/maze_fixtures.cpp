/*
 * Builds test mazes. SpanningTreeMaze carves passages by a randomized depth-first walk over the
 * grid, then MarkSolution finds the route from cell 0 to the last cell by a breadth-first search.
 * Cells are indexed x + y * width, and each holds passage bits; carving sets the bit on both cells
 * a passage joins.
 */
#include "support/maze_fixtures.h"

#include <array>
#include <deque>
#include <random>
#include <vector>

namespace {

// One move to a neighbour: its offset, the bit set on the cell left and the bit set on the cell
// entered.
struct Step {
    std::int64_t dx;
    std::int64_t dy;
    std::int64_t side;
    std::int64_t opposite;
};

constexpr std::array<Step, 4> kSteps{{{0, -1, PassageNorth, PassageSouth},
                                      {1, 0, PassageEast, PassageWest},
                                      {0, 1, PassageSouth, PassageNorth},
                                      {-1, 0, PassageWest, PassageEast}}};

bool Inside(const MazeModel& m, std::int64_t x, std::int64_t y) {
    return x >= 0 && y >= 0 && x < m.mazeWidth && y < m.mazeHeight;
}

}  // namespace

MazeModel SpanningTreeMaze(std::int64_t width, std::int64_t height, std::uint32_t seed) {
    MazeModel m{width, height, std::vector<std::int64_t>(width * height, 0), {}};
    std::vector<bool> visited(width * height, false);
    std::vector<std::int64_t> stack{0};
    visited[0] = true;
    std::minstd_rand random(seed);
    while (!stack.empty()) {
        const std::int64_t cell = stack.back();
        const std::int64_t x = cell % width;
        const std::int64_t y = cell / width;
        std::vector<Step> open;
        for (const Step& s : kSteps) {
            if (Inside(m, x + s.dx, y + s.dy) && !visited[x + s.dx + (y + s.dy) * width]) {
                open.push_back(s);
            }
        }
        // At a dead end the walk backs up to the cell before it. A cell is marked visited when it
        // is pushed, so each cell is pushed once.
        if (open.empty()) {
            stack.pop_back();
            continue;
        }
        // The same seed gives the same choices, and so the same maze.
        const Step& s = open[random() % open.size()];
        const std::int64_t next = x + s.dx + (y + s.dy) * width;
        m.maze[cell] |= s.side;
        m.maze[next] |= s.opposite;
        visited[next] = true;
        stack.push_back(next);
    }
    MarkSolution(m);
    return m;
}

void MarkSolution(MazeModel& m) {
    const std::int64_t count = m.mazeWidth * m.mazeHeight;
    std::vector<std::int64_t> cameFrom(count, -1);
    std::deque<std::int64_t> queue{0};
    // Cell 0 points at itself so it counts as reached; -1 means not reached yet.
    cameFrom[0] = 0;
    while (!queue.empty()) {
        const std::int64_t cell = queue.front();
        queue.pop_front();
        const std::int64_t x = cell % m.mazeWidth;
        const std::int64_t y = cell / m.mazeWidth;
        for (const Step& s : kSteps) {
            const std::int64_t next = x + s.dx + (y + s.dy) * m.mazeWidth;
            // The passage bit is tested first, so a neighbour past the edge, which no carved
            // passage leads to, is never indexed.
            if ((m.maze[cell] & s.side) == 0 || cameFrom[next] >= 0) continue;
            cameFrom[next] = cell;
            queue.push_back(next);
        }
    }
    m.solution.assign(count, false);
    // Walks back from the last cell along cameFrom. The loop stops on cell 0, so cell 0 is marked
    // after it; in a 2 by 1 maze both cells end up marked.
    for (std::int64_t cell = count - 1; cell != 0; cell = cameFrom[cell]) m.solution[cell] = true;
    m.solution[0] = true;
}
