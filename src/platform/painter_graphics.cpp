#include "platform/painter_graphics.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QTextLayout>
#include <QTextOption>
#include <vector>

#include "platform/runtime_exception.h"

PainterGraphics::PainterGraphics(QPainter& painter)
    : painter_(painter), color_(painter.pen().color()) {
    ResendPen();
}

PainterGraphics::PainterGraphics(QPaintDevice& device) : painter_(ownPainter_.emplace()) {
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
    // Everything that changes how lines look flushes the batch first, so the
    // painter's state at its first line holds for all of them.
    if (lines_.IsEmpty()) joinLines_ = CanJoinLines();
    if (!joinLines_) {
        painter_.drawLine(QLineF(x1, y1, x2, y2));
        return;
    }
    lines_.Add(QLineF(x1, y1, x2, y2));
}

void PainterGraphics::FillOval(double x, double y, double width, double height) {
    Flush();
    // Qt would draw the ellipse of the flipped rectangle instead.
    if (width <= 0 || height <= 0) return;
    const QPen pen = painter_.pen();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(color_);
    painter_.drawEllipse(QRectF(x, y, width, height));
    painter_.setPen(pen);
}

double PainterGraphics::TextWidth(const QString& text) const {
    return QFontMetricsF(Font(), painter_.device()).horizontalAdvance(text);
}

void PainterGraphics::DrawText(const QString& text, double x, double y, double wrapWidth,
                               bool /*condense*/) {
    Flush();
    if (wrapWidth > 0) {
        DrawWrapped(text, x, y, wrapWidth);
        return;
    }
    painter_.setFont(Font());
    painter_.drawText(QPointF(x, y), text);
}

void PainterGraphics::DrawWrapped(const QString& text, double x, double y, double wrapWidth) {
    QTextLayout layout(text, Font(), painter_.device());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrapWidth);
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout.endLayout();
    if (layout.lineCount() == 0) return;
    layout.draw(&painter_, QPointF(x, y - layout.lineAt(0).ascent()));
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
    if (lines_.IsEmpty()) return;
    const std::vector<QLineF> merged = lines_.TakeMerged();
    painter_.drawLines(merged.data(), static_cast<int>(merged.size()));
}

QFont PainterGraphics::Font() const {
    QFont font = QGuiApplication::font();
    if (fontName_ != QStringLiteral("System")) font.setFamilies({fontName_});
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
    const QPainter::CompositionMode mode = painter_.compositionMode();
    return pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern &&
           pen.color().alpha() == 255 && !painter_.testRenderHint(QPainter::Antialiasing) &&
           (mode == QPainter::CompositionMode_SourceOver ||
            mode == QPainter::CompositionMode_Source) &&
           painter_.worldTransform().type() <= QTransform::TxScale;
}
