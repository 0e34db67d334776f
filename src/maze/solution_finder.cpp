#include "maze/solution_finder.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "maze/maze_grid.h"

namespace {

void MarkPath(MazeModel& model, const std::vector<std::int64_t>& parent, std::int64_t cell) {
    for (; cell != -1; cell = parent[cell]) {
        model.solution[cell] = true;
    }
}

}  // namespace

void GenerateSolution(MazeModel& model) {
    const std::int64_t cellCount = GridCellCount(model);
    if (std::ssize(model.maze) != cellCount) {
        throw std::invalid_argument("maze does not match its size");
    }
    model.solution.assign(cellCount, false);

    // A queue that never moves: each cell enters at most once, so a head
    // index over one preallocated array is enough.
    std::vector<GridCell> queue;
    queue.reserve(cellCount);
    queue.push_back({0, 0});
    VisitedMarks visited(cellCount, 0);
    visited[0] = 1;
    std::vector<std::int64_t> parent(cellCount, -1);

    for (std::size_t head = 0; head < queue.size(); ++head) {
        const GridCell current = queue[head];
        const std::int64_t cell = CellIndex(model, current.x, current.y);
        if (current.x == model.mazeWidth - 1 && current.y == model.mazeHeight - 1) {
            MarkPath(model, parent, cell);
            return;
        }
        for (int d = 0; d < kDirectionCount; ++d) {
            // Only the cell's own bit is read, never the neighbour's.
            if ((model.maze[cell] & kCellBit[d]) == 0) {
                continue;
            }
            const std::int64_t nx = current.x + kDx[d];
            const std::int64_t ny = current.y + kDy[d];
            if (!IsInsideGrid(model, nx, ny)) {
                continue;
            }
            const std::int64_t neighbour = CellIndex(model, nx, ny);
            if (visited[neighbour] != 0) {
                continue;
            }
            visited[neighbour] = 1;
            parent[neighbour] = cell;
            queue.push_back({nx, ny});
        }
    }
}
