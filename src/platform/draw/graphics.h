#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace platform {

// One drawing surface for the canvas, an off-screen picture, a PDF page and a
// printer page. Coordinates and sizes are in the surface's own units (points,
// pixels or printer dots); font sizes too.
class Graphics {
  public:
    virtual ~Graphics() = default;

    virtual double Width() const = 0;
    virtual double Height() const = 0;

    virtual QColor DrawingColor() const = 0;
    virtual void SetDrawingColor(const QColor& color) = 0;
    virtual QString FontName() const = 0;
    virtual void SetFontName(const QString& name) = 0;
    virtual double FontSize() const = 0;
    virtual void SetFontSize(double size) = 0;

    virtual void FillRectangle(double x, double y, double width, double height) = 0;
    // A line drawn with the surface's default pen, which nothing changes.
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    // Fills the ellipse inscribed in the rectangle.
    virtual void FillOval(double x, double y, double width, double height) = 0;

    // Width of the text in the current font.
    virtual double TextWidth(const QString& text) const = 0;
    // Text with its baseline at y. A wrapWidth of 0 draws one unwrapped line.
    virtual void DrawText(const QString& text, double x, double y, double wrapWidth,
                          bool condense) = 0;

    // Moves the origin by (dx, dy).
    virtual void Translate(double dx, double dy) = 0;
    // Draws the source rectangle of the image scaled into the destination rectangle.
    virtual void DrawPicture(const QImage& image, double x, double y, double width, double height,
                             double sourceX, double sourceY, double sourceWidth,
                             double sourceHeight) = 0;
};

}  // namespace platform
