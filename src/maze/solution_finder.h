#pragma once

#include "maze/maze_model.h"

// Rewrites `solution`: True on every cell of the path from (0, 0) to
// (mazeWidth − 1, mazeHeight − 1) through open passages, both ends included,
// all False when the end cannot be reached. A breadth-first search that
// follows a cell's own passage bits; of several routes it marks a shortest
// one. Throws std::invalid_argument, changing nothing, when `maze` does not
// hold mazeWidth × mazeHeight cells.
void GenerateSolution(MazeModel& model);
