#pragma once

#include <cstdint>
#include <vector>

namespace maze {

// Passage bits of a maze cell: a set bit means that side of the cell is open.
inline constexpr std::int64_t PassageNorth = 1;
inline constexpr std::int64_t PassageEast = 2;
inline constexpr std::int64_t PassageSouth = 4;
inline constexpr std::int64_t PassageWest = 8;

// The maze the main window holds: its size, the open sides of every cell
// (row by row from the top-left corner, cell (x, y) at x + y * mazeWidth)
// and the cells on the path from (0, 0) to (mazeWidth - 1, mazeHeight - 1).
struct MazeModel {
    std::int64_t mazeWidth = 40;
    std::int64_t mazeHeight = 40;
    std::vector<std::int64_t> maze;
    std::vector<bool> solution;
};

}  // namespace maze
