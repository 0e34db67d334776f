/*
 * Helps tests check drawn pictures: it makes a white canvas in premultiplied ARGB32, reads pixel
 * colours, finds the bounding box of non-white pixels, counts exact colours and encodes images to
 * bytes in memory. InkBounds works on 32-bit pixel words, converting other formats first. It
 * compares whole rows with memcmp before scanning a row inward from both ends.
 */
#include "support/platform/draw/test_images.h"

#include <QBuffer>
#include <QImageWriter>
#include <cstring>
#include <vector>

QImage WhiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

QColor PixelColor(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

namespace {

// The image itself where its pixels are already 32-bit words in which white
// is qRgb(255, 255, 255); a converted copy otherwise.
QImage AsRgbWords(const QImage& image) {
    switch (image.format()) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            return image;
        default:
            return image.convertToFormat(QImage::Format_ARGB32);
    }
}

}  // namespace

QRect InkBounds(const QImage& image) {
    return InkBounds(image, image.rect());
}

QRect InkBounds(const QImage& image, const QRect& area) {
    // Whole printed pages at 300 dpi pass through here, so white rows are
    // skipped a row at a time.
    const QImage rgb = AsRgbWords(image);
    const QRect within = area & rgb.rect();
    const QRgb white = qRgb(255, 255, 255);
    // This is one white row as wide as the area, compared byte for byte against each scan line's
    // slice.
    const std::vector<QRgb> whiteRow(static_cast<std::size_t>(within.width()), white);
    const std::size_t rowBytes = whiteRow.size() * sizeof(QRgb);
    QRect bounds;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // A row that is not all white holds at least one non-white pixel within the area, so both
        // inward scans below stop inside it.
        if (std::memcmp(row + within.left(), whiteRow.data(), rowBytes) == 0) continue;
        int first = within.left();
        while (row[first] == white) ++first;
        int last = within.right();
        while (row[last] == white) --last;
        // Joins one-pixel-high strips into a growing box; the null start adds nothing, so an
        // all-white area gives a null rectangle. Ink at x 3..7 in row 2 and at x 5..9 in row 4
        // gives QRect(3, 2, 7, 3).
        bounds |= QRect(first, y, last - first + 1, 1);
    }
    return bounds;
}

int CountPixels(const QImage& image, const QColor& color) {
    // The wanted value includes alpha, so a pixel must match in alpha as well as in colour to be
    // counted.
    const QRgb wanted = color.rgba();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == wanted ? 1 : 0;
    }
    return count;
}

QByteArray EncodedImage(const QImage& image, const char* format, int quality) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.write(image);
    return buffer.data();
}
