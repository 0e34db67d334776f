#pragma once

#include "platform/draw/graphics.h"

// Which part of a page's drawing a LayerGraphics lets through.
enum class PageLayer { Text, Shapes };

// Passes a page's drawing on to another surface but keeps only its text or
// only its shapes (fills, lines, ovals and pictures). Drawn as two layers,
// text that a later shape would cover still shows where it fell.
class LayerGraphics : public platform::Graphics {
  public:
    LayerGraphics(platform::Graphics& inner, PageLayer kept) : inner_(inner), kept_(kept) {}

    double Width() const override { return inner_.Width(); }
    double Height() const override { return inner_.Height(); }

    QColor DrawingColor() const override { return inner_.DrawingColor(); }
    void SetDrawingColor(const QColor& color) override { inner_.SetDrawingColor(color); }
    QString FontName() const override { return inner_.FontName(); }
    void SetFontName(const QString& name) override { inner_.SetFontName(name); }
    double FontSize() const override { return inner_.FontSize(); }
    void SetFontSize(double size) override { inner_.SetFontSize(size); }

    void FillRectangle(double x, double y, double width, double height) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void FillOval(double x, double y, double width, double height) override;

    double TextWidth(const QString& text) const override { return inner_.TextWidth(text); }
    void DrawText(const QString& text, double x, double y, double wrapWidth,
                  bool condense) override;

    void Translate(double dx, double dy) override { inner_.Translate(dx, dy); }
    void DrawPicture(const QImage& image, double x, double y, double width, double height,
                     double sourceX, double sourceY, double sourceWidth,
                     double sourceHeight) override;

  private:
    bool KeepsShapes() const { return kept_ == PageLayer::Shapes; }

    platform::Graphics& inner_;
    const PageLayer kept_;
};
