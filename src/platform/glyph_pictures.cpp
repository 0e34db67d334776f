#include "platform/glyph_pictures.h"

#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Pictures of glyphs are drawn this fine, or at the device's own resolution
// when it is finer.
constexpr double kPictureDotsPerInch = 600;

// TrueType outlines come with a glyph location table, CFF outlines with a
// table of their own; a font with neither has only bitmaps.
bool HasOutlines(const QRawFont& font) {
    return !font.fontTable("loca").isEmpty() || !font.fontTable("CFF ").isEmpty() ||
           !font.fontTable("CFF2").isEmpty();
}

bool HasOutlines(const QGlyphRun& run) {
    return HasOutlines(run.rawFont());
}

// One unwrapped line, left to right from its start in the painter's layout
// direction, as QPainter::drawText lays it out.
QTextLine LayOutLine(QTextLayout& layout, const QPainter& painter) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(painter.layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line;
}

// The box from the run's first glyph to the end of its last advance and from
// the font's ascent to its descent, with room for glyphs that reach past it.
QRectF RunBox(const QGlyphRun& run) {
    const QRawFont font = run.rawFont();
    const QList<QPointF> positions = run.positions();
    const QList<QPointF> advances = font.advancesForGlyphIndexes(run.glyphIndexes());
    double left = positions.front().x();
    double right = left;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        left = std::min(left, positions[i].x());
        right = std::max(right, positions[i].x() + advances[i].x());
    }
    const double baseline = positions.front().y();
    const QRectF box(QPointF(left, baseline - font.ascent()),
                     QPointF(right, baseline + font.descent()));
    const double room = font.pixelSize() / 4;
    return box.adjusted(-room, -room, room, room);
}

// The run drawn at `scale` times its size, its box's corner at the origin.
QGlyphRun ScaledRun(const QGlyphRun& run, const QPointF& corner, double scale) {
    QRawFont font = run.rawFont();
    font.setPixelSize(font.pixelSize() * scale);
    QList<QPointF> positions = run.positions();
    for (QPointF& position : positions) position = (position - corner) * scale;
    QGlyphRun scaled = run;
    scaled.setRawFont(font);
    scaled.setPositions(positions);
    return scaled;
}

double PictureScale(const QPainter& painter) {
    return std::max(1.0, kPictureDotsPerInch / painter.device()->logicalDpiY());
}

// A picture of the run drawn by the raster engine, which shows every kind of
// glyph, placed where the run's glyphs go.
void DrawRunAsPicture(QPainter& painter, const QPointF& lineOrigin, const QGlyphRun& run) {
    if (run.isEmpty()) return;
    const double scale = PictureScale(painter);
    const QRectF box = RunBox(run);
    const QSize pixels(static_cast<int>(std::ceil(box.width() * scale)),
                       static_cast<int>(std::ceil(box.height() * scale)));
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter picturePainter(&picture);
        picturePainter.setPen(painter.pen());
        picturePainter.drawGlyphRun(QPointF(0, 0), ScaledRun(run, box.topLeft(), scale));
    }
    const QRectF target(lineOrigin + box.topLeft(), QSizeF(pixels) / scale);
    // The PDF engine would store the picture as a JPEG, blurring its edges.
    const bool wasLossless = painter.testRenderHint(QPainter::LosslessImageRendering);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(target, picture);
    painter.setRenderHint(QPainter::LosslessImageRendering, wasLossless);
}

}  // namespace

bool DrawsTextAsPdf(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Pdf;
}

bool DrawTextWithGlyphPictures(QPainter& painter, const QPointF& origin, const QString& text) {
    QTextLayout layout(text, painter.font(), painter.device());
    const QTextLine line = LayOutLine(layout, painter);
    const QList<QGlyphRun> runs = line.glyphRuns();
    if (std::all_of(runs.begin(), runs.end(),
                    [](const QGlyphRun& run) { return HasOutlines(run); })) {
        return false;
    }
    // Glyph positions count from the line's top; the origin is on its baseline.
    const QPointF lineOrigin = origin - QPointF(0, line.ascent());
    for (const QGlyphRun& run : runs) {
        if (HasOutlines(run)) {
            painter.drawGlyphRun(lineOrigin, run);
        } else {
            DrawRunAsPicture(painter, lineOrigin, run);
        }
    }
    return true;
}

}  // namespace platform
