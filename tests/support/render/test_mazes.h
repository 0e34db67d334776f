#pragma once

#include <cstdint>

#include "maze/maze_model.h"

// A perfect maze whose path is short and known: the top row is one corridor,
// the last column one corridor, and every other cell hangs off the top row
// by a north-south passage. The path is the top row and the last column.
maze::MazeModel CombMaze(std::int64_t width, std::int64_t height);
