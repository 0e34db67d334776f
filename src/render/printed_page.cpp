/*
 * Draws the printed page by handing the print maze drawer to the shared titled-page routine.
 */
#include "render/printed_page.h"

#include "render/maze_renderer.h"
#include "render/titled_page.h"

namespace render {

void DrawPrintedMazePage(platform::Graphics& g, const TitledPageLayout& layout,
                         const MazeOutputHost& host, const QString& title) {
    DrawTitledMazePage(g, layout, host, title, DrawMazeForPrint);
}

}  // namespace render
