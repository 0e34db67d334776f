#pragma once

#include "maze/maze_model.h"

namespace maze {

// Rewrites `maze` by randomized Kruskal's algorithm: every inner wall is
// shuffled into a random order and opened when its two cells are not yet
// connected. Makes one draw per wall but the first.
void GenerateMazeKruskal(MazeModel& model);

}  // namespace maze
