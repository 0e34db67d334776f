// From asking the main window for a maze to the repainted canvas: the
// generator, the solution finder, enabling the outputs, the immediate
// repaint of the canvas and the status line, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <memory>

#include "app/app.h"
#include "app/startup.h"
#include "app/win_main.h"
#include "platform/draw/desktop_canvas.h"
#include "platform/kit/custom_button.h"

namespace {

// Counts the canvas's paints, so that a run that paints nothing is no result.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return QObject::eventFilter(watched, event);
    }
};

// A shown main window, its first maze made, with the algorithm row set.
struct OpenWindow {
    explicit OpenWindow(int algorithmRow) : paints(*window.cnvMaze()) {
        window.show();
        QCoreApplication::processEvents();
        window.popAlgorithm()->setCurrentIndex(algorithmRow);
    }

    winMain window;
    PaintCounter paints;
};

// Runs `generate` once per iteration and checks that each one painted.
template <typename Generate>
void Measure(benchmark::State& state, OpenWindow& open, Generate generate) {
    const int paintsBefore = open.paints.count;
    for (auto _ : state) {
        generate();
        state.PauseTiming();
        // Whatever the generation posted is handled outside the measurement.
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    const auto painted = open.paints.count - paintsBefore;
    if (painted < state.iterations()) state.SkipWithError("the canvas was not repainted");
    state.counters["cells"] = static_cast<double>(open.window.Model().maze.size());
}

// GenerateMaze at a size set on the model: 200 x 200 is no preset row.
void GenerateMazeAtSize(benchmark::State& state) {
    OpenWindow open(static_cast<int>(state.range(0)));
    open.window.Model().mazeWidth = state.range(1);
    open.window.Model().mazeHeight = state.range(1);
    Measure(state, open, [&open] { open.window.GenerateMaze(); });
}

// The whole road of a press of Generate, with a preset size row.
void PressGenerate(benchmark::State& state) {
    OpenWindow open(static_cast<int>(state.range(0)));
    open.window.popSize()->setCurrentIndex(static_cast<int>(state.range(1)));
    Measure(state, open, [&open] { open.window.btnGenerate()->click(); });
}

// The four algorithm rows, each with the same second argument.
void Algorithms(benchmark::internal::Benchmark* benchmark, const char* secondName,
                std::int64_t second) {
    benchmark->ArgNames({"algorithm", secondName});
    for (std::int64_t row = 0; row < 4; ++row) benchmark->Args({row, second});
    benchmark->Unit(benchmark::kMillisecond)->MinTime(1.0);
}

BENCHMARK(GenerateMazeAtSize)->Apply([](auto* b) { Algorithms(b, "side", 200); });
// Row 3 is "Extra Large (80x80)".
BENCHMARK(PressGenerate)->Apply([](auto* b) { Algorithms(b, "sizeRow", 3); });

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VEKMAZE_OFFSCREEN_SCREENS);
    }
    benchmark::Initialize(&argc, argv);
    // The program's own start-up, up to its main window.
    EnableHighResolutionDrawing();
    App app(argc, argv);
    EarlyStartup(app);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
