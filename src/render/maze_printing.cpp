/*
 * Prints the maze: the printer dialog, capped at 300 dots per inch each way, hands back a printer,
 * the page is laid out from its size, and a title dialog prefilled with the default title runs
 * before anything is drawn. Title, maze and caption are then drawn through graphics made on the
 * printer.
 */
#include "render/maze_printing.h"

#include <QPrinter>

#include "platform/desktop_services.h"
#include "platform/painter_graphics.h"
#include "render/maze_output_host.h"
#include "render/maze_renderer.h"
#include "render/maze_titles.h"
#include "render/page_layout.h"
#include "render/titled_page.h"
#include "render/win_title.h"

namespace {

// The layout scales with the printer's page size in device units, so this cap bounds that size.
constexpr int kMaxPrintResolution = 300;

}  // namespace

void DrawPrintedMazePage(Graphics& g, const TitledPageLayout& layout, const MazeOutputHost& host,
                         const QString& title) {
    DrawTitledMazePage(g, layout, host, title, DrawMazeForPrint);
}

void PrintMaze(const MazeOutputHost& host) {
    PrinterSetup setup;
    setup.MaxHorizontalResolution = kMaxPrintResolution;
    setup.MaxVerticalResolution = kMaxPrintResolution;
    const std::unique_ptr<QPrinter> printer =
        DesktopServices::Current().OpenPrinterDialog(setup, nullptr);
    // No printer means the dialog was left; nothing further happens.
    if (!printer) return;
    const TitledPageLayout layout = LayoutPrintedPage(printer->width(), printer->height());
    winTitle dialog;
    dialog.ShowModal(DefaultMazeTitle(host));
    // No painter has begun yet, so a cancelled title sends no page at all.
    if (dialog.Cancelled()) return;
    PainterGraphics g(*printer);
    // The title is the one the user typed; the caption below the maze still carries the default
    // title.
    DrawPrintedMazePage(g, layout, host, dialog.customTitle());
}
