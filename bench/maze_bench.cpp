#include <benchmark/benchmark.h>

#include "maze/aldous_broder_generator.h"
#include "maze/kruskal_generator.h"
#include "maze/maze_model.h"
#include "maze/prims_generator.h"
#include "maze/random_source.h"
#include "maze/recursive_backtracker.h"
#include "maze/solution_finder.h"
#include "maze/xoshiro256.h"

namespace {

// One generation as the program makes it: a generator, then the solver with
// the memory it keeps, drawing from the production random source.
template <void (*Generator)(maze::MazeModel&)>
void GenerateAndSolve(benchmark::State& state) {
    maze::MazeModel model;
    model.mazeWidth = state.range(0);
    model.mazeHeight = state.range(0);
    maze::SolutionScratch scratch;
    for (auto _ : state) {
        Generator(model);
        maze::GenerateSolution(model, scratch);
        benchmark::DoNotOptimize(model.maze.data());
        benchmark::DoNotOptimize(model.solution);
    }
}

void SquareSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(20)->Arg(40)->Arg(80)->Arg(200)->Unit(benchmark::kMicrosecond);
}

// Draws from a fixed seed, so every run solves the same maze.
class SeededSource : public maze::RandomSource {
  public:
    std::int64_t InRange(std::int64_t min, std::int64_t max) override {
        return engine_.InRange(min, max);
    }

  private:
    maze::Xoshiro256StarStar engine_ = maze::Xoshiro256StarStar::FromSeed(20240601);
};

// One maze of the benchmark's size from the backtracker, whose long winding
// corridors make the search visit most of the grid.
maze::MazeModel SeededMaze(std::int64_t size) {
    maze::MazeModel model;
    model.mazeWidth = size;
    model.mazeHeight = size;
    SeededSource source;
    const maze::ScopedRandomSource scope(source);
    maze::GenerateMazeRecursive(model);
    return model;
}

// The solution finder alone, over and over on one maze: each search with
// memory of its own, as a one-off caller makes it.
void SolveOnly(benchmark::State& state) {
    maze::MazeModel model = SeededMaze(state.range(0));
    for (auto _ : state) {
        maze::GenerateSolution(model);
        benchmark::DoNotOptimize(model.solution);
    }
}

// The same with the search's memory kept from call to call, as the window
// keeps it.
void SolveOnlyKeepingScratch(benchmark::State& state) {
    maze::MazeModel model = SeededMaze(state.range(0));
    maze::SolutionScratch scratch;
    for (auto _ : state) {
        maze::GenerateSolution(model, scratch);
        benchmark::DoNotOptimize(model.solution);
    }
}

BENCHMARK(SolveOnly)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SolveOnlyKeepingScratch)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

BENCHMARK(GenerateAndSolve<maze::GenerateMazeRecursive>)
    ->Name("RecursiveBacktrack")
    ->Apply(SquareSizes);
BENCHMARK(GenerateAndSolve<maze::GenerateMazePrims>)->Name("Prims")->Apply(SquareSizes);
BENCHMARK(GenerateAndSolve<maze::GenerateMazeKruskal>)->Name("Kruskal")->Apply(SquareSizes);
BENCHMARK(GenerateAndSolve<maze::GenerateMazeAldousBroder>)
    ->Name("AldousBroder")
    ->Apply(SquareSizes);

}  // namespace

BENCHMARK_MAIN();
