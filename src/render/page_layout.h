#pragma once

#include <cstdint>

// Where a maze of W x H cells goes inside a box of a page: the largest whole
// cell size that fits, and the maze's top-left corner, centred in the box.
struct MazePlacement {
    std::int64_t cellSize = 0;
    std::int64_t left = 0;
    std::int64_t top = 0;
};

// A rectangle of a page in the page's own units.
struct PageBox {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// Integer arithmetic, quotients truncated toward zero; any spare unit of an
// odd remainder goes to the right and bottom. Needs mazeWidth, mazeHeight > 0.
MazePlacement FitMazeInBox(const PageBox& box, std::int64_t mazeWidth, std::int64_t mazeHeight);

// The x at which a line of text of the measured width is centred on a page
// of the given width: negative when the text is wider than the page.
std::int64_t CentredTextX(std::int64_t pageWidth, double textWidth);

// The printed page scales with the surface the print dialog hands back.
struct PrintedPageLayout {
    std::int64_t margin = 0;
    std::int64_t band = 0;
    std::int64_t titleFontSize = 0;
    std::int64_t titleBaseline = 0;
    std::int64_t captionFontSize = 0;
    std::int64_t captionBaseline = 0;
    std::int64_t pageWidth = 0;
    PageBox mazeBox;
};

// The layout for a page surface of pageWidth x pageHeight units, each
// already truncated to a whole number.
PrintedPageLayout LayoutPrintedPage(std::int64_t pageWidth, std::int64_t pageHeight);
