#pragma once

#include <cstdint>

#include "maze/maze_grid.h"
#include "maze/maze_model.h"

namespace maze {

// The first step of every generation: `maze` becomes mazeWidth × mazeHeight
// cells, every one closed on all sides. `solution` is left alone. Returns the
// cell count; throws as GridCellCount does, before anything is changed.
std::int64_t ResizeAndClearMaze(MazeModel& model);

// Opens the side between cell 1 at (x1, y1) and cell 2 at (x2, y2), cell 1
// first. The cells must be orthogonal neighbours; only x is compared when the
// columns differ and only y when they are equal. An index outside `maze`
// throws std::out_of_range.
void ConnectCells(MazeModel& model, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                  std::int64_t y2);

// Opens the side of `cell` in direction d towards `neighbour`: the cell gains
// its bit, then the neighbour the matching one.
inline void OpenPassage(MazeModel& model, std::int64_t cell, std::int64_t neighbour, int d) {
    model.maze[cell] |= kCellBit[d];
    model.maze[neighbour] |= kNeighbourBit[d];
}

}  // namespace maze
