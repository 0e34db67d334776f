#include "render/maze_renderer.h"

#include <QColor>
#include <algorithm>

#include "maze/maze_grid.h"
#include "platform/draw/graphics.h"

namespace render {

namespace {

using Int = std::int64_t;

QColor GroundColor() {
    return {255, 255, 255};
}
QColor WallColor() {
    return {0, 0, 0};
}
QColor DotColor() {
    return {255, 0, 0};
}
QColor StartColor() {
    return {0, 255, 0};
}
QColor EndColor() {
    return {0, 0, 255};
}

// Where the maze's cells lie on the surface, in whole units.
struct MazeLayout {
    Int cellSize;
    Int left;
    Int top;
};

// A real number truncated toward zero.
Int Truncated(double value) {
    return static_cast<Int>(value);
}

double Real(Int value) {
    return static_cast<double>(value);
}

void DrawWalls(platform::Graphics& g, const maze::MazeModel& m, const MazeLayout& at) {
    g.SetDrawingColor(WallColor());
    const Int c = at.cellSize;
    for (Int y = 0; y < m.mazeHeight; ++y) {
        for (Int x = 0; x < m.mazeWidth; ++x) {
            const Int cell = m.maze[x + y * m.mazeWidth];
            const double x0 = Real(at.left + x * c);
            const double y0 = Real(at.top + y * c);
            const double x1 = Real(at.left + x * c + c);
            const double y1 = Real(at.top + y * c + c);
            if ((cell & maze::PassageNorth) == 0) g.DrawLine(x0, y0, x1, y0);
            if ((cell & maze::PassageEast) == 0) g.DrawLine(x1, y0, x1, y1);
            if ((cell & maze::PassageSouth) == 0) g.DrawLine(x0, y1, x1, y1);
            if ((cell & maze::PassageWest) == 0) g.DrawLine(x0, y0, x0, y1);
        }
    }
}

void DrawSolutionDots(platform::Graphics& g, const maze::MazeModel& m, const MazeLayout& at) {
    if (static_cast<Int>(m.solution.size()) != m.mazeWidth * m.mazeHeight) return;
    g.SetDrawingColor(DotColor());
    const Int c = at.cellSize;
    const Int d = std::max<Int>(4, c / 6);
    for (Int y = 0; y < m.mazeHeight; ++y) {
        for (Int x = 0; x < m.mazeWidth; ++x) {
            if (!m.solution[x + y * m.mazeWidth]) continue;
            const Int cx = at.left + x * c + c / 2;
            const Int cy = at.top + y * c + c / 2;
            g.FillOval(Real(cx - d / 2), Real(cy - d / 2), Real(d), Real(d));
        }
    }
}

void DrawMarker(platform::Graphics& g, const MazeLayout& at, Int x, Int y, const QColor& color) {
    g.SetDrawingColor(color);
    const Int c = at.cellSize;
    g.FillOval(Real(at.left + x * c + 2), Real(at.top + y * c + 2), Real(c - 4), Real(c - 4));
}

// Everything after the ground, the same for every surface.
void DrawCells(platform::Graphics& g, const maze::MazeModel& m, bool showSolution,
               const MazeLayout& at) {
    DrawWalls(g, m, at);
    // `solution` is looked at only when it is to be shown.
    if (showSolution && !m.solution.empty()) DrawSolutionDots(g, m, at);
    DrawMarker(g, at, 0, 0, StartColor());
    DrawMarker(g, at, m.mazeWidth - 1, m.mazeHeight - 1, EndColor());
}

void DrawAtCellSize(platform::Graphics& g, const maze::MazeModel& m, bool showSolution,
                    Int cellSize) {
    if (!maze::HoldsEveryCell(m)) return;
    g.SetDrawingColor(GroundColor());
    g.FillRectangle(0, 0, Real(cellSize * m.mazeWidth), Real(cellSize * m.mazeHeight));
    DrawCells(g, m, showSolution, {cellSize, 0, 0});
}

}  // namespace

void DrawMaze(platform::Graphics& g, const maze::MazeModel& model, bool showSolution) {
    if (!maze::HoldsEveryCell(model)) return;
    const double width = g.Width();
    const double height = g.Height();
    // The far walls lie one unit beyond the last cells, so the cells fit into
    // one unit less than the surface: a maze that filled it exactly would lose
    // its right or bottom border off the edge. Other sizes are unaffected.
    const Int cellSize = std::max<Int>(0, std::min((Truncated(width) - 1) / model.mazeWidth,
                                                   (Truncated(height) - 1) / model.mazeHeight));
    // Truncated, then halved: an odd unit left over goes to the right and bottom.
    const Int left = Truncated(width - Real(cellSize * model.mazeWidth)) / 2;
    const Int top = Truncated(height - Real(cellSize * model.mazeHeight)) / 2;
    g.SetDrawingColor(GroundColor());
    g.FillRectangle(0, 0, width, height);
    DrawCells(g, model, showSolution, {cellSize, left, top});
}

void DrawMazeForPDF(platform::Graphics& g, const maze::MazeModel& model, bool showSolution,
                    std::int64_t cellSize) {
    DrawAtCellSize(g, model, showSolution, cellSize);
}

void DrawMazeForPrint(platform::Graphics& g, const maze::MazeModel& model, bool showSolution,
                      std::int64_t cellSize) {
    DrawAtCellSize(g, model, showSolution, cellSize);
}

}  // namespace render
