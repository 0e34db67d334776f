// The three file outputs of a 200 x 200 maze, from the confirmed title to the
// closed file: rendering, encoding and the atomic write.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>

#include "bench_maze_host.h"
#include "platform/draw/pdf_document.h"
#include "render/maze_pdf.h"
#include "render/maze_picture.h"

namespace {

// One fixed title for every output and every run, so the results differ only by format and by the
// solution flag.
const QString kTitle = QStringLiteral("Vek Maze - 200x200 (Recursive Backtracking)");

// The host is built once per case, outside the timed loop, so neither generation nor solving is
// timed. Each iteration rewrites one file in a temporary directory that is removed on return. The
// counters read what the last iteration left.
template <typename Write>
void RunExport(benchmark::State& state, const QString& name, Write write) {
    const BenchMazeHost host(200, 200, state.range(0) != 0);
    const QTemporaryDir dir;
    const QString path = dir.filePath(name);
    for (auto _ : state) write(host, path);
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
    // Counts the solution's cells even when the flag hides them, because the host always solves.
    state.counters["pathCells"] = static_cast<double>(
        std::count(host.Model().solution.begin(), host.Model().solution.end(), true));
}

void BM_SavePng200x200(benchmark::State& state) {
    RunExport(state, "maze.png", [](const BenchMazeHost& host, const QString& path) {
        render::WriteMazePicture(host, kTitle, path, platform::PictureFormat::PNG, -1);
    });
}

void BM_SaveJpeg200x200(benchmark::State& state) {
    RunExport(state, "maze.jpg", [](const BenchMazeHost& host, const QString& path) {
        // Besides format and extension, this case differs from the PNG one only in its last
        // argument, 80 against -1.
        render::WriteMazePicture(host, kTitle, path, platform::PictureFormat::JPEG, 80);
    });
}

void BM_SavePdf200x200(benchmark::State& state) {
    RunExport(state, "maze.pdf", [](const BenchMazeHost& host, const QString& path) {
        platform::PdfDocument document(render::kPdfPageWidth, render::kPdfPageHeight);
        render::ComposeMazePdf(document, host, kTitle);
        document.Save(path);
    });
}

// The argument is the show-solution flag: the red dots add to every output.
BENCHMARK(BM_SavePng200x200)->ArgName("solution")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveJpeg200x200)->ArgName("solution")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePdf200x200)->ArgName("solution")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
