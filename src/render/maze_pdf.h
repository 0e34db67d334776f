#pragma once

#include <QString>

#include "render/page_layout.h"

namespace platform {
class Graphics;
class PdfDocument;
}  // namespace platform

namespace render {

class MazeOutputHost;

inline constexpr double kPdfPageWidth = kPdfPageLayout.pageWidth;
inline constexpr double kPdfPageHeight = kPdfPageLayout.pageHeight;

// Draws the page onto a surface of 612 x 792 points: the title centred at
// the top (an empty one shows nothing), the maze and the caption.
void DrawMazePdfPage(platform::Graphics& g, const MazeOutputHost& host, const QString& title);

// Sets the document's Title and Author and draws the page on it.
void ComposeMazePdf(platform::PdfDocument& document, const MazeOutputHost& host,
                    const QString& title);

}  // namespace render
