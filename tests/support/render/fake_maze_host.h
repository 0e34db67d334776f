#pragma once

#include <QString>
#include <utility>

#include "maze/maze_model.h"
#include "render/maze_output_host.h"

// The main window as the pages read it: a maze, the "Show Solution" switch and
// the algorithm pop-up's row, each set by the test. `Host` is the interface it
// stands in for, so that a stand-in of a wider window can build on this one.
template <typename Host = render::MazeOutputHost>
class FakeMazeHostOf : public Host {
  public:
    explicit FakeMazeHostOf(maze::MazeModel model, QString rowText = "Recursive Backtracking")
        : model_(std::move(model)), rowText_(std::move(rowText)) {}

    maze::MazeModel& MutableModel() { return model_; }
    void SetShowSolution(bool value) { showSolution_ = value; }
    void SetAlgorithmRowText(const QString& text) { rowText_ = text; }

    const maze::MazeModel& Model() const override { return model_; }
    bool ShowSolution() const override { return showSolution_; }
    QString AlgorithmRowText() const override { return rowText_; }

  private:
    maze::MazeModel model_;
    QString rowText_;
    bool showSolution_ = false;
};

using FakeMazeHost = FakeMazeHostOf<>;
