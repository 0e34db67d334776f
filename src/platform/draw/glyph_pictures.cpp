#include "platform/draw/glyph_pictures.h"

#include <QGlyphRun>
#include <QHash>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// Pictures of glyphs are drawn this fine, or at the device's own resolution
// when it is finer.
constexpr double kPictureDotsPerInch = 600;

// Colour bitmaps come in Google's CBDT table, located by CBLC, or Apple's
// sbix; the PDF engine shows neither, even where the font has outlines too.
// The small location table stands for CBDT, which holds every bitmap.
bool HasColourBitmaps(const QRawFont& font) {
    return !font.fontTable("CBLC").isEmpty() || !font.fontTable("sbix").isEmpty();
}

// Which of the run's glyphs the PDF engine can't show: all of a font of
// colour bitmaps, and any other glyph with ink but no outline. Whether the
// outline is TrueType, CFF, Type 1 or another format is the engine's concern.
std::vector<bool> GlyphsNeedingPictures(const QGlyphRun& run) {
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    if (HasColourBitmaps(font)) return std::vector<bool>(glyphs.size(), true);
    QHash<quint32, bool> known;
    std::vector<bool> needed;
    needed.reserve(glyphs.size());
    for (const quint32 glyph : glyphs) {
        auto found = known.constFind(glyph);
        if (found == known.cend()) {
            found = known.insert(
                glyph, font.pathForGlyph(glyph).isEmpty() && !font.boundingRect(glyph).isEmpty());
        }
        needed.push_back(*found);
    }
    return needed;
}

// One unwrapped line, left to right from its start in the painter's layout
// direction, as QPainter::drawText lays it out. The shaped glyphs are kept
// for glyphRuns(): shaping colour emoji decodes each one's bitmap.
QTextLine LayOutLine(QTextLayout& layout, const QPainter& painter) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(painter.layoutDirection());
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line;
}

// The run with only the given glyphs, each at its position.
QGlyphRun Subrun(const QGlyphRun& run, const QList<quint32>& glyphs,
                 const QList<QPointF>& positions) {
    QGlyphRun subrun = run;
    subrun.setGlyphIndexes(glyphs);
    subrun.setPositions(positions);
    // Measured anew from the glyphs it keeps.
    subrun.setBoundingRect(QRectF());
    return subrun;
}

// Room around a glyph for ink that reaches past its advance and the font's
// ascent and descent.
double Room(const QRawFont& font) {
    return font.pixelSize() / 4;
}

// What drawing a glyph covers, relative to its position: its advance from
// the font's ascent to its descent, and its ink where that reaches further.
struct GlyphExtent {
    double advance = 0;
    QRectF ink;
};

// The extent of each of the run's glyphs. The font is asked once for each
// distinct glyph: a font of colour bitmaps decodes a glyph's bitmap to answer.
std::vector<GlyphExtent> GlyphExtents(const QGlyphRun& run) {
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    QList<quint32> distinct = glyphs;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    const QList<QPointF> advances = font.advancesForGlyphIndexes(distinct);
    QHash<quint32, GlyphExtent> known;
    for (qsizetype i = 0; i < distinct.size(); ++i) {
        const QRectF line(0, -font.ascent(), advances[i].x(), font.ascent() + font.descent());
        known.insert(distinct[i], {advances[i].x(), font.boundingRect(distinct[i]).united(line)});
    }
    std::vector<GlyphExtent> extents;
    extents.reserve(glyphs.size());
    for (const quint32 glyph : glyphs) extents.push_back(known.value(glyph));
    return extents;
}

// The box from the run's first glyph to the end of its last advance and from
// the font's ascent to its descent, with room for glyphs that reach past it.
QRectF RunBox(const QGlyphRun& run, const std::vector<GlyphExtent>& extents) {
    const QRawFont font = run.rawFont();
    const QList<QPointF> positions = run.positions();
    double left = positions.front().x();
    double right = left;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        left = std::min(left, positions[i].x());
        right = std::max(right, positions[i].x() + extents[static_cast<std::size_t>(i)].advance);
    }
    const double baseline = positions.front().y();
    const QRectF box(QPointF(left, baseline - font.ascent()),
                     QPointF(right, baseline + font.descent()));
    const double room = Room(font);
    return box.adjusted(-room, -room, room, room);
}

// The glyphs of the run whose drawing may fall inside the area, in line
// coordinates.
QGlyphRun GlyphsReaching(const QGlyphRun& run, const std::vector<GlyphExtent>& extents,
                         const QRectF& area) {
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    const double room = Room(run.rawFont());
    QList<quint32> reaching;
    QList<QPointF> reachingPositions;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const QRectF covered = extents[static_cast<std::size_t>(i)]
                                   .ink.translated(positions[i])
                                   .adjusted(-room, -room, room, room);
        if (!covered.intersects(area)) continue;
        reaching.append(glyphs[i]);
        reachingPositions.append(positions[i]);
    }
    return Subrun(run, reaching, reachingPositions);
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

