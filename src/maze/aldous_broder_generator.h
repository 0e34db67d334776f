#pragma once

#include "maze/maze_model.h"

namespace maze {

// Rewrites `maze` by the Aldous-Broder random walk: from a random start cell
// the walk steps in random directions, and each cell entered for the first
// time gets the passage it was entered through. Draws: start column, start
// row, then one direction per step (steps off the grid included) until every
// cell has been entered.
void GenerateMazeAldousBroder(MazeModel& model);

}  // namespace maze
