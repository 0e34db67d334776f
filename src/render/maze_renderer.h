#pragma once

#include <cstdint>

#include "maze/maze_model.h"

class Graphics;

// Fills the whole surface: fits the maze to it, centres it and paints the
// surface white first. Draws nothing at all while the maze is empty.
void DrawMaze(Graphics& g, const MazeModel& model, bool showSolution);

// Draw the maze at the given cell size with its top-left corner at the
// surface's current origin, painting white only the maze's own rectangle.
// The first serves the picture and the PDF page, the second the printed page.
void DrawMazeForPDF(Graphics& g, const MazeModel& model, bool showSolution, std::int64_t cellSize);
void DrawMazeForPrint(Graphics& g, const MazeModel& model, bool showSolution,
                      std::int64_t cellSize);
