#pragma once

namespace render {
class MazeOutputHost;
}  // namespace render

namespace output {

// Print dialog (capped at 300 dots per inch) first, title dialog second, then
// one page. Cancelling either sends nothing to the printer. A page printed to
// a file is written whole or not at all, and a failure to write it is shown in
// a message box; otherwise catches nothing.
void PrintMaze(const render::MazeOutputHost& window);

}  // namespace output
