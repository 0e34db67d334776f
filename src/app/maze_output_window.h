#pragma once

#include "render/maze_output_host.h"

class QString;
class QWidget;

namespace output {

// The main window as the save and print commands see it: what the pages
// draw from, plus the status line they report on and the window their
// attached dialogs belong to.
class MazeOutputWindow : public render::MazeOutputHost {
  public:
    virtual void SetStatusText(const QString& text) = 0;
    virtual QWidget* DialogParent() = 0;
};

}  // namespace output
