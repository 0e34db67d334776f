#include "render/maze_printing.h"

#include <QPrinter>

#include "platform/desktop_services.h"
#include "platform/painter_graphics.h"
#include "render/maze_output_host.h"
#include "render/maze_renderer.h"
#include "render/maze_titles.h"
#include "render/page_layout.h"
#include "render/win_title.h"

namespace {

constexpr int kMaxPrintResolution = 300;

void DrawTitle(Graphics& g, const PrintedPageLayout& layout, const QString& title) {
    g.SetFontName(QStringLiteral("Arial"));
    g.SetFontSize(static_cast<double>(layout.titleFontSize));
    g.SetDrawingColor(Qt::black);
    const double width = g.TextWidth(title);
    g.DrawText(title, CentredTextX(layout.pageWidth, width), layout.titleBaseline, 0, false);
}

void DrawMaze(Graphics& g, const PrintedPageLayout& layout, const MazeOutputHost& host) {
    const MazeModel& model = host.Model();
    // An empty maze draws nothing; its size must not be divided by.
    if (model.maze.empty() || model.mazeWidth <= 0 || model.mazeHeight <= 0) return;
    const MazePlacement place = FitMazeInBox(layout.mazeBox, model.mazeWidth, model.mazeHeight);
    g.Translate(place.left, place.top);
    DrawMazeForPrint(g, model, host.ShowSolution(), place.cellSize);
    g.Translate(-place.left, -place.top);
}

void DrawCaption(Graphics& g, const PrintedPageLayout& layout, const MazeOutputHost& host) {
    g.SetFontName(QStringLiteral("Arial"));
    g.SetFontSize(static_cast<double>(layout.captionFontSize));
    g.SetDrawingColor(Qt::black);
    g.DrawText(PageCaption(host), layout.margin, layout.captionBaseline, 0, false);
}

}  // namespace

void DrawPrintedMazePage(Graphics& g, const PrintedPageLayout& layout, const MazeOutputHost& host,
                         const QString& title) {
    DrawTitle(g, layout, title);
    DrawMaze(g, layout, host);
    DrawCaption(g, layout, host);
}

void PrintMaze(const MazeOutputHost& host) {
    PrinterSetup setup;
    setup.MaxHorizontalResolution = kMaxPrintResolution;
    setup.MaxVerticalResolution = kMaxPrintResolution;
    const std::unique_ptr<QPrinter> printer =
        DesktopServices::Current().OpenPrinterDialog(setup, nullptr);
    if (!printer) return;
    const PrintedPageLayout layout = LayoutPrintedPage(printer->width(), printer->height());
    winTitle dialog;
    dialog.ShowModal(DefaultMazeTitle(host));
    // No painter has begun yet, so a cancelled title sends no page at all.
    if (dialog.Cancelled()) return;
    PainterGraphics g(*printer);
    DrawPrintedMazePage(g, layout, host, dialog.customTitle());
}
