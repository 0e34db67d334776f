#include "maze/prims_generator.h"

#include "maze/passage_carving.h"
#include "maze/random_source.h"

namespace maze {

void GenerateMazePrims(MazeModel& model) {
    const std::int64_t cellCount = ResizeAndClearMaze(model);
    VisitedMarks visited(cellCount, 0);

    // Column first, then row.
    const std::int64_t sx = SystemRandom().InRange(0, model.mazeWidth - 1);
    const std::int64_t sy = SystemRandom().InRange(0, model.mazeHeight - 1);
    visited[CellIndex(model, sx, sy)] = 1;

    FrontierList frontier(cellCount);
    AddFrontier(model, frontier, visited, sx, sy);

    while (!frontier.IsEmpty()) {
        const std::int64_t position = SystemRandom().InRange(0, frontier.Size() - 1);
        const std::int64_t cell = frontier.TakeAt(position);
        if (visited[cell] != 0) {
            continue;
        }
        const GridCell taken = CellAt(model, cell);

        MazeNeighbors neighbors;
        GetMazeNeighbors(model, neighbors, visited, taken.x, taken.y);
        if (neighbors.count == 0) {
            continue;
        }
        // Drawn also when there is a single neighbour.
        const GridCell joined = neighbors.cells[SystemRandom().InRange(0, neighbors.count - 1)];

        ConnectCells(model, taken.x, taken.y, joined.x, joined.y);
        visited[cell] = 1;
        AddFrontier(model, frontier, visited, taken.x, taken.y);
    }
}

void AddFrontier(const MazeModel& model, FrontierList& frontier, const VisitedMarks& visited,
                 std::int64_t x, std::int64_t y) {
    for (int d = 0; d < kDirectionCount; ++d) {
        const std::int64_t nx = x + kDx[d];
        const std::int64_t ny = y + kDy[d];
        if (!IsInsideGrid(model, nx, ny)) {
            continue;
        }
        const std::int64_t neighbour = CellIndex(model, nx, ny);
        if ((visited[neighbour] == 0) & !frontier.Contains(neighbour)) {
            frontier.Append(neighbour);
        }
    }
}

void GetMazeNeighbors(const MazeModel& model, MazeNeighbors& neighbors, const VisitedMarks& visited,
                      std::int64_t x, std::int64_t y) {
    const std::int64_t cell = CellIndex(model, x, y);
    std::int64_t count = 0;
    for (int d = 0; d < kDirectionCount; ++d) {
        const GridCell next{x + kDx[d], y + kDy[d]};
        // Visited marks are random, so no branch: a neighbour outside the grid
        // reads the cell's own mark and is dropped whatever it says, and the
        // slot past the count takes the write of a neighbour that is dropped.
        const bool inside = IsInsideGrid(model, next.x, next.y);
        const std::int64_t index = inside ? CellIndex(model, next.x, next.y) : cell;
        const bool listed = inside & (visited[index] != 0);
        neighbors.cells[count] = next;
        count += listed;
    }
    neighbors.count = count;
}

}  // namespace maze
