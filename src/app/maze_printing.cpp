#include "app/maze_printing.h"

#include <QPrinter>

#include "app/win_title.h"
#include "platform/desktop_services.h"
#include "platform/painter_graphics.h"
#include "render/maze_titles.h"
#include "render/page_layout.h"
#include "render/printed_page.h"

namespace output {

namespace {

constexpr int kMaxPrintResolution = 300;

}  // namespace

void PrintMaze(const render::MazeOutputHost& window) {
    platform::PrinterSetup setup;
    setup.MaxHorizontalResolution = kMaxPrintResolution;
    setup.MaxVerticalResolution = kMaxPrintResolution;
    const std::unique_ptr<QPrinter> printer =
        platform::DesktopServices::Current().OpenPrinterDialog(setup, nullptr);
    if (!printer) return;
    const render::TitledPageLayout layout =
        render::LayoutPrintedPage(printer->width(), printer->height());
    winTitle dialog;
    dialog.ShowModal(render::DefaultMazeTitle(window));
    // No painter has begun yet, so a cancelled title sends no page at all.
    if (dialog.Cancelled()) return;
    platform::PainterGraphics g(*printer);
    render::DrawPrintedMazePage(g, layout, window, dialog.customTitle());
}

}  // namespace output
