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

TitledPageLayout LayoutPrintedPage(std::int64_t pageWidth, std::int64_t pageHeight) {
    const std::int64_t margin = pageWidth / 34;
    const std::int64_t band = pageHeight / 26;
    TitledPageLayout layout;
    layout.pageWidth = pageWidth;
    layout.titleFontSize = pageWidth / 38;
    layout.titleBaseline = 2 * margin;
    layout.mazeBox = {margin, margin + band, pageWidth - 2 * margin,
                      pageHeight - 2 * margin - 2 * band};
    layout.captionFontSize = pageWidth / 76;
    layout.captionX = margin;
    layout.captionBaseline = pageHeight - 2 * margin;
    return layout;
}
