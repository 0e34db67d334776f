// Drawing the largest maze onto the canvas's first size and onto the
// exported picture's layout.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "maze/recursive_backtracker.h"
#include "maze/solution_finder.h"
#include "platform/draw/painter_graphics.h"
#include "render/maze_renderer.h"

namespace {

const maze::MazeModel& LargestMaze() {
    static const maze::MazeModel maze = [] {
        maze::MazeModel m;
        m.mazeWidth = 200;
        m.mazeHeight = 200;
        maze::GenerateMazeRecursive(m);
        maze::GenerateSolution(m);
        return m;
    }();
    return maze;
}

// As the canvas paints: a painter per paint, one set of batches for all paints,
// on a screen at a pixel ratio of the first argument in hundredths.
void BM_DrawMazeOnCanvas(benchmark::State& state) {
    const double ratio = static_cast<double>(state.range(0)) / 100;
    const bool showSolution = state.range(1) != 0;
    QImage image(static_cast<int>(860 * ratio), static_cast<int>(500 * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    platform::LineBatch lines;
    platform::OvalBatch ovals;
    for (auto _ : state) {
        QPainter painter(&image);
        platform::PainterGraphics g(painter, lines, ovals, platform::PixelSnap::WholeDevicePixels);
        render::DrawMaze(g, LargestMaze(), showSolution);
    }
}
BENCHMARK(BM_DrawMazeOnCanvas)
    ->ArgNames({"ratio%", "solution"})
    ->ArgsProduct({{100, 150}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// A surface of its own for every drawing, as the exports have.
void BM_DrawMazeOnFreshSurface(benchmark::State& state) {
    QImage image(860, 500, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        platform::PainterGraphics g(image);
        render::DrawMaze(g, LargestMaze(), false);
    }
}
BENCHMARK(BM_DrawMazeOnFreshSurface)->Unit(benchmark::kMillisecond);

void BM_DrawMazeOnPicture(benchmark::State& state) {
    const bool showSolution = state.range(0) != 0;
    QImage image(1600, 1820, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        platform::PainterGraphics g(image);
        g.Translate(100, 225);
        render::DrawMazeForPDF(g, LargestMaze(), showSolution, 7);
        g.Translate(-100, -225);
    }
}
BENCHMARK(BM_DrawMazeOnPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What the canvas costs when every closed side is its own line call.
void BM_DrawClosedSidesOneByOne(benchmark::State& state) {
    QImage image(860, 500, QImage::Format_ARGB32_Premultiplied);
    const maze::MazeModel& m = LargestMaze();
    for (auto _ : state) {
        QPainter painter(&image);
        for (std::int64_t y = 0; y < m.mazeHeight; ++y) {
            for (std::int64_t x = 0; x < m.mazeWidth; ++x) {
                const std::int64_t bits = m.maze[x + y * m.mazeWidth];
                const double x0 = 230 + 2 * x;
                const double y0 = 50 + 2 * y;
                if (!(bits & maze::PassageNorth)) painter.drawLine(QLineF(x0, y0, x0 + 2, y0));
                if (!(bits & maze::PassageEast))
                    painter.drawLine(QLineF(x0 + 2, y0, x0 + 2, y0 + 2));
                if (!(bits & maze::PassageSouth))
                    painter.drawLine(QLineF(x0, y0 + 2, x0 + 2, y0 + 2));
                if (!(bits & maze::PassageWest)) painter.drawLine(QLineF(x0, y0, x0, y0 + 2));
            }
        }
    }
}
BENCHMARK(BM_DrawClosedSidesOneByOne)->Unit(benchmark::kMillisecond);

}  // namespace
