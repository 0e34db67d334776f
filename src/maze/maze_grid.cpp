/*
 * Validates a model's size before any cell is indexed: GridCellCount throws on a side below 1 or
 * an overflowing product, and HoldsEveryCell applies the same tests without throwing and also
 * checks the length of `maze`.
 */
#include "maze/maze_grid.h"

#include <limits>
#include <stdexcept>

namespace maze {

namespace {

bool HasAtLeastOneCell(const MazeModel& model) {
    return model.mazeWidth >= 1 && model.mazeHeight >= 1;
}

// Needs both sides at least 1.
bool CellCountFits(const MazeModel& model) {
    // Dividing instead of multiplying tests the product without overflowing.
    return model.mazeWidth <= std::numeric_limits<std::int64_t>::max() / model.mazeHeight;
}

}  // namespace

std::int64_t GridCellCount(const MazeModel& model) {
    if (!HasAtLeastOneCell(model)) {
        throw std::invalid_argument("maze size must be at least 1 x 1");
    }
    if (!CellCountFits(model)) {
        throw std::invalid_argument("maze size is too large");
    }
    return model.mazeWidth * model.mazeHeight;
}

bool HoldsEveryCell(const MazeModel& model) {
    // The order matters: HasAtLeastOneCell rules out a zero height before CellCountFits divides by
    // it.
    return HasAtLeastOneCell(model) && CellCountFits(model) &&
           std::ssize(model.maze) == model.mazeWidth * model.mazeHeight;
}

}  // namespace maze
