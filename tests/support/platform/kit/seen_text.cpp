/*
 * Finds how a text shows in a rendered picture and where to look for it. SeeText takes the
 * commonest edge colour of an area as the background, then scans every pixel for the one with the
 * highest contrast against it, which becomes the ink. AreaIn and CentredCaptionArea work out the
 * areas to scan in an ancestor's or a widget's coordinates.
 */
#include "support/platform/kit/seen_text.h"

#include <QFontMetrics>
#include <QHash>
#include <QStyle>
#include <QWidget>

#include "platform/kit/text_contrast.h"

namespace {

// The commonest colour along the area's edge: the text keeps clear of it.
QRgb CommonestEdgeColor(const QImage& picture, const QRect& area) {
    QHash<QRgb, int> counts;
    QRgb commonest = 0;
    int most = 0;
    // A colour replaces the leader only when its count goes above it, so on a tie the colour that
    // reached that count first wins.
    const auto count = [&](int x, int y) {
        const QRgb pixel = picture.pixel(x, y);
        const int seen = ++counts[pixel];
        if (seen <= most) return;
        most = seen;
        commonest = pixel;
    };
    for (int x = area.left(); x <= area.right(); ++x) {
        count(x, area.top());
        count(x, area.bottom());
    }
    // The side columns skip the top and bottom rows, whose corners the first loop has already
    // counted.
    for (int y = area.top() + 1; y < area.bottom(); ++y) {
        count(area.left(), y);
        count(area.right(), y);
    }
    return commonest;
}

}  // namespace

SeenText SeeText(const QImage& picture, const QRect& area) {
    // The area is clipped to the picture; an area wholly outside gives the default SeenText.
    const QRect inside = area & picture.rect();
    SeenText seen;
    if (inside.isEmpty()) return seen;
    seen.background = QColor::fromRgb(CommonestEdgeColor(picture, inside));
    // Ink starts as the background with contrast 1.0, so a single-coloured area reports the
    // background as its ink.
    seen.ink = seen.background;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            const double contrast = platform::ContrastRatio(pixel, seen.background);
            if (contrast > seen.contrast) {
                seen.contrast = contrast;
                seen.ink = pixel;
            }
        }
    }
    return seen;
}

QRect AreaIn(const QWidget& ancestor, const QWidget& widget, const QRect& area) {
    // Only the top-left corner is mapped; the size stays as given.
    return QRect(widget.mapTo(&ancestor, area.topLeft()), area.size());
}

QRect AreaIn(const QWidget& ancestor, const QWidget& widget) {
    return AreaIn(ancestor, widget, widget.rect());
}

QRect CentredCaptionArea(const QWidget& widget, const QString& caption) {
    const QSize size = QFontMetrics(widget.font()).size(Qt::TextSingleLine, caption);
    const QRect captionArea =
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, widget.rect());
    // The caption box grows by a pixel on each side, then is cut to the widget less a 2-pixel
    // frame.
    return captionArea.adjusted(-1, -1, 1, 1) & widget.rect().adjusted(2, 2, -2, -2);
}
