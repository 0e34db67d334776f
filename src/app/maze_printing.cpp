#include "app/maze_printing.h"

#include <QPrinter>
#include <functional>

#include "app/win_title.h"
#include "platform/desktop/desktop_services.h"
#include "platform/draw/painter_graphics.h"
#include "platform/files/atomic_file.h"
#include "platform/files/print_into_memory.h"
#include "platform/runtime_exception.h"
#include "render/maze_titles.h"
#include "render/page_layout.h"
#include "render/printed_page.h"

namespace output {

namespace {

constexpr int kMaxPrintResolution = 300;

using PrintPage = std::function<void(QPrinter&)>;

// A page printed to a file is written like every save: whole or not at all,
// with the old file kept and the reason shown when it can't be.
void PrintToFile(QPrinter& printer, const PrintPage& printPage) {
    const QString file = printer.outputFileName();
    const QByteArray document = platform::PrintIntoMemory(printer, printPage);
    try {
        platform::WriteFileAtomically(file, document);
    } catch (const platform::RuntimeException& failure) {
        platform::DesktopServices::Current().ShowMessageBox(QStringLiteral("Error printing: ") +
                                                            failure.Message());
    }
}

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
    const PrintPage printPage = [&](QPrinter& device) {
        platform::PainterGraphics g(device);
        render::DrawPrintedMazePage(g, layout, window, dialog.customTitle());
    };
    if (printer->outputFileName().isEmpty()) {
        printPage(*printer);
    } else {
        PrintToFile(*printer, printPage);
    }
}

}  // namespace output
