#pragma once

#include <cstdint>

namespace render {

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

// A page with a title centred above the maze and a caption below it, in the
// page's own units.
struct TitledPageLayout {
    std::int64_t pageWidth = 0;
    std::int64_t pageHeight = 0;
    std::int64_t titleFontSize = 0;
    std::int64_t titleBaseline = 0;
    PageBox mazeBox;
    std::int64_t captionFontSize = 0;
    std::int64_t captionX = 0;
    std::int64_t captionBaseline = 0;
};

// The exported picture, 1600 x 1820 pixels with margins of 40.
inline constexpr TitledPageLayout kPictureLayout{1600, 1820, 28,  68, {40, 110, 1520, 1630},
                                                 12,   40,   1780};
// The PDF page, 612 x 792 points with margins of 18.
inline constexpr TitledPageLayout kPdfPageLayout{612, 792, 16, 36, {18, 48, 576, 696}, 8, 54, 756};

// The printed page scales with the surface the print dialog hands back, of
// pageWidth x pageHeight units, each already truncated to a whole number.
// On paper too short for its fractions the margin, fonts and bands shrink
// until the maze box holds the largest maze at one unit a cell.
TitledPageLayout LayoutPrintedPage(std::int64_t pageWidth, std::int64_t pageHeight);

}  // namespace render
