#pragma once

#include <cstdint>
#include <vector>

#include "maze/maze_model.h"

namespace maze {

// The memory the search works in. A caller that keeps one from search to
// search spares each of them allocating arrays as long as the maze; what it
// holds between searches means nothing.
class SolutionScratch {
  private:
    friend void GenerateSolution(MazeModel& model, SolutionScratch& scratch);

    // Cell indices and coordinates, at the width the search runs with.
    template <typename Index>
    struct Buffers {
        struct Cell {
            Index x = 0;
            Index y = 0;
        };
        std::vector<Index> parent;
        std::vector<Cell> queue;
    };

    // 32-bit entries whenever the maze allows them: the search is bound by
    // memory, and half the bytes make it much faster on large mazes.
    Buffers<std::int32_t> narrow_;
    Buffers<std::int64_t> wide_;
};

// Rewrites `solution`: True on every cell of the path from (0, 0) to
// (mazeWidth − 1, mazeHeight − 1) through open passages, both ends included,
// all False when the end cannot be reached. A breadth-first search that
// follows a cell's own passage bits; of several routes it marks a shortest
// one. Throws std::invalid_argument, changing nothing, when `maze` does not
// hold mazeWidth × mazeHeight cells.
void GenerateSolution(MazeModel& model, SolutionScratch& scratch);

// The same with memory of its own, for callers that search once.
void GenerateSolution(MazeModel& model);

}  // namespace maze
