#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "maze/maze_model.h"

namespace maze {

// A model of the given size holding the given cells (row by row), or none.
MazeModel ModelOfSize(std::int64_t width, std::int64_t height,
                      std::vector<std::int64_t> cells = {});

// The cells' passage bits form a spanning tree of the grid: one element per
// cell, only the four passage bits, every opening recorded in both cells,
// none out of the grid, W × H − 1 openings, every cell reachable from (0, 0).
::testing::AssertionResult IsPerfectMaze(const MazeModel& model);

// `solution` holds one element per cell, and its True cells are exactly one
// chain of open passages from (0, 0) to (W − 1, H − 1).
::testing::AssertionResult IsSolutionPath(const MazeModel& model);

// The cells of `solution` that are True, as (x, y) pairs in index order.
std::vector<std::pair<std::int64_t, std::int64_t>> SolutionCells(const MazeModel& model);

}  // namespace maze
