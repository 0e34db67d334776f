#include "maze/solution_finder.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "maze/maze_grid.h"

namespace maze {

namespace {

// Parent entries: a cell index, or one of these.
constexpr int kNoParent = -1;   // the start cell, reached without a passage
constexpr int kUnreached = -2;  // not yet put into the queue

template <typename Index>
void MarkPath(MazeModel& model, const std::vector<Index>& parent, std::int64_t cell) {
    for (; cell != kNoParent; cell = parent[cell]) {
        model.solution[cell] = true;
    }
}

// The buffers' entries hold every cell index and coordinate of the maze, and
// one past each side. The arithmetic runs in 64 bits whatever they hold.
template <typename Buffers>
void Search(MazeModel& model, std::int64_t cellCount, Buffers& buffers) {
    using Index = typename decltype(buffers.parent)::value_type;
    const std::int64_t width = model.mazeWidth;
    const std::int64_t height = model.mazeHeight;
    const std::int64_t* const maze = model.maze.data();

    // A cell is marked, by getting its parent, as it enters the queue, so
    // each cell enters at most once and the queue never needs to move. The
    // spare last entry takes the writes of directions that add nothing.
    // Every queue entry is written before it is read, so it is never cleared.
    std::vector<Index>& parent = buffers.parent;
    parent.assign(cellCount, kUnreached);
    auto& queue = buffers.queue;
    if (std::ssize(queue) < cellCount + 1) {
        queue.resize(cellCount + 1);
    }
    std::int64_t tail = 0;
    queue[tail++] = {0, 0};
    parent[0] = kNoParent;

    for (std::int64_t head = 0; head < tail; ++head) {
        const GridCell current{queue[head].x, queue[head].y};
        const std::int64_t cell = CellIndex(model, current.x, current.y);
        if (current.x == width - 1 && current.y == height - 1) {
            MarkPath(model, parent, cell);
            return;
        }
        const std::int64_t passages = maze[cell];
        // Open passages are random, so every direction is handled alike,
        // without branches: one that fails a test points back at the current
        // cell, which is already reached, and adds nothing.
        for (int d = 0; d < kDirectionCount; ++d) {
            const std::int64_t nx = current.x + kDx[d];
            const std::int64_t ny = current.y + kDy[d];
            // Only the cell's own bit is read, never the neighbour's.
            const std::int64_t open = ((passages & kCellBit[d]) != 0) & IsInsideGrid(model, nx, ny);
            const std::int64_t neighbour = cell ^ ((cell ^ (nx + ny * width)) & -open);
            const bool added = parent[neighbour] == kUnreached;
            parent[neighbour] = added ? static_cast<Index>(cell) : parent[neighbour];
            queue[tail] = {static_cast<Index>(nx), static_cast<Index>(ny)};
            tail += added;
        }
    }
}

}  // namespace

void GenerateSolution(MazeModel& model, SolutionScratch& scratch) {
    const std::int64_t cellCount = GridCellCount(model);
    if (std::ssize(model.maze) != cellCount) {
        throw std::invalid_argument("maze does not match its size");
    }
    model.solution.assign(cellCount, false);

    // Neither side exceeds the cell count, so it bounds every value stored.
    if (cellCount <= std::numeric_limits<std::int32_t>::max()) {
        Search(model, cellCount, scratch.narrow_);
    } else {
        Search(model, cellCount, scratch.wide_);
    }
}

void GenerateSolution(MazeModel& model) {
    SolutionScratch scratch;
    GenerateSolution(model, scratch);
}

}  // namespace maze
