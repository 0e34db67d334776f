/*
 * Builds a comb maze: every passage opened from both neighbouring cells so the two wall flags
 * agree, the top row joined east-west, each column joined north-south, and the top row plus last
 * column marked as the path.
 */
#include "support/test_mazes.h"

namespace {

MazeModel EmptyModel(std::int64_t width, std::int64_t height) {
    MazeModel model;
    model.mazeWidth = width;
    model.mazeHeight = height;
    // The grid is row-major, x + y * width; a 3-by-2 maze gives 6 cells, with (2,1) at 5.
    model.maze.assign(width * height, 0);
    model.solution.assign(width * height, false);
    return model;
}

void OpenEast(MazeModel& model, std::int64_t x, std::int64_t y) {
    model.maze[x + y * model.mazeWidth] |= PassageEast;
    model.maze[x + 1 + y * model.mazeWidth] |= PassageWest;
}

void OpenSouth(MazeModel& model, std::int64_t x, std::int64_t y) {
    model.maze[x + y * model.mazeWidth] |= PassageSouth;
    model.maze[x + (y + 1) * model.mazeWidth] |= PassageNorth;
}

}  // namespace

MazeModel CombMaze(std::int64_t width, std::int64_t height) {
    MazeModel model = EmptyModel(width, height);
    for (std::int64_t x = 0; x + 1 < width; ++x) OpenEast(model, x, 0);
    for (std::int64_t x = 0; x < width; ++x) {
        for (std::int64_t y = 0; y + 1 < height; ++y) OpenSouth(model, x, y);
    }
    for (std::int64_t x = 0; x < width; ++x) model.solution[x] = true;
    for (std::int64_t y = 0; y < height; ++y) model.solution[width - 1 + y * width] = true;
    return model;
}
