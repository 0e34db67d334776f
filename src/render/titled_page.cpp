#include "render/titled_page.h"

#include "maze/maze_grid.h"
#include "platform/draw/graphics.h"
#include "render/maze_output_host.h"
#include "render/maze_titles.h"
#include "render/page_layout.h"

namespace render {

namespace {

const QString kTextFont = QStringLiteral("Arial");

void SetTextFont(platform::Graphics& g, std::int64_t size) {
    g.SetFontName(kTextFont);
    g.SetFontSize(static_cast<double>(size));
    g.SetDrawingColor(Qt::black);
}

void DrawTitle(platform::Graphics& g, const TitledPageLayout& layout, const QString& title) {
    SetTextFont(g, layout.titleFontSize);
    const double width = g.TextWidth(title);
    g.DrawText(title, CentredTextX(layout.pageWidth, width), layout.titleBaseline, 0, false);
}

void DrawMazeInBox(platform::Graphics& g, const TitledPageLayout& layout,
                   const MazeOutputHost& host, FixedSizeMazeDrawer drawMaze) {
    const maze::MazeModel& model = host.Model();
    // An empty maze draws nothing; its size must not be divided by.
    if (!maze::HoldsEveryCell(model)) return;
    const MazePlacement place = FitMazeInBox(layout.mazeBox, model.mazeWidth, model.mazeHeight);
    // A maze the box cannot hold at one unit a cell is left off whole rather
    // than drawn shrunk to a point or spilling over the texts.
    if (place.cellSize < 1) return;
    g.Translate(place.left, place.top);
    drawMaze(g, model, host.ShowSolution(), place.cellSize);
    g.Translate(-place.left, -place.top);
}

void DrawCaption(platform::Graphics& g, const TitledPageLayout& layout,
                 const MazeOutputHost& host) {
    SetTextFont(g, layout.captionFontSize);
    g.DrawText(PageCaption(host), layout.captionX, layout.captionBaseline, 0, false);
}

}  // namespace

void DrawTitledMazePage(platform::Graphics& g, const TitledPageLayout& layout,
                        const MazeOutputHost& host, const QString& title,
                        FixedSizeMazeDrawer drawMaze) {
    DrawTitle(g, layout, title);
    DrawMazeInBox(g, layout, host, drawMaze);
    DrawCaption(g, layout, host);
}

}  // namespace render
