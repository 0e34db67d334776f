#pragma once

#include <cstdint>

#include "maze/maze_model.h"

namespace platform {
class Graphics;
}  // namespace platform

namespace render {

// Fills the whole surface: fits the maze to it, centres it and paints the
// surface white first. Draws nothing at all while the maze is empty.
void DrawMaze(platform::Graphics& g, const maze::MazeModel& model, bool showSolution);

// Draw the maze at the given cell size with its top-left corner at the
// surface's current origin, painting white only the maze's own rectangle.
// The first serves the picture and the PDF page, the second the printed page.
void DrawMazeForPDF(platform::Graphics& g, const maze::MazeModel& model, bool showSolution,
                    std::int64_t cellSize);
void DrawMazeForPrint(platform::Graphics& g, const maze::MazeModel& model, bool showSolution,
                      std::int64_t cellSize);

}  // namespace render
