#pragma once

namespace output {

class MazeOutputWindow;

// The export: save dialog on its own, title dialog, the page, writing,
// reporting on the status line, and the viewer once the file is written.
void SaveMazeToPDF(MazeOutputWindow& window);

}  // namespace output
