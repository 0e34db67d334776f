#include "render/page_layout.h"

#include <algorithm>

MazePlacement FitMazeInBox(const PageBox& box, std::int64_t mazeWidth, std::int64_t mazeHeight) {
    const std::int64_t cellSize = std::min(box.width / mazeWidth, box.height / mazeHeight);
    return {cellSize, box.left + (box.width - cellSize * mazeWidth) / 2,
            box.top + (box.height - cellSize * mazeHeight) / 2};
}

std::int64_t CentredTextX(std::int64_t pageWidth, double textWidth) {
    return (pageWidth - static_cast<std::int64_t>(textWidth)) / 2;
}

PrintedPageLayout LayoutPrintedPage(std::int64_t pageWidth, std::int64_t pageHeight) {
    PrintedPageLayout layout;
    const std::int64_t m = pageWidth / 34;
    layout.margin = m;
    layout.band = pageHeight / 26;
    layout.titleFontSize = pageWidth / 38;
    layout.titleBaseline = 2 * m;
    layout.captionFontSize = pageWidth / 76;
    layout.captionBaseline = pageHeight - 2 * m;
    layout.pageWidth = pageWidth;
    layout.mazeBox = {m, m + layout.band, pageWidth - 2 * m, pageHeight - 2 * m - 2 * layout.band};
    return layout;
}
