#pragma once

#include <QString>

#include "maze/maze_model.h"

namespace render {

// What drawing a titled maze page needs of the main window: its maze and the
// state of two of its controls, read at the moment they are needed.
class MazeOutputHost {
  public:
    virtual ~MazeOutputHost() = default;

    virtual const maze::MazeModel& Model() const = 0;
    // The "Show Solution" check box's value at this moment.
    virtual bool ShowSolution() const = 0;
    // The text of the algorithm pop-up's selected row at this moment.
    virtual QString AlgorithmRowText() const = 0;
};

}  // namespace render
