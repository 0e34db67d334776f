#pragma once

#include <QString>

#include "maze/maze_model.h"

class QWidget;

// What the titles, the picture and PDF exports and printing need of the main
// window: its maze, the state of two of its controls and its status line.
class MazeOutputHost {
  public:
    virtual ~MazeOutputHost() = default;

    virtual const MazeModel& Model() const = 0;
    // The "Show Solution" check box's value at this moment.
    virtual bool ShowSolution() const = 0;
    // The text of the algorithm pop-up's selected row at this moment.
    virtual QString AlgorithmRowText() const = 0;
    virtual void SetStatusText(const QString& text) = 0;
    // The window that attached dialogs belong to.
    virtual QWidget* DialogParent() = 0;
};
