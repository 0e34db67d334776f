#pragma once

class MazeOutputHost;

namespace output {

// Print dialog (capped at 300 dots per inch) first, title dialog second, then
// one page. Cancelling either sends nothing to the printer. Catches nothing.
void PrintMaze(const MazeOutputHost& window);

}  // namespace output
