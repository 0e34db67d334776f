#pragma once

#include <cstdint>
#include <vector>

#include "maze/frontier_list.h"
#include "maze/maze_grid.h"
#include "maze/maze_model.h"

// Rewrites `maze` by randomized Prim's algorithm from a randomly drawn start
// cell. Makes 2 × mazeWidth × mazeHeight draws.
void GenerateMazePrims(MazeModel& model);

// Appends to `frontier`, in direction order, each neighbour of (x, y) that is
// inside the grid, not visited and not listed yet.
void AddFrontier(const MazeModel& model, FrontierList& frontier, const VisitedMarks& visited,
                 std::int64_t x, std::int64_t y);

// Appends to `neighbors` (as cell indexes), in direction order, each
// neighbour of (x, y) that is inside the grid and visited.
void GetMazeNeighbors(const MazeModel& model, std::vector<std::int64_t>& neighbors,
                      const VisitedMarks& visited, std::int64_t x, std::int64_t y);
