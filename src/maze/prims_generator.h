#pragma once

#include <array>
#include <cstdint>

#include "maze/frontier_list.h"
#include "maze/maze_grid.h"
#include "maze/maze_model.h"

namespace maze {

// Rewrites `maze` by randomized Prim's algorithm from a randomly drawn start
// cell. Makes 2 × mazeWidth × mazeHeight draws.
void GenerateMazePrims(MazeModel& model);

// The visited neighbours of one cell, in direction order; at most four.
struct MazeNeighbors {
    std::array<GridCell, kDirectionCount> cells{};
    std::int64_t count = 0;
};

// Appends to `frontier`, in direction order, each neighbour of (x, y) that is
// inside the grid, not visited and not listed yet.
void AddFrontier(const MazeModel& model, FrontierList& frontier, const VisitedMarks& visited,
                 std::int64_t x, std::int64_t y);

// Fills `neighbors`, in direction order, with each neighbour of (x, y) that
// is inside the grid and visited.
void GetMazeNeighbors(const MazeModel& model, MazeNeighbors& neighbors, const VisitedMarks& visited,
                      std::int64_t x, std::int64_t y);

}  // namespace maze
