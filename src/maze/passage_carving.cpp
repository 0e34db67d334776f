#include "maze/passage_carving.h"

#include <algorithm>

std::int64_t ResizeAndClearMaze(MazeModel& model) {
    const std::int64_t cellCount = GridCellCount(model);
    model.maze.resize(cellCount);
    std::fill(model.maze.begin(), model.maze.end(), 0);
    return cellCount;
}

namespace {

void AddPassage(MazeModel& model, std::int64_t x, std::int64_t y, std::int64_t bit) {
    model.maze.at(CellIndex(model, x, y)) |= bit;
}

}  // namespace

void ConnectCells(MazeModel& model, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                  std::int64_t y2) {
    if (x1 == x2) {
        const bool secondBelow = y1 < y2;
        AddPassage(model, x1, y1, secondBelow ? PassageSouth : PassageNorth);
        AddPassage(model, x2, y2, secondBelow ? PassageNorth : PassageSouth);
        return;
    }
    const bool secondRight = x1 < x2;
    AddPassage(model, x1, y1, secondRight ? PassageEast : PassageWest);
    AddPassage(model, x2, y2, secondRight ? PassageWest : PassageEast);
}
