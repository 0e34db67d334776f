/*
 * Pixel helpers for image tests: a white canvas to paint on, one pixel's colour, and scans for
 * non-white pixels or one exact colour.
 */
#include "support/test_images.h"

QImage WhiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

QColor PixelColor(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

QRect InkBounds(const QImage& image) {
    const QRgb white = qRgb(255, 255, 255);
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Uniting unit rects grows the box over every non-white pixel; an all-white image
            // returns a null QRect.
            if (image.pixel(x, y) != white) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

int CountPixels(const QImage& image, const QColor& color) {
    const QRgb wanted = color.rgba();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == wanted ? 1 : 0;
    }
    return count;
}
