#pragma once

#include <QString>
#include <cstdint>

#include "maze/maze_model.h"

namespace platform {
class Graphics;
}  // namespace platform

namespace render {

class MazeOutputHost;
struct TitledPageLayout;

// Draws a maze at a given cell size at the surface's origin.
using FixedSizeMazeDrawer = void (*)(platform::Graphics& g, const maze::MazeModel& model,
                                     bool showSolution, std::int64_t cellSize);

// Draws an output page in the layout: the title centred at the top (an empty
// one shows nothing), the maze fitted into its box by the drawer, and the
// caption that names the maze. Nothing else on the page is painted.
void DrawTitledMazePage(platform::Graphics& g, const TitledPageLayout& layout,
                        const MazeOutputHost& host, const QString& title,
                        FixedSizeMazeDrawer drawMaze);

}  // namespace render
