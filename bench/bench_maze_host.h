#pragma once

#include <QString>
#include <cstdint>

#include "maze/maze_model.h"
#include "maze/recursive_backtracker.h"
#include "maze/solution_finder.h"
#include "render/maze_output_host.h"

// What the outputs read of the main window: a maze made by recursive
// backtracking, its solution, and the switch that shows it.
class BenchMazeHost : public render::MazeOutputHost {
  public:
    BenchMazeHost(std::int64_t width, std::int64_t height, bool showSolution)
        : showSolution_(showSolution) {
        model_.mazeWidth = width;
        model_.mazeHeight = height;
        maze::GenerateMazeRecursive(model_);
        maze::GenerateSolution(model_);
    }
    const maze::MazeModel& Model() const override { return model_; }
    bool ShowSolution() const override { return showSolution_; }
    QString AlgorithmRowText() const override { return QStringLiteral("Recursive Backtracking"); }

  private:
    maze::MazeModel model_;
    bool showSolution_;
};
