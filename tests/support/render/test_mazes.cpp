/*
 * Builds a comb maze from a grid with no passages, opening each passage from both cells so the
 * walls agree, and marking the top row and last column as solution.
 */
#include "support/render/test_mazes.h"

namespace {

maze::MazeModel EmptyModel(std::int64_t width, std::int64_t height) {
    maze::MazeModel model;
    model.mazeWidth = width;
    model.mazeHeight = height;
    model.maze.assign(width * height, 0);
    model.solution.assign(width * height, false);
    return model;
}

// Cells are row-major: cell (x, y) sits at x + y * width, so in a 4-wide maze (1,2) is 9.
void OpenEast(maze::MazeModel& model, std::int64_t x, std::int64_t y) {
    model.maze[x + y * model.mazeWidth] |= maze::PassageEast;
    model.maze[x + 1 + y * model.mazeWidth] |= maze::PassageWest;
}

void OpenSouth(maze::MazeModel& model, std::int64_t x, std::int64_t y) {
    model.maze[x + y * model.mazeWidth] |= maze::PassageSouth;
    model.maze[x + (y + 1) * model.mazeWidth] |= maze::PassageNorth;
}

}  // namespace

maze::MazeModel CombMaze(std::int64_t width, std::int64_t height) {
    maze::MazeModel model = EmptyModel(width, height);
    for (std::int64_t x = 0; x + 1 < width; ++x) OpenEast(model, x, 0);
    for (std::int64_t x = 0; x < width; ++x) {
        for (std::int64_t y = 0; y + 1 < height; ++y) OpenSouth(model, x, y);
    }
    for (std::int64_t x = 0; x < width; ++x) model.solution[x] = true;
    // Cell (width-1, 0) is marked by both loops.
    for (std::int64_t y = 0; y < height; ++y) model.solution[width - 1 + y * width] = true;
    return model;
}
