// The PDF page and the printed page of the default 40 x 40 maze under a title
// of colour emoji, from 40 of them to the most the title dialog takes. Only
// the emoji that land on the page are drawn, so the longest title should cost
// about what a short one does.
//
// "bytes" is the written file's size; "peakRssMB" is the process's peak
// resident memory, which tells one case's peak only when the case runs alone:
//   emoji_title_bench --benchmark_filter='BM_PdfPage/16383$'
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include "bench_maze_host.h"
#include "platform/draw/painter_graphics.h"
#include "platform/draw/pdf_document.h"
#include "render/maze_pdf.h"
#include "render/page_layout.h"
#include "render/printed_page.h"

namespace {

// Cheese wedges, one colour emoji of two UTF-16 units each.
QString CheeseTitle(benchmark::State& state) {
    return QStringLiteral("\U0001F9C0").repeated(static_cast<qsizetype>(state.range(0)));
}

// The printer the print dialog hands back when the user prints to a PDF
// file, capped at 300 dots an inch as printing caps it.
void PrintPage(const BenchMazeHost& host, const QString& title, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setFullPage(true);
    if (printer.resolution() > 300) printer.setResolution(300);
    const render::TitledPageLayout layout =
        render::LayoutPrintedPage(printer.width(), printer.height());
    platform::PainterGraphics g(printer);
    render::DrawPrintedMazePage(g, layout, host, title);
}

template <typename Write>
void RunPage(benchmark::State& state, const QString& name, Write write) {
    const BenchMazeHost host(40, 40, false);
    const QString title = CheeseTitle(state);
    const QTemporaryDir dir;
    const QString path = dir.filePath(name);
    for (auto _ : state) write(host, title, path);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
    state.counters["peakRssMB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

void BM_PdfPage(benchmark::State& state) {
    RunPage(state, "maze.pdf",
            [](const BenchMazeHost& host, const QString& title, const QString& path) {
                platform::PdfDocument document(render::kPdfPageWidth, render::kPdfPageHeight);
                render::ComposeMazePdf(document, host, title);
                document.Save(path);
            });
}

void BM_PrintedPage(benchmark::State& state) {
    RunPage(state, "printed.pdf", PrintPage);
}

// The argument is the number of emoji; 16 383 fill the title dialog's 32 767
// UTF-16 units.
BENCHMARK(BM_PdfPage)->ArgName("emoji")->Arg(40)->Arg(16383)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintedPage)->ArgName("emoji")->Arg(40)->Arg(16383)->Unit(benchmark::kMillisecond);

}  // namespace
