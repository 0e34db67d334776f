/*
 * Builds a solved maze for tests, the same one for the same size, algorithm and seed. The seeded
 * source is installed for the whole build, so every random choice made by the generator draws from
 * it, and the solution is found afterwards on the finished maze.
 */
#include "support/render/generated_mazes.h"

#include "maze/aldous_broder_generator.h"
#include "maze/kruskal_generator.h"
#include "maze/prims_generator.h"
#include "maze/random_source.h"
#include "maze/recursive_backtracker.h"
#include "maze/solution_finder.h"
#include "support/render/seeded_random_source.h"

namespace {

// Each case hands the model to its generator; the model's size must be set before this call.
void Generate(maze::MazeModel& model, MazeAlgorithm algorithm) {
    switch (algorithm) {
        case MazeAlgorithm::Recursive:
            return maze::GenerateMazeRecursive(model);
        case MazeAlgorithm::Prims:
            return maze::GenerateMazePrims(model);
        case MazeAlgorithm::Kruskal:
            return maze::GenerateMazeKruskal(model);
        case MazeAlgorithm::AldousBroder:
            return maze::GenerateMazeAldousBroder(model);
    }
}

}  // namespace

maze::MazeModel GeneratedMaze(std::int64_t width, std::int64_t height, MazeAlgorithm algorithm,
                              std::uint32_t seed) {
    SeededRandomSource source(seed);
    // The scope holds the seeded source until the function returns, through both generation and
    // solving.
    const maze::ScopedRandomSource scope(source);
    maze::MazeModel model;
    model.mazeWidth = width;
    model.mazeHeight = height;
    Generate(model, algorithm);
    // Runs after generation, because the solution is found in the finished passages.
    maze::GenerateSolution(model);
    return model;
}
