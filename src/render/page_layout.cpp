#include "render/page_layout.h"

#include <algorithm>

namespace render {

MazePlacement FitMazeInBox(const PageBox& box, std::int64_t mazeWidth, std::int64_t mazeHeight) {
    const std::int64_t cellSize = std::min(box.width / mazeWidth, box.height / mazeHeight);
    return {cellSize, box.left + (box.width - cellSize * mazeWidth) / 2,
            box.top + (box.height - cellSize * mazeHeight) / 2};
}

std::int64_t CentredTextX(std::int64_t pageWidth, double textWidth) {
    return (pageWidth - static_cast<std::int64_t>(textWidth)) / 2;
}

TitledPageLayout LayoutPrintedPage(std::int64_t pageWidth, std::int64_t pageHeight) {
    const std::int64_t margin = pageWidth / 34;
    const std::int64_t captionFontSize = pageWidth / 76;
    // The margin grows with the width and the bands with the height, so on a
    // page lying on its side the texts, set a margin into the bands, would
    // reach into the maze. There each band keeps a caption's full size beyond
    // its text's baseline: more than the caption rises or the title descends.
    const std::int64_t band = std::max(pageHeight / 26, margin + captionFontSize);
    TitledPageLayout layout;
    layout.pageWidth = pageWidth;
    layout.pageHeight = pageHeight;
    layout.titleFontSize = pageWidth / 38;
    layout.titleBaseline = 2 * margin;
    layout.mazeBox = {margin, margin + band, pageWidth - 2 * margin,
                      pageHeight - 2 * margin - 2 * band};
    layout.captionFontSize = captionFontSize;
    layout.captionX = margin;
    layout.captionBaseline = pageHeight - 2 * margin;
    return layout;
}

}  // namespace render
