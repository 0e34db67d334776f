#include "render/page_layout.h"

#include <algorithm>
#include <ranges>

namespace render {

MazePlacement FitMazeInBox(const PageBox& box, std::int64_t mazeWidth, std::int64_t mazeHeight) {
    const std::int64_t cellSize = std::min(box.width / mazeWidth, box.height / mazeHeight);
    return {cellSize, box.left + (box.width - cellSize * mazeWidth) / 2,
            box.top + (box.height - cellSize * mazeHeight) / 2};
}

std::int64_t CentredTextX(std::int64_t pageWidth, double textWidth) {
    return (pageWidth - static_cast<std::int64_t>(textWidth)) / 2;
}

namespace {

// The largest maze the program makes is 200 cells a side.
constexpr std::int64_t kLargestMazeSide = 200;
// The narrowest page whose fractions give the caption a font.
constexpr std::int64_t kNarrowestTextScale = 76;

// The printed page laid out with its margin, fonts and bands taken as the
// fractions of a page `scale` units wide. At the page's own width these are
// its true fractions; a smaller scale shrinks them all alike, while the maze
// box still spans the page's whole width between the margins.
TitledPageLayout LayoutPrintedPageAtScale(std::int64_t pageWidth, std::int64_t pageHeight,
                                          std::int64_t scale) {
    // A page too narrow for a unit of margin or font still gets one: a size
    // of nought would leave the far walls off the page or mean the default font.
    const std::int64_t margin = std::max<std::int64_t>(1, scale / 34);
    const std::int64_t captionFontSize = std::max<std::int64_t>(1, scale / 76);
    // The margin grows with the width and the bands with the height, so on a
    // page lying on its side the texts, set a margin into the bands, would
    // reach into the maze. There each band keeps a caption's full size beyond
    // its text's baseline: more than the caption rises or the title descends.
    const std::int64_t band = std::max(pageHeight / 26, margin + captionFontSize);
    TitledPageLayout layout;
    layout.pageWidth = pageWidth;
    layout.pageHeight = pageHeight;
    layout.titleFontSize = std::max<std::int64_t>(1, scale / 38);
    layout.titleBaseline = 2 * margin;
    layout.mazeBox = {margin, margin + band, std::max<std::int64_t>(0, pageWidth - 2 * margin),
                      std::max<std::int64_t>(0, pageHeight - 2 * margin - 2 * band)};
    layout.captionFontSize = captionFontSize;
    layout.captionX = margin;
    layout.captionBaseline = pageHeight - 2 * margin;
    return layout;
}

// The same shrunk for paper too short for its fractions. At the few units a
// font has there, the caption's ink fills its whole size, up to the row just
// below the box where a maze that fills the box draws its far wall: the box
// leaves that row free.
TitledPageLayout LayoutShrunkPrintedPage(std::int64_t pageWidth, std::int64_t pageHeight,
                                         std::int64_t scale) {
    TitledPageLayout layout = LayoutPrintedPageAtScale(pageWidth, pageHeight, scale);
    layout.mazeBox.height = std::max<std::int64_t>(0, layout.mazeBox.height - 1);
    return layout;
}

bool HoldsTheLargestMaze(const TitledPageLayout& layout) {
    return layout.mazeBox.height >= kLargestMazeSide;
}

}  // namespace

TitledPageLayout LayoutPrintedPage(std::int64_t pageWidth, std::int64_t pageHeight) {
    const TitledPageLayout fractions = LayoutPrintedPageAtScale(pageWidth, pageHeight, pageWidth);
    if (HoldsTheLargestMaze(fractions) || pageWidth <= kNarrowestTextScale) return fractions;
    // On paper much wider than tall the margin, fonts and bands, all taken
    // from the width, leave too little height for the maze or none at all.
    // There they shrink together, as little as lets the box hold a maze of
    // the largest size at one unit a cell, but never below a unit of font.
    const auto fits = [&](std::int64_t scale) {
        return HoldsTheLargestMaze(LayoutShrunkPrintedPage(pageWidth, pageHeight, scale));
    };
    // The smaller the scale, the taller the box: every scale fits up to some
    // point and none beyond it.
    const auto scales = std::views::iota(kNarrowestTextScale + 1, pageWidth);
    const auto tooLarge = std::ranges::partition_point(scales, fits);
    const std::int64_t scale = (tooLarge == scales.end() ? pageWidth : *tooLarge) - 1;
    return LayoutShrunkPrintedPage(pageWidth, pageHeight, scale);
}

}  // namespace render
