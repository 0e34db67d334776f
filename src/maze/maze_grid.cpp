#include "maze/maze_grid.h"

#include <limits>
#include <stdexcept>

std::int64_t GridCellCount(const MazeModel& model) {
    const std::int64_t width = model.mazeWidth;
    const std::int64_t height = model.mazeHeight;
    if (width < 1 || height < 1) {
        throw std::invalid_argument("maze size must be at least 1 x 1");
    }
    if (width > std::numeric_limits<std::int64_t>::max() / height) {
        throw std::invalid_argument("maze size is too large");
    }
    return width * height;
}
