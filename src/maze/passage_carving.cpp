#include "maze/passage_carving.h"

#include <algorithm>
#include <array>

namespace maze {

std::int64_t ResizeAndClearMaze(MazeModel& model) {
    const std::int64_t cellCount = GridCellCount(model);
    model.maze.resize(cellCount);
    std::fill(model.maze.begin(), model.maze.end(), 0);
    return cellCount;
}

void ConnectCells(MazeModel& model, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                  std::int64_t y2) {
    // Which side opens is random in every generator, so it is picked from a
    // table rather than by branches: by whether the columns are equal, then
    // by whether cell 2 lies after cell 1 (below, or to the right).
    static constexpr std::array<int, 4> kDirection{3, 1, 0, 2};  // left, right, up, down
    const int sameColumn = static_cast<int>(x1 == x2);
    const int after =
        (sameColumn & static_cast<int>(y1 < y2)) | ((sameColumn ^ 1) & static_cast<int>(x1 < x2));
    const int d = kDirection[2 * sameColumn + after];
    model.maze.at(CellIndex(model, x1, y1)) |= kCellBit[d];
    model.maze.at(CellIndex(model, x2, y2)) |= kNeighbourBit[d];
}

}  // namespace maze
