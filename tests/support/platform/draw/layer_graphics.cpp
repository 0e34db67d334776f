/*
 * Forwards each shape call (fill, line, oval, picture) to the inner surface only when the kept
 * layer is Shapes, and DrawText only when it is Text. Drawing a page once through each layer
 * therefore splits it cleanly in two.
 */
#include "support/platform/draw/layer_graphics.h"

void LayerGraphics::FillRectangle(double x, double y, double width, double height) {
    if (KeepsShapes()) inner_.FillRectangle(x, y, width, height);
}

void LayerGraphics::DrawLine(double x1, double y1, double x2, double y2) {
    if (KeepsShapes()) inner_.DrawLine(x1, y1, x2, y2);
}

void LayerGraphics::FillOval(double x, double y, double width, double height) {
    if (KeepsShapes()) inner_.FillOval(x, y, width, height);
}

void LayerGraphics::DrawText(const QString& text, double x, double y, double wrapWidth,
                             bool condense) {
    // The test is the reverse of the shape calls: text passes only in the Text layer.
    if (!KeepsShapes()) inner_.DrawText(text, x, y, wrapWidth, condense);
}

void LayerGraphics::DrawPicture(const QImage& image, double x, double y, double width,
                                double height, double sourceX, double sourceY, double sourceWidth,
                                double sourceHeight) {
    if (KeepsShapes()) {
        inner_.DrawPicture(image, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight);
    }
}
