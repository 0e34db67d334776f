#pragma once

#include <cstdint>

#include "maze/maze_grid.h"
#include "maze/maze_model.h"

namespace maze {

// Rewrites `maze` by a randomized depth-first walk from the start cell (0, 0).
// Makes mazeWidth × mazeHeight − 1 draws.
void GenerateMazeRecursive(MazeModel& model);

// The walk itself, from (x, y), on an explicit stack so that a long path puts
// no load on the call stack. Marks cells in the caller's `visited`.
void RecursiveBacktrack(MazeModel& model, std::int64_t x, std::int64_t y, VisitedMarks& visited);

}  // namespace maze
