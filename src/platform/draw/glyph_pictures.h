#pragma once

class QPainter;
class QPointF;
class QString;

namespace platform {

// Whether the painter draws through Qt's PDF engine, as PDF writers and
// printers do. It embeds fonts that have bitmaps but no outlines, such as the
// colour emoji font, and shows none of their glyphs.
bool DrawsTextAsPdf(const QPainter& painter);

// Draws one line of text in the painter's font and pen, its baseline
// starting at origin, as QPainter::drawText would place it: glyphs of fonts
// without outlines as pictures at their place and size, all others as text.
// Returns false, having drawn nothing, when no glyph of the text needs a
// picture.
bool DrawTextWithGlyphPictures(QPainter& painter, const QPointF& origin, const QString& text);

}  // namespace platform
