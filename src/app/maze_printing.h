#pragma once

namespace render {
class MazeOutputHost;
}  // namespace render

namespace output {

// Print dialog (capped at 300 dots per inch) first, title dialog second, then
// one page. Cancelling either sends nothing to the printer. Catches nothing.
void PrintMaze(const render::MazeOutputHost& window);

}  // namespace output
