#include "maze/recursive_backtracker.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "maze/passage_carving.h"
#include "maze/random_source.h"

namespace maze {

void GenerateMazeRecursive(MazeModel& model) {
    const std::int64_t cellCount = ResizeAndClearMaze(model);
    VisitedMarks visited(cellCount, 0);
    RecursiveBacktrack(model, 0, 0, visited);
}

void RecursiveBacktrack(MazeModel& model, std::int64_t x, std::int64_t y, VisitedMarks& visited) {
    const std::int64_t cellCount = GridCellCount(model);
    if (!IsInsideGrid(model, x, y) || std::ssize(visited) != cellCount ||
        std::ssize(model.maze) != cellCount) {
        throw std::invalid_argument("walk must start inside a grid of matching size");
    }
    std::vector<GridCell> stack;
    stack.reserve(visited.size());
    stack.push_back({x, y});
    while (!stack.empty()) {
        const GridCell current = stack.back();
        const std::int64_t cell = CellIndex(model, current.x, current.y);
        // Marked on every visit, also when the cell is on top again after a pop.
        visited[cell] = 1;

        // Visited marks are random, so the candidates are collected without
        // branches: a neighbour outside the grid reads the cell's own mark,
        // which is set, and the slot past the count takes a dropped one.
        std::array<int, kDirectionCount> candidates{};
        int candidateCount = 0;
        for (int d = 0; d < kDirectionCount; ++d) {
            const std::int64_t nx = current.x + kDx[d];
            const std::int64_t ny = current.y + kDy[d];
            const bool inside = IsInsideGrid(model, nx, ny);
            const std::int64_t neighbour = inside ? CellIndex(model, nx, ny) : cell;
            candidates[candidateCount] = d;
            candidateCount += static_cast<int>(visited[neighbour] == 0);
        }
        if (candidateCount == 0) {
            stack.pop_back();
            continue;
        }

        // Drawn also when there is a single candidate.
        const int d = candidates[SystemRandom().InRange(0, candidateCount - 1)];
        const GridCell next{current.x + kDx[d], current.y + kDy[d]};
        OpenPassage(model, cell, CellIndex(model, next.x, next.y), d);
        // The neighbour is marked when it is peeked in the next iteration.
        stack.push_back(next);
    }
}

}  // namespace maze
