#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "maze/maze_model.h"

namespace maze {

// Directions in the order every routine visits them: up, right, down, left.
inline constexpr int kDirectionCount = 4;
inline constexpr std::array<std::int64_t, kDirectionCount> kDx{0, 1, 0, -1};
inline constexpr std::array<std::int64_t, kDirectionCount> kDy{-1, 0, 1, 0};
// The bit a carving sets in the cell it starts from, and in the neighbour.
inline constexpr std::array<std::int64_t, kDirectionCount> kCellBit{PassageNorth, PassageEast,
                                                                    PassageSouth, PassageWest};
inline constexpr std::array<std::int64_t, kDirectionCount> kNeighbourBit{PassageSouth, PassageWest,
                                                                         PassageNorth, PassageEast};

struct GridCell {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

// One mark per cell, indexed like the maze. Bytes rather than bits: the
// generators test and set marks in their innermost loops.
using VisitedMarks = std::vector<std::uint8_t>;

inline std::int64_t CellIndex(const MazeModel& model, std::int64_t x, std::int64_t y) {
    return x + y * model.mazeWidth;
}

inline GridCell CellAt(const MazeModel& model, std::int64_t index) {
    return {index % model.mazeWidth, index / model.mazeWidth};
}

// 0 <= x < mazeWidth and 0 <= y < mazeHeight. Each unsigned compare makes
// both tests of its axis (the sizes are positive), and the two are joined
// without a branch: the answer is often random.
inline bool IsInsideGrid(const MazeModel& model, std::int64_t x, std::int64_t y) {
    return (static_cast<std::uint64_t>(x) < static_cast<std::uint64_t>(model.mazeWidth)) &
           (static_cast<std::uint64_t>(y) < static_cast<std::uint64_t>(model.mazeHeight));
}

// mazeWidth × mazeHeight. Throws std::invalid_argument when either side is
// below 1 or the product does not fit: such a grid has no start cell to work
// from, and indexing it would run off the arrays.
std::int64_t GridCellCount(const MazeModel& model);

// Whether `maze` holds every cell of a grid of at least 1 x 1, which is what
// reading cells by position or dividing by the size needs. Never throws.
bool HoldsEveryCell(const MazeModel& model);

}  // namespace maze
