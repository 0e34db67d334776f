#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "app/maze_output_window.h"

// The main window as the outputs see it: a maze, the two controls they read,
// a status line that keeps every text it was given, and a window to attach
// dialogs to.
class FakeOutputHost : public output::MazeOutputWindow {
  public:
    explicit FakeOutputHost(maze::MazeModel model, QString rowText = "Recursive Backtracking")
        : model_(std::move(model)), rowText_(std::move(rowText)) {}

    maze::MazeModel& MutableModel() { return model_; }
    void SetShowSolution(bool value) { showSolution_ = value; }
    void SetAlgorithmRowText(const QString& text) { rowText_ = text; }
    const QStringList& StatusHistory() const { return statusHistory_; }
    QString Status() const { return status_; }
    QWidget& Window() { return window_; }

    const maze::MazeModel& Model() const override { return model_; }
    bool ShowSolution() const override { return showSolution_; }
    QString AlgorithmRowText() const override { return rowText_; }
    void SetStatusText(const QString& text) override {
        status_ = text;
        statusHistory_.append(text);
    }
    QWidget* DialogParent() override { return &window_; }

  private:
    maze::MazeModel model_;
    QString rowText_;
    bool showSolution_ = false;
    QString status_ = "Ready to generate maze...";
    QStringList statusHistory_;
    QWidget window_;
};
