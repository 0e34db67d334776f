#pragma once

#include <cstdint>

#include "maze/maze_model.h"

// A perfect maze of the given size: a spanning tree of the cells carved by a
// depth-first walk whose choices come from the seed, with its solution marked.
MazeModel SpanningTreeMaze(std::int64_t width, std::int64_t height, std::uint32_t seed);

// Marks in `solution` the one route from (0, 0) to the bottom-right cell.
void MarkSolution(MazeModel& model);
