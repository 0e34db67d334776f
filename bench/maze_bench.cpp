#include <benchmark/benchmark.h>

#include "maze/aldous_broder_generator.h"
#include "maze/kruskal_generator.h"
#include "maze/maze_model.h"
#include "maze/prims_generator.h"
#include "maze/recursive_backtracker.h"
#include "maze/solution_finder.h"

namespace {

// One generation as the program makes it: a generator, then the solver,
// drawing from the production random source.
template <void (*Generator)(MazeModel&)>
void GenerateAndSolve(benchmark::State& state) {
    MazeModel model;
    model.mazeWidth = state.range(0);
    model.mazeHeight = state.range(0);
    for (auto _ : state) {
        Generator(model);
        GenerateSolution(model);
        benchmark::DoNotOptimize(model.maze.data());
        benchmark::DoNotOptimize(model.solution);
    }
}

void SquareSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(20)->Arg(40)->Arg(80)->Arg(200)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(GenerateAndSolve<GenerateMazeRecursive>)->Name("RecursiveBacktrack")->Apply(SquareSizes);
BENCHMARK(GenerateAndSolve<GenerateMazePrims>)->Name("Prims")->Apply(SquareSizes);
BENCHMARK(GenerateAndSolve<GenerateMazeKruskal>)->Name("Kruskal")->Apply(SquareSizes);
BENCHMARK(GenerateAndSolve<GenerateMazeAldousBroder>)->Name("AldousBroder")->Apply(SquareSizes);

}  // namespace

BENCHMARK_MAIN();
