/*
 * Carves a maze by a random walk over the model's grid. All visited marks start clear, and the
 * walk begins at a random cell. Each step into a neighbour not yet visited opens the passage
 * between the two cells. The loop ends once visitedCount reaches the cell count.
 */
#include "maze/aldous_broder_generator.h"

#include <cstdint>

#include "maze/maze_grid.h"
#include "maze/passage_carving.h"
#include "maze/random_source.h"

namespace maze {

void GenerateMazeAldousBroder(MazeModel& model) {
    const std::int64_t cellCount = ResizeAndClearMaze(model);
    VisitedMarks visited(cellCount, 0);

    // Column first, then row.
    std::int64_t cx = SystemRandom().InRange(0, model.mazeWidth - 1);
    std::int64_t cy = SystemRandom().InRange(0, model.mazeHeight - 1);
    visited[CellIndex(model, cx, cy)] = 1;
    std::int64_t visitedCount = 1;

    while (visitedCount < cellCount) {
        // d picks one of four neighbours through kDx and kDy.
        const auto d = static_cast<int>(SystemRandom().InRange(0, 3));
        const std::int64_t nx = cx + kDx[d];
        const std::int64_t ny = cy + kDy[d];
        if (!IsInsideGrid(model, nx, ny)) {
            continue;  // the draw is spent and the walk stays put
        }
        const std::int64_t neighbour = CellIndex(model, nx, ny);
        if (visited[neighbour] == 0) {
            visited[neighbour] = 1;
            ++visitedCount;
            OpenPassage(model, CellIndex(model, cx, cy), neighbour, d);
        }
        // The walk also moves into cells it has already visited; that carves nothing, since only a
        // cell's first entry opens a wall.
        cx = nx;
        cy = ny;
    }
}

}  // namespace maze