// What of the painter's surface can be seen, in its logical coordinates: the
// whole page, margins included, within the clip where there is one.
QRectF VisibleArea(const QPainter& painter) {
    QPaintDevice* device = painter.device();
    QRectF page(0, 0, device->width(), device->height());
    if (const auto* paged = dynamic_cast<const QPagedPaintDevice*>(device)) {
        const int dotsPerInch = device->logicalDpiX();
        const QPageLayout layout = paged->pageLayout();
        page = QRectF(layout.fullRectPixels(dotsPerInch))
                   .translated(-layout.paintRectPixels(dotsPerInch).topLeft());
    }
    QRectF visible = painter.deviceTransform().inverted().mapRect(page);
    if (painter.hasClipping()) visible &= painter.clipBoundingRect();
    return visible;
}

// A picture of the run drawn by the raster engine, which shows every kind of
// glyph, placed where the run's glyphs go. Only the part of the run that can
// be seen is drawn, on the dots it would take in a picture of the whole run,
// so that a title far wider than the page costs no more than the page.
void DrawRunAsPicture(QPainter& painter, const QPointF& lineOrigin, const QGlyphRun& run) {
    if (run.isEmpty()) return;
    const double scale = PictureScale(painter);
    const std::vector<GlyphExtent> extents = GlyphExtents(run);
    const QRectF box = RunBox(run, extents);
    const QSize wholePixels(static_cast<int>(std::ceil(box.width() * scale)),
                            static_cast<int>(std::ceil(box.height() * scale)));
    // The dots of the whole run's picture that fall on the visible area.
    const QRectF visible = VisibleArea(painter).translated(-lineOrigin - box.topLeft());
    const QRect dots = QRect(QPoint(static_cast<int>(std::floor(visible.left() * scale)),
                                    static_cast<int>(std::floor(visible.top() * scale))),
                             QPoint(static_cast<int>(std::ceil(visible.right() * scale)) - 1,
                                    static_cast<int>(std::ceil(visible.bottom() * scale)) - 1)) &
                       QRect(QPoint(0, 0), wholePixels);
    if (dots.isEmpty()) return;
    const QRectF shown(box.topLeft() + QPointF(dots.topLeft()) / scale,
                       QSizeF(dots.size()) / scale);
    QImage picture(dots.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter picturePainter(&picture);
        picturePainter.setPen(painter.pen());
        picturePainter.translate(-dots.topLeft());
        picturePainter.drawGlyphRun(
            QPointF(0, 0), ScaledRun(GlyphsReaching(run, extents, shown), box.topLeft(), scale));
    }
    const QRectF target(lineOrigin + shown.topLeft(), shown.size());
    // The PDF engine would store the picture as a JPEG, blurring its edges.
    const bool wasLossless = painter.testRenderHint(QPainter::LosslessImageRendering);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(target, picture);
    painter.setRenderHint(QPainter::LosslessImageRendering, wasLossless);
}

// Draws the run's glyphs in stretches: as text where the PDF engine shows
// them, as pictures where it doesn't.
void DrawRun(QPainter& painter, const QPointF& lineOrigin, const QGlyphRun& run,
             const std::vector<bool>& needsPicture) {
    const qsizetype count = static_cast<qsizetype>(needsPicture.size());
    for (qsizetype first = 0; first < count;) {
        qsizetype last = first + 1;
        while (last < count && needsPicture[last] == needsPicture[first]) ++last;
        const QGlyphRun stretch = first == 0 && last == count
                                      ? run
                                      : Subrun(run, run.glyphIndexes().mid(first, last - first),
                                               run.positions().mid(first, last - first));
        if (needsPicture[first]) {
            DrawRunAsPicture(painter, lineOrigin, stretch);
        } else {
            painter.drawGlyphRun(lineOrigin, stretch);
        }
        first = last;
    }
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
    std::vector<std::vector<bool>> needsPicture;
    needsPicture.reserve(runs.size());
    for (const QGlyphRun& run : runs) needsPicture.push_back(GlyphsNeedingPictures(run));
    if (std::none_of(needsPicture.begin(), needsPicture.end(), [](const std::vector<bool>& run) {
            return std::find(run.begin(), run.end(), true) != run.end();
        })) {
        return false;
    }
    // Glyph positions count from the line's top; the origin is on its baseline.
    const QPointF lineOrigin = origin - QPointF(0, line.ascent());
    for (qsizetype i = 0; i < runs.size(); ++i) {
        DrawRun(painter, lineOrigin, runs[i], needsPicture[static_cast<std::size_t>(i)]);
    }
    return true;
}

}  // namespace platform
