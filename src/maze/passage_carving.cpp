#include "maze/passage_carving.h"

#include <algorithm>

std::int64_t ResizeAndClearMaze(MazeModel& model) {
    const std::int64_t cellCount = GridCellCount(model);
    model.maze.resize(cellCount);
    std::fill(model.maze.begin(), model.maze.end(), 0);
    return cellCount;
}

void ConnectCells(MazeModel& model, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                  std::int64_t y2) {
    // Which side opens is random in every generator, so it is picked without
    // a branch.
    const bool sameColumn = x1 == x2;
    const bool secondAfter = sameColumn ? y1 < y2 : x1 < x2;  // below, or to the right
    const int d = sameColumn ? (secondAfter ? 2 : 0) : (secondAfter ? 1 : 3);
    model.maze.at(CellIndex(model, x1, y1)) |= kCellBit[d];
    model.maze.at(CellIndex(model, x2, y2)) |= kNeighbourBit[d];
}
