#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>
#include <optional>
#include <span>

#include "platform/draw/control_font.h"
#include "platform/draw/graphics.h"
#include "platform/draw/line_batch.h"
#include "platform/draw/oval_batch.h"

class QPaintDevice;

namespace platform {

class DevicePixelGrid;

// Whether lines and ovals keep to whole device pixels on a scaled screen.
enum class PixelSnap {
    // As the painter draws them: pictures, PDF pages and printed pages.
    None,
    // Lines of one thickness on the pixels nearest them, ovals of one size
    // alike: the canvas, whatever the screen's scale.
    WholeDevicePixels,
};

// The drawing surface over a QPainter, for a widget in its paint event, an
// image, a PDF page and a printer page alike. Lengths and font sizes are in
// the device's own units: pixels, points of a 72 dpi PDF page, printer dots.
//
// Runs of lines in one opaque colour are held back and drawn together, the
// pieces of one straight wall joined first; so are runs of ovals in one
// opaque colour. They reach the device before anything else is drawn or
// changed, on Flush() and at the end.
class PainterGraphics : public Graphics {
  public:
    // Draws with a painter that is already active, such as a widget's in its
    // paint event. Whoever uses that painter directly calls Flush() first.
    explicit PainterGraphics(QPainter& painter);
    // The same, gathering lines and ovals in batches that outlive this
    // surface: a canvas that keeps them for all its paints keeps their memory.
    PainterGraphics(QPainter& painter, LineBatch& lines, OvalBatch& ovals, PixelSnap snap);
    // Begins a painter of its own on the device and ends it when destroyed.
    // Throws RuntimeException when the device can't be drawn on.
    explicit PainterGraphics(QPaintDevice& device);
    ~PainterGraphics() override;

    PainterGraphics(const PainterGraphics&) = delete;
    PainterGraphics& operator=(const PainterGraphics&) = delete;

    double Width() const override;
    double Height() const override;

    QColor DrawingColor() const override { return color_; }
    void SetDrawingColor(const QColor& color) override;
    QString FontName() const override { return fontName_; }
    void SetFontName(const QString& name) override;
    double FontSize() const override { return fontSize_; }
    void SetFontSize(double size) override;

    void FillRectangle(double x, double y, double width, double height) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    // A width or height of zero or less draws nothing.
    void FillOval(double x, double y, double width, double height) override;

    double TextWidth(const QString& text) const override;
    // One line: no page of the program wraps or condenses its text, so the
    // wrap width and the flag change nothing. On PDF pages and printer pages,
    // glyphs of fonts without outlines, such as colour emoji, become pictures.
    void DrawText(const QString& text, double x, double y, double wrapWidth,
                  bool condense) override;

    void Translate(double dx, double dy) override;
    void DrawPicture(const QImage& image, double x, double y, double width, double height,
                     double sourceX, double sourceY, double sourceWidth,
                     double sourceHeight) override;

    // Draws the lines held back so far and gives the painter its pen back.
    void Flush();
    // The font that the current name and size stand for on this device.
    QFont Font() const;

  private:
    void ResendPen();
    bool StartGathering();
    void FlushLines();
    void FlushOvals();
    bool CanGatherOvals() const;
    void RestorePen();
    bool CanJoinLines() const;
    std::optional<DevicePixelGrid> SnapGrid() const;
    void FillPixelRects(std::span<const QRect> rects);

    std::optional<QPainter> ownPainter_;
    QPainter& painter_;
    QColor color_;
    QString fontName_ = SystemFontName;
    double fontSize_ = 0;
    LineBatch ownLines_;
    LineBatch& lines_;
    OvalBatch ownOvals_;
    OvalBatch& ovals_;
    PixelSnap snap_ = PixelSnap::None;
    // Lines go to the batch until the next flush.
    bool gathering_ = false;
    // The painter's pen while a run of ovals has it put away.
    std::optional<QPen> hiddenPen_;
};

}  // namespace platform
