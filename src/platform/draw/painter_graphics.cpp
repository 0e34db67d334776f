#include "platform/draw/painter_graphics.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/draw/device_pixel_grid.h"
#include "platform/draw/glyph_pictures.h"
#include "platform/draw/whole_pixels.h"
#include "platform/runtime_exception.h"

namespace platform {

namespace {

// The pen whose horizontal and vertical lines between whole coordinates cover
// whole pixels: on a raster device with no scaling and a whole-pixel origin,
// exactly the pixels from a line's first point to its last, both included.
// Filling those rectangles costs a third of drawing the lines.
bool DrawsThinSquareCappedLines(const QPen& pen) {
    return pen.capStyle() == Qt::SquareCap && pen.widthF() <= 1;
}

// An opaque shape drawn twice looks as if drawn once unless its edges are
// blended or the composition mixes it with what lies beneath.
bool OpaqueOverdrawIsInvisible(const QPainter& painter) {
    const QPainter::CompositionMode mode = painter.compositionMode();
    return !painter.testRenderHint(QPainter::Antialiasing) &&
           (mode == QPainter::CompositionMode_SourceOver ||
            mode == QPainter::CompositionMode_Source);
}

}  // namespace

PainterGraphics::PainterGraphics(QPainter& painter)
    : PainterGraphics(painter, ownLines_, ownOvals_, PixelSnap::None) {}

PainterGraphics::PainterGraphics(QPainter& painter, LineBatch& lines, OvalBatch& ovals,
                                 PixelSnap snap)
    : painter_(painter), color_(painter.pen().color()), lines_(lines), ovals_(ovals), snap_(snap) {
    ResendPen();
}

PainterGraphics::PainterGraphics(QPaintDevice& device)
    : painter_(ownPainter_.emplace()), lines_(ownLines_), ovals_(ownOvals_) {
    if (!painter_.begin(&device)) {
        throw RuntimeException(QStringLiteral("The drawing surface could not be opened."));
    }
    color_ = painter_.pen().color();
    ResendPen();
}

// The PDF engine hears of the pen only when it changes, and until then strokes
// hairlines a tenth of a unit wide as filled outlines. Setting the same pen
// again gives its lines the pen's own width, and a far smaller page.
void PainterGraphics::ResendPen() {
    const QPen pen = painter_.pen();
    painter_.setPen(Qt::NoPen);
    painter_.setPen(pen);
}

PainterGraphics::~PainterGraphics() {
    Flush();
    if (ownPainter_) ownPainter_->end();
}

double PainterGraphics::Width() const {
    return painter_.device()->width();
}
double PainterGraphics::Height() const {
    return painter_.device()->height();
}

void PainterGraphics::SetDrawingColor(const QColor& color) {
    if (color == color_) return;
    Flush();
    color_ = color;
    // Only the colour changes: the pen keeps the width and style it has.
    QPen pen = painter_.pen();
    pen.setColor(color);
    painter_.setPen(pen);
    painter_.setBrush(color);
}

void PainterGraphics::SetFontName(const QString& name) {
    Flush();
    fontName_ = name;
}

void PainterGraphics::SetFontSize(double size) {
    Flush();
    fontSize_ = size;
}

void PainterGraphics::FillRectangle(double x, double y, double width, double height) {
    Flush();
    painter_.fillRect(QRectF(x, y, width, height), color_);
}

void PainterGraphics::DrawLine(double x1, double y1, double x2, double y2) {
    if (!gathering_ && !StartGathering()) {
        painter_.drawLine(QLineF(x1, y1, x2, y2));
        return;
    }
    lines_.Add(x1, y1, x2, y2);
}

// Everything that changes how lines look flushes the batch first, so the
// painter's state at its first line holds for all of them.
bool PainterGraphics::StartGathering() {
    FlushOvals();
    RestorePen();
    gathering_ = CanJoinLines();
    return gathering_;
}

void PainterGraphics::FillOval(double x, double y, double width, double height) {
    FlushLines();
    // Qt would draw the ellipse of the flipped rectangle instead.
    if (width <= 0 || height <= 0) return;
    // The pen stays away for a run of ovals, such as a solution's dots.
    if (!hiddenPen_) {
        hiddenPen_ = painter_.pen();
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(color_);
    }
    if (CanGatherOvals()) {
        ovals_.Add(x, y, width, height);
        return;
    }
    painter_.drawEllipse(QRectF(x, y, width, height));
}

// Ovals drawn on top of each other in an opaque colour look as if drawn once,
// so the batch may fill them in any order and all at once.
bool PainterGraphics::CanGatherOvals() const {
    return color_.alpha() == 255 && OpaqueOverdrawIsInvisible(painter_);
}

void PainterGraphics::FlushOvals() {
    if (ovals_.IsEmpty()) return;
    if (const std::optional<DevicePixelGrid> grid = SnapGrid()) {
        ovals_.Fill(painter_, *grid);
        return;
    }
    ovals_.Fill(painter_, color_);
}

// A painter that puts whole units on whole pixels already fills the same
// pixels, at no cost of placing them.
std::optional<DevicePixelGrid> PainterGraphics::SnapGrid() const {
    if (snap_ != PixelSnap::WholeDevicePixels || PaintsOnWholePixels(painter_)) {
        return std::nullopt;
    }
    return DevicePixelGrid::Of(painter_);
}

double PainterGraphics::TextWidth(const QString& text) const {
    return QFontMetricsF(Font(), painter_.device()).horizontalAdvance(text);
}

void PainterGraphics::DrawText(const QString& text, double x, double y, double /*wrapWidth*/,
                               bool /*condense*/) {
    Flush();
    painter_.setFont(Font());
    const QPointF origin(x, y);
    if (DrawsTextAsPdf(painter_) && DrawTextWithGlyphPictures(painter_, origin, text)) return;
    painter_.drawText(origin, text);
}

void PainterGraphics::Translate(double dx, double dy) {
    Flush();
    painter_.translate(dx, dy);
}

void PainterGraphics::DrawPicture(const QImage& image, double x, double y, double width,
                                  double height, double sourceX, double sourceY, double sourceWidth,
                                  double sourceHeight) {
    Flush();
    painter_.drawImage(QRectF(x, y, width, height), image,
                       QRectF(sourceX, sourceY, sourceWidth, sourceHeight));
}

void PainterGraphics::Flush() {
    FlushOvals();
    FlushLines();
    RestorePen();
}

void PainterGraphics::RestorePen() {
    if (!hiddenPen_) return;
    painter_.setPen(*hiddenPen_);
    hiddenPen_.reset();
}

void PainterGraphics::FlushLines() {
    gathering_ = false;
    if (lines_.IsEmpty()) return;
    const auto drawLines = [&](std::span<const QLineF> lines) {
        painter_.drawLines(lines.data(), static_cast<int>(lines.size()));
    };
    if (!DrawsThinSquareCappedLines(painter_.pen())) {
        lines_.TakeMerged(drawLines);
        return;
    }
    if (const std::optional<DevicePixelGrid> grid = SnapGrid()) {
        lines_.TakeMerged(drawLines, [&](std::span<QRect> rows) {
            grid->ToLinePixels(rows);
            const DrawingInDevicePixels inPixels(painter_, *grid);
            FillPixelRects(rows);
        });
        return;
    }
    if (!PaintsOnWholePixels(painter_)) {
        lines_.TakeMerged(drawLines);
        return;
    }
    lines_.TakeMerged(drawLines, [&](std::span<const QRect> rows) { FillPixelRects(rows); });
}

// Fills the rectangles in the pen's colour and leaves the pen and brush as
// they were.
void PainterGraphics::FillPixelRects(std::span<const QRect> rects) {
    const QPen pen = painter_.pen();
    const QBrush brush = painter_.brush();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(pen.color());
    painter_.drawRects(rects.data(), static_cast<int>(rects.size()));
    painter_.setPen(pen);
    painter_.setBrush(brush);
}

QFont PainterGraphics::Font() const {
    QFont font = NamedFont(fontName_);
    if (fontSize_ > 0) {
        // Qt sizes fonts in points; S points at the device's 72 / dpi makes the
        // text S device units tall.
        font.setPointSizeF(fontSize_ * 72.0 / painter_.device()->logicalDpiY());
    }
    return font;
}

// Joined lines cover exactly the pixels of their pieces, but a piece drawn
// twice is blended twice: only opaque, solid, aliased lines may be joined.
bool PainterGraphics::CanJoinLines() const {
    const QPen pen = painter_.pen();
    return pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern &&
           pen.color().alpha() == 255 && OpaqueOverdrawIsInvisible(painter_) &&
           painter_.combinedTransform().type() <= QTransform::TxScale;
}

}  // namespace platform
