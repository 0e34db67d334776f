#pragma once

#include <QString>

namespace platform {
class Graphics;
}  // namespace platform

namespace render {

class MazeOutputHost;
struct TitledPageLayout;

// Draws the printed page onto a surface laid out by LayoutPrintedPage: the
// title centred at the top (an empty one shows nothing), the maze and the
// caption. Nothing else is painted.
void DrawPrintedMazePage(platform::Graphics& g, const TitledPageLayout& layout,
                         const MazeOutputHost& host, const QString& title);

}  // namespace render
