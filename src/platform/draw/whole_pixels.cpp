/*
 * Decides when painting may be treated as exact device pixels: one test checks a single
 * coordinate, the other applies it to the painter's device, pixel ratio and translation.
 */
#include "platform/draw/whole_pixels.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

namespace platform {

bool IsWholePixel(double value) {
    // The bounds of 2^30 keep the int cast defined; 3.0 passes, 2.5 fails the equality.
    constexpr double kLargestPixel = 1 << 30;
    return value > -kLargestPixel && value < kLargestPixel &&
           value == static_cast<double>(static_cast<int>(value));
}

bool PaintsOnWholePixels(const QPainter& painter) {
    const QTransform transform = painter.combinedTransform();
    return painter.paintEngine()->type() == QPaintEngine::Raster &&
           painter.device()->devicePixelRatio() == 1 &&
           transform.type() <= QTransform::TxTranslate && IsWholePixel(transform.dx()) &&
           IsWholePixel(transform.dy());
}

}  // namespace platform
